#pragma once

#include "bridge/NativeSocketReceiver.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "net/ZQRequestIdCounter.h"

#include <nlohmann/json_fwd.hpp>

class YWCCSocketManagerDelegate;
class ZQJsonResponse;

// The library's side of the WebSocket that the platform layer runs: calls become outgoing bridge
// messages, incoming socket messages become delegate calls. Numbers its requests "request_%d".
class YWCCSocketManager : public engine::Ref, public NativeSocketReceiver {
public:
    // Owned by the current frame's release pool; the owner retains it.
    static YWCCSocketManager* create(const engine::Value& url);
    ~YWCCSocketManager() override;

    virtual YWCCSocketManagerDelegate* getDelegate() const { return delegate_; }
    // Not retained: the socket client that owns this proxy sets itself and clears itself before it lets go.
    virtual void setDelegate(YWCCSocketManagerDelegate* delegate) { delegate_ = delegate; }

    const engine::Value& getUrl() const { return url_; }

    // Thread-safe; "request_1" first, never reset.
    engine::Value getNewRequestId();

    void startConnection();
    void auth(const nlohmann::json& authData);
    void close();
    void logout();
    // Sends at once, whatever the connection state; the answer arrives later under the returned id.
    engine::Value sendRequest(const engine::Value& requestName, const nlohmann::json& params);

    // Deliveries of the incoming socket messages; each does nothing without a delegate.
    void receiveResponseSocket(const engine::Value& requestId, nlohmann::json response, nlohmann::json error) override;
    void receiveResponseSocketDidOpen() override;
    void receiveResponseSocketDidAuth(const nlohmann::json& response, const nlohmann::json& error) override;
    void receiveResponseSocketDidAuth(ZQJsonResponse* answer);
    void receiveResponseSocketDidClose(const nlohmann::json& closeData) override;
    void receiveResponseSocketDidReceiveMessage(const nlohmann::json& message) override;
    void receiveResponseSocketDidReceiveException(const nlohmann::json& error) override;

protected:
    YWCCSocketManager() = default;
    virtual bool init(const engine::Value& url);

private:
    YWCCSocketManagerDelegate* delegate_ = nullptr;
    engine::Value url_;
    ZQRequestIdCounter requestIds_;
};
