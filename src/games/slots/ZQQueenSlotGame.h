#pragma once

#include "games/slots/ZQQueenSlotGameObserver.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotObserverList.h"

// The fruit slot machine, game code "queen_slot". Its pictures come with the application, so it
// has no batch download and keeps no picture version.
class ZQQueenSlotGame : public ZQSlotGame {
public:
    static ZQQueenSlotGame* create();

    bool addObserver(ZQQueenSlotGameObserver* observer) { return observers.add(observer); }
    bool removeObserver(ZQQueenSlotGameObserver* observer) { return observers.remove(observer); }
    virtual std::vector<ZQQueenSlotGameObserver*> getObservers() const { return observers.copy(); }
    void notifyGameChange() override;
    void notifyJackpotChange() override;

    ZQSlotObserverList<ZQQueenSlotGameObserver> observers;

protected:
    friend class ZQSlotGame;
    ZQQueenSlotGame() = default;
    bool init() override;

    engine::Value sendPing(const ZQRequestCallback& callback) override;
    engine::Value sendSpin(const ZQRequestCallback& callback) override;
    engine::Value sendSpinTest(const ZQRequestCallback& callback) override;
};
