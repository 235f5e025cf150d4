#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

class ZQPlayer;
class ZQRoom;

// One chat message of a room. Sender and room are not retained.
class ZQMessage : public engine::Ref {
public:
    static ZQMessage* create();
    ~ZQMessage() override = default;

    virtual const engine::Value& getMessage() const { return message_; }
    virtual void setMessage(const engine::Value& value) { message_ = value; }
    virtual ZQPlayer* getPlayer() const { return player_; }
    // Not retained: the player manager keeps every player record for the run.
    virtual void setPlayer(ZQPlayer* player) { player_ = player; }
    virtual ZQRoom* getRoom() const { return room_; }
    // Not retained: the room keeps its messages, not a message its room.
    virtual void setRoom(ZQRoom* room) { room_ = room; }

    // The sender's user name and the text, as the chat shows it.
    std::string getContent() const;

protected:
    ZQMessage() = default;

private:
    engine::Value message_;
    ZQPlayer* player_ = nullptr;
    ZQRoom* room_ = nullptr;
};
