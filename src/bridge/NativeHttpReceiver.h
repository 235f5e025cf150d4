#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Value;
}  // namespace engine

// What NativeHelper hands the HTTP answers of the platform layer to: the network layer's HTTP proxy
// registers itself (NativeHelper::setYWCCHttpClient).
class NativeHttpReceiver {
public:
    virtual ~NativeHttpReceiver() = default;

    virtual void receiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                 const nlohmann::json& error) = 0;
    virtual void receiveProgress(const engine::Value& requestId, float progress) = 0;
};
