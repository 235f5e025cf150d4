#pragma once

#include "bridge/NativeHttpReceiver.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "net/ZQRequestIdCounter.h"

#include <nlohmann/json_fwd.hpp>

class YWCCHttpClientDelegate;

// The library's side of the HTTP client that the platform layer runs. Numbers its requests
// "request_%d" independently of the socket proxy.
class YWCCHttpClient : public engine::Ref, public NativeHttpReceiver {
public:
    // Owned by the current frame's release pool; the owner retains it and registers it with
    // NativeHelper for the answers.
    static YWCCHttpClient* create(const engine::Value& baseUrl);
    ~YWCCHttpClient() override;

    virtual YWCCHttpClientDelegate* getDelegate() const { return delegate_; }
    // Not retained: the HTTP client that owns this proxy sets itself and clears itself before it lets go.
    virtual void setDelegate(YWCCHttpClientDelegate* delegate) { delegate_ = delegate; }

    const engine::Value& getBaseUrl() const { return baseUrl_; }

    // Thread-safe; "request_1" first, never reset.
    engine::Value getNewRequestId();
    // POST of a path relative to the base URL; the answer arrives later under the returned id.
    engine::Value post(const engine::Value& path, const nlohmann::json& params);

    void receiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                         const nlohmann::json& error) override;
    void receiveProgress(const engine::Value& requestId, float progress) override;

protected:
    YWCCHttpClient() = default;
    virtual bool init(const engine::Value& baseUrl);

private:
    YWCCHttpClientDelegate* delegate_ = nullptr;
    engine::Value baseUrl_;
    ZQRequestIdCounter requestIds_;
};
