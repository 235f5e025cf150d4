/*
 * Callback interface through which a socket manager passes connection events, answers and messages
 * to its owner. The manager comes along as first argument, so one object can serve several. The
 * events are pure virtual, so an implementer has to decide about each.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Value;
}  // namespace engine

class YWCCSocketManager;

// What the socket proxy reports, on the main thread.
class YWCCSocketManagerDelegate {
public:
    virtual ~YWCCSocketManagerDelegate() = default;

    virtual void socketManagerDidOpen(YWCCSocketManager* manager) = 0;
    virtual void socketManagerDidAuth(YWCCSocketManager* manager, const nlohmann::json& response,
                                      const nlohmann::json& error) = 0;
    // The JSON is lent by reference; copy what must outlast the call.
    virtual void socketManagerDidClose(YWCCSocketManager* manager, const nlohmann::json& closeData) = 0;
    // The answer is handed over (moved), not copied.
    virtual void socketManagerDidReceiveResponse(YWCCSocketManager* manager, const engine::Value& requestId,
                                                 nlohmann::json response, nlohmann::json error) = 0;
    // Carries no request id, so it cannot be matched to a sendRequest call.
    virtual void socketManagerDidReceiveMessage(YWCCSocketManager* manager, const nlohmann::json& message) = 0;
    virtual void socketManagerDidReceiveException(YWCCSocketManager* manager, const nlohmann::json& error) = 0;
};
