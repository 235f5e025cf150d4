#pragma once

#include "model/ZQGameManagerObserver.h"
#include "model/ZQPlayerManagerObserver.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerCardsViewDelegate.h"

#include "table/ZQPlayerCardsView.h"

#include "engine/base/Vector.h"

#include <cstdint>
#include <string>

class YWLabel;
class ZQTimeUntilsStartGameLbl;

// What the tables of the comparing card games (Ba Cây, Xì Tố, Xì Dách) share on the table frame:
// the signed-in player's seat and the other seats, the waiting notice and the countdown to the next
// round, the bet line with the level's range, and the room and player events that reach the seats.
// A table redraws itself whole (updateView) on entering the screen and on every event; it leaves
// through the frame's guarded pop when a redraw finds no current room or no seat of its own.
class ZQCardGameScene : public ZQGameScene,
                        public ZQPlayerManagerObserver,
                        public ZQPlayerCardsViewDelegate {
public:
    static constexpr const char* kWaitText = "XIN CHỜ VÁN MỚI";
    static constexpr const char* kCountdownFormat = "VÁN MỚI BẮT ĐẦU SAU %d GIÂY";

    ~ZQCardGameScene() override;

    void onEnter() override;
    void onExit() override;
    virtual void updateView() = 0;
    // The frame registers (or cancels) leaving at the end of the round.
    bool handleBackPressed() override { return false; }
    void leaveRoom();

    // The Tài Xỉu overlay's room, which every observer hears of, is not this table's.
    void gameManagerRoomStateChange(ZQGame* game, ZQRoom* room) override;
    void gameManagerDidMarkReady(ZQGame* game, ZQRoom* room, bool ready) override;
    // The change floats over every seat that shows the player.
    void gameManagerRoomMoneyDidChange(ZQGame* game, ZQRoom* room, int32_t playerId, int64_t change,
                                       std::string reason, nlohmann::json data) override;
    void playerManagerPlayerDidChange(ZQPlayer* player) override;
    // The profile of the seat's player; an empty seat opens the friend list where the table invites.
    void didPressInfo(ZQPlayerCardsView* seat) override;
    void didPressKick(ZQPlayerCardsView* seat) override;

    ZQPlayerCardsView* getMySeat() const { return mySeat_; }
    const engine::Vector<ZQPlayerCardsView*>& getSeats() const { return seats_; }
    YWLabel* getWaitingLbl() const { return waitingLbl_; }
    ZQTimeUntilsStartGameLbl* getCountdownLbl() const { return countdownLbl_; }

protected:
    ZQCardGameScene() = default;
    bool initCardTable(ZQGame* game, ZQRoom* room);

    // --- Building ---
    // The frame's bet line shows the level's minimum and maximum bet.
    void showLevelRange();
    // A seat of the table at that offset (design units, smaller ratio) from the table's centre.
    ZQPlayerCardsView* addSeat(ZQPlayerCardsView* seat, float offsetX, float offsetY, const std::string& name);
    // The signed-in player's seat at the bottom, its cards beside it, turned up by a tap or a swipe.
    ZQPlayerCardsView* addMySeat(int maxCards, float offsetX, float offsetY);
    void addWaitingLabel();
    void addCountdownLabel();

    // Whether a room-state notice redraws (not while a finished round is shown).
    virtual bool redrawsOnRoomStateChange() const { return true; }
    virtual bool invitesToEmptySeats() const { return true; }
    // The seat of the place i seats after the signed-in player's (i = 0 is my seat): the following
    // places take the other seats from the back, counter-clockwise. Null past the last seat.
    ZQPlayerCardsView* seatOfPlace(int place) const;
    // The seated player of that place counted from the signed-in player's seat index; the room's
    // seats beyond the table's places are not shown.
    int numberOfPlaces() const;
    ZQPlayer* playerOfPlace(int myIndex, int place) const;

    // One place of the walk: its number from my seat, its seat, the room's player there (null when
    // empty) and whether that player is the signed-in one.
    struct Place {
        int index;
        ZQPlayerCardsView* seat;
        ZQPlayer* player;
        bool mine;
    };
    // Redraws every place from my seat on, handing each to the table's hook: an occupied one (which
    // may set myStandBy) or an empty one. False when the signed-in player has no place in the room.
    bool updatePlaces(bool& myStandBy);
    virtual void updateOccupiedPlace(const Place& place, bool& myStandBy) = 0;
    virtual void updateEmptyPlace(const Place& place) = 0;

    ZQPlayerCardsView* mySeat_ = nullptr;
    engine::Vector<ZQPlayerCardsView*> seats_;
    YWLabel* waitingLbl_ = nullptr;
    ZQTimeUntilsStartGameLbl* countdownLbl_ = nullptr;
};
