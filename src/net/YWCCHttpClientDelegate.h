#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Value;
}  // namespace engine

// What the HTTP proxy reports, on the main thread. The defaults do nothing.
class YWCCHttpClientDelegate {
public:
    virtual ~YWCCHttpClientDelegate() = default;

    virtual void YWHttpClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                                const nlohmann::json& error);
    virtual void YWHttpClientDidReceiveProgress(const engine::Value& requestId, float progress);
};
