#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <nlohmann/json.hpp>

class ZQPlayer;

// One entry of the signed-in player's friend-request or other-notification list.
class ZQNotification : public engine::Ref {
public:
    static ZQNotification* create();
    ~ZQNotification() override = default;

    // The shared record of the sender (not retained), or null.
    virtual ZQPlayer* getFromPlayer() const { return fromPlayer_; }
    virtual void setFromPlayer(ZQPlayer* player) { fromPlayer_ = player; }
    // "friend_request" for friend requests, otherwise the server's "notification_type".
    virtual const engine::Value& getNotificationType() const { return notificationType_; }
    virtual void setNotificationType(const engine::Value& value) { notificationType_ = value; }
    virtual const nlohmann::json& getData() const { return data_; }
    virtual void setData(const nlohmann::json& data) { data_ = data; }

protected:
    ZQNotification() = default;

private:
    ZQPlayer* fromPlayer_ = nullptr;
    engine::Value notificationType_;
    nlohmann::json data_ = nlohmann::json::object();
};
