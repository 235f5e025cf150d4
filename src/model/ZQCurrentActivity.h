#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

class ZQRoom;

// Where a player is playing: the room of the table at which he sits, as the server's
// "current_activity" describes it. The room is the activity's own, never the game manager's.
class ZQCurrentActivity : public engine::Ref {
public:
    static ZQCurrentActivity* create();
    ~ZQCurrentActivity() override;

    virtual ZQRoom* getRoom() const { return room_; }
    // Retains the new room and releases the old one.
    virtual void setRoom(ZQRoom* room);

    // A non-empty object with a "room" of a game the game manager knows gets a new room; anything
    // else changes nothing.
    void updateData(const nlohmann::json& activity);

protected:
    ZQCurrentActivity() = default;
    bool init() { return true; }

private:
    ZQRoom* room_ = nullptr;
};
