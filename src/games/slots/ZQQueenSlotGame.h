#pragma once

#include "games/slots/ZQQueenSlotGameObserver.h"
#include "games/slots/ZQSlotSkinGame.h"

// The fruit slot machine, game code "queen_slot". Its pictures come with the application, so it
// has no batch download and keeps no picture version.
class ZQQueenSlotGame : public ZQSlotSkinGame<ZQQueenSlotGame, ZQQueenSlotGameObserver> {
public:
    static ZQQueenSlotGame* create();

protected:
    friend class ZQSlotGame;
    friend class ZQSlotSkinGame<ZQQueenSlotGame, ZQQueenSlotGameObserver>;
    static constexpr Notification kGameDidChange = &ZQQueenSlotGameObserver::queenSlotGameDidChange;
    static constexpr Notification kJackpotDidChange = &ZQQueenSlotGameObserver::queenSlotJackpotDidChange;
    static constexpr Request kPing = &ZQSocketClient::queenSlotPing;
    static constexpr Request kSpin = &ZQSocketClient::queenSlotSpin;
    static constexpr Request kSpinTest = &ZQSocketClient::queenSlotSpinTest;

    ZQQueenSlotGame() = default;
    bool init() override;
};
