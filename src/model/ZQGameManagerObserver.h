#pragma once

// Full JSON: the money-change callback takes its own copy of the extra data.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace engine {
template <typename T>
class Vector;
}  // namespace engine

class ZQGame;
class ZQJackpot;
class ZQRoom;

// What the screens hear from the game manager. Every default does nothing; the game and room
// arguments are the manager's own objects.
class ZQGameManagerObserver {
public:
    virtual ~ZQGameManagerObserver() = default;

    virtual void gameManagerRoomListDidChange(ZQGame* /*game*/, engine::Vector<ZQRoom*>* /*rooms*/) {}
    virtual void gameManagerRoomListRequestEnd() {}
    virtual void gameManagerDidJoinRoom(ZQGame* /*game*/, ZQRoom* /*room*/) {}
    virtual void gameManagerRoomStateChange(ZQGame* /*game*/, ZQRoom* /*room*/) {}
    virtual void gameManagerDidLeaveRoom(ZQGame* /*game*/, ZQRoom* /*room*/) {}
    virtual void gameManagerRoomDidReceiveMessage(ZQGame* /*game*/, ZQRoom* /*room*/) {}
    virtual void gameManagerRoomDidUpdateLogs(ZQGame* /*game*/, ZQRoom* /*room*/) {}
    // The room's money on the table is already updated.
    virtual void gameManagerRoomMoneyDidChange(ZQGame* /*game*/, ZQRoom* /*room*/, int32_t /*playerId*/,
                                               int64_t /*change*/, std::string /*reason*/,
                                               nlohmann::json /*data*/) {}
    virtual void gameManagerDidUpdateBet(ZQGame* /*game*/, ZQRoom* /*room*/) {}
    virtual void gameManagerDidMarkReady(ZQGame* /*game*/, ZQRoom* /*room*/, bool /*ready*/) {}
    virtual void gameManagerJackpotDidChange(ZQJackpot* /*jackpot*/) {}
};
