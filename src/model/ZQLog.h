#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class ZQPlayer;
class ZQRoom;

// One line of a room's log. Player and room are not retained.
class ZQLog : public engine::Ref {
public:
    static ZQLog* create();
    ~ZQLog() override = default;

    virtual const engine::Value& getLog() const { return log_; }
    virtual void setLog(const engine::Value& value) { log_ = value; }
    virtual ZQPlayer* getPlayer() const { return player_; }
    // Not retained: the player manager keeps every player record for the run.
    virtual void setPlayer(ZQPlayer* player) { player_ = player; }
    virtual ZQRoom* getRoom() const { return room_; }
    // Not retained: the room keeps its lines, not a line its room.
    virtual void setRoom(ZQRoom* room) { room_ = room; }

protected:
    ZQLog() = default;

private:
    engine::Value log_;
    ZQPlayer* player_ = nullptr;
    ZQRoom* room_ = nullptr;
};
