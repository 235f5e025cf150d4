#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Value;
}  // namespace engine

// How game objects, the managers and the sign-in scenes see the server. Every argument is the
// observer's own copy; each default does nothing.
class ZQSocketClientObserver {
public:
    virtual ~ZQSocketClientObserver();

    virtual void socketClientDidAuthError(const nlohmann::json& error);
    // For every answer to every request; compare the id with the ids you sent.
    virtual void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                                const nlohmann::json& error);
    // For every pushed message {"method", "data"}; look at "method" and ignore what is not yours.
    virtual void socketClientDidReceiveRequest(const nlohmann::json& message);
};
