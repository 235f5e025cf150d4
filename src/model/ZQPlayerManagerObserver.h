/*
 * Declares the callbacks by which the player manager reports changed counters, lists and records,
 * and the end of its requests. An observer overrides the ones it needs and inherits empty bodies
 * for the rest. Several callbacks pass a pointer to the changed data, while those that mark an end
 * carry none.
 */
#pragma once

#include "engine/base/Vector.h"

#include <cstdint>

// Forward declarations are enough because the callbacks pass pointers; an observer includes the
// headers of the records it reads.
class ZQEvent;
class ZQGame;
class ZQNotification;
class ZQPlayer;
class ZQRoom;
class ZQTimeBonus;
class ZQTotalRewards;

// What the player manager tells the screens. Every callback has an empty default. The lists are the
// manager's own and live as long as it does.
class ZQPlayerManagerObserver {
public:
    virtual ~ZQPlayerManagerObserver() = default;

    virtual void playerManagerNumberOfOnlinePlayersDidChange(int32_t) {}
    virtual void playerManagerNumberOfNotificationsDidChange() {}
    virtual void playerManagerNumberOfEventsDidChange() {}
    // Sent after the push's new friend count and the stored increase counter are written, so both
    // can be read here.
    virtual void playerManagerNumberOfFriendsDidIncrease() {}
    virtual void playerManagerPlayerDidChange(ZQPlayer*) {}
    virtual void playerManagerPlayerAlreadyInARoom(ZQPlayer*, ZQGame*, ZQRoom*) {}
    virtual void playerManagerFriendListDidChange(engine::Vector<ZQPlayer*>*) {}
    virtual void playerManagerFriendListRequestEnd() {}
    virtual void playerManagerFriendRequestNotificationListDidChange(engine::Vector<ZQNotification*>*) {}
    virtual void playerManagerFriendRequestNotificationListRequestEnd() {}
    virtual void playerManagerOtherNotificationListDidChange(engine::Vector<ZQNotification*>*) {}
    virtual void playerManagerOtherNotificationListRequestEnd() {}
    // Follows an accepted friend request. The list itself has not changed yet.
    virtual void playerManagerFriendListShouldTryToRefresh() {}
    virtual void playerManagerRewardListDidChange(ZQGame*, ZQTotalRewards*) {}
    // The manager rewrites one bonus record in place, so do not compare pointers to detect a
    // change.
    virtual void playerManagerTimeBonusDidChange(ZQTimeBonus*) {}
    virtual void playerManagerEventListChange(engine::Vector<ZQEvent*>*) {}
    virtual void playerManagerEventListEnd() {}
    virtual void playerManagerFinishCheckingAuthFacebook() {}
    virtual void playerManagerFinishCheckingAuthAppota() {}
    virtual void playerManagerFinishMainLoading() {}
};
