#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Value;
}  // namespace engine

// What NativeHelper hands the socket answers of the platform layer to: the network layer's socket
// proxy registers itself (NativeHelper::setYWCCSocketManager), so that the bridge needs no class of
// the layer above it.
class NativeSocketReceiver {
public:
    virtual ~NativeSocketReceiver() = default;

    // The parsed answer is handed over (moved), not copied.
    virtual void receiveResponseSocket(const engine::Value& requestId, nlohmann::json response,
                                       nlohmann::json error) = 0;
    virtual void receiveResponseSocketDidOpen() = 0;
    virtual void receiveResponseSocketDidAuth(const nlohmann::json& response, const nlohmann::json& error) = 0;
    virtual void receiveResponseSocketDidClose(const nlohmann::json& closeData) = 0;
    virtual void receiveResponseSocketDidReceiveMessage(const nlohmann::json& message) = 0;
    virtual void receiveResponseSocketDidReceiveException(const nlohmann::json& error) = 0;
};
