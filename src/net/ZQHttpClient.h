#pragma once

#include "engine/base/Value.h"
#include "net/YWCCHttpClientDelegate.h"
#include "net/ZQJsonResponse.h"

#include <string>
#include <unordered_map>

namespace engine {
class Ref;
}  // namespace engine

class YWCCHttpClient;

// The client of the game server's HTTP API (password recovery by phone number). Each call keeps
// its callback and a reference on its target until the answer. Main thread only.
class ZQHttpClient : public YWCCHttpClientDelegate {
public:
    static ZQHttpClient* getInstance();
    // Tests and tools only.
    static void destroyInstance();

    void YWHttpClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void YWHttpClientDidReceiveProgress(const engine::Value& requestId, float progress) override;
    ~ZQHttpClient() override;

    engine::Value registerResetPassword(const std::string& phoneNumber, engine::Ref* target, ZQRequestCallback callback);
    engine::Value verifyOtpCode(const std::string& otpCode, const std::string& phoneNumber, engine::Ref* target,
                                ZQRequestCallback callback);
    engine::Value resetPassword(const std::string& password, const std::string& phoneNumber, const std::string& code,
                                engine::Ref* target, ZQRequestCallback callback);

    void addCallback(const engine::Value& requestId, engine::Ref* target, ZQRequestCallback callback);
    void executeCallback(const engine::Value& requestId, ZQJsonResponse* answer);

    YWCCHttpClient* getHttpClient() const { return httpClient_; }

private:
    ZQHttpClient() = default;
    void initInstance();
    engine::Value post(const char* path, const nlohmann::json& params, engine::Ref* target, ZQRequestCallback callback);

    YWCCHttpClient* httpClient_ = nullptr;
    std::unordered_map<std::string, ZQRequestCallback> callbacks_;
    std::unordered_map<std::string, engine::Ref*> targets_;
};
