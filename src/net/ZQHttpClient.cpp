/*
 * Posts the password recovery calls as JSON and runs the caller's callback when the answer comes.
 * post gets a request id from YWCCHttpClient and files callback and target under it in two maps
 * that share their keys; the answer enters at YWHttpClientDidReceiveResponse, is wrapped, and goes
 * to executeCallback. The target is retained meanwhile, so the object that the callback works on
 * is still there when it runs.
 */
#include "net/ZQHttpClient.h"

#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "net/YWCCHttpClient.h"
#include "net/ZQServerConfig.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;

namespace {

// Returns the pointer by reference, so that getInstance and destroyInstance can both replace it.
ZQHttpClient*& instanceSlot() {
    static ZQHttpClient* instance = nullptr;
    return instance;
}

}  // namespace

ZQHttpClient* ZQHttpClient::getInstance() {
    ZQHttpClient*& instance = instanceSlot();
    if (!instance) {
        instance = new ZQHttpClient();
        instance->initInstance();
    }
    return instance;
}

void ZQHttpClient::destroyInstance() {
    ZQHttpClient*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

void ZQHttpClient::initInstance() {
    callbacks_.clear();
    targets_.clear();
    httpClient_ = YWCCHttpClient::create(engine::Value(ZQServerConfig::getHttpBaseUrl()));
    // The client is kept beyond this call, so it needs a reference of its own, which the
    // destructor gives back.
    httpClient_->retain();
    httpClient_->setDelegate(this);
    NativeHelper::getInstance()->setYWCCHttpClient(httpClient_);
}

ZQHttpClient::~ZQHttpClient() {
    for (auto& entry : targets_) {
        // Slots of answered requests hold null, because executeCallback empties them without
        // erasing the entry.
        if (entry.second) {
            entry.second->release();
        }
    }
    if (httpClient_) {
        // Someone else may still hold the HTTP client, so its pointer back to this object is
        // cleared before the reference goes.
        httpClient_->setDelegate(nullptr);
        httpClient_->release();
    }
}

engine::Value ZQHttpClient::post(const char* path, const json& params, engine::Ref* target,
                                 ZQRequestCallback callback) {
    // The id is known only when this call returns, so the callback is filed on the condition that
    // the answer comes later than that.
    engine::Value requestId = httpClient_->post(engine::Value(path), params);
    addCallback(requestId, target, std::move(callback));
    return requestId;
}

engine::Value ZQHttpClient::registerResetPassword(const std::string& phoneNumber, engine::Ref* target,
                                                  ZQRequestCallback callback) {
    return post("user/register_reset_password", {{"phone_number", phoneNumber}}, target, std::move(callback));
}

engine::Value ZQHttpClient::verifyOtpCode(const std::string& otpCode, const std::string& phoneNumber,
                                          engine::Ref* target, ZQRequestCallback callback) {
    return post("user/verify_otp", {{"otp_code", otpCode}, {"phone_number", phoneNumber}}, target,
                std::move(callback));
}

engine::Value ZQHttpClient::resetPassword(const std::string& password, const std::string& phoneNumber,
                                          const std::string& code, engine::Ref* target, ZQRequestCallback callback) {
    return post("user/reset_password", {{"password", password}, {"phone_number", phoneNumber}, {"code", code}},
                target, std::move(callback));
}

void ZQHttpClient::addCallback(const engine::Value& requestId, engine::Ref* target, ZQRequestCallback callback) {
    // Without a callback nothing is filed and the target is not retained.
    if (!callback) {
        return;
    }
    // The new target is retained before the old one is released; if both are the same object, its
    // count cannot touch zero in between.
    if (target) {
        target->retain();
    }
    const std::string key = requestId.asString();
    engine::Ref*& slot = targets_[key];
    if (slot) {
        slot->release();
    }
    slot = target;
    callbacks_[key] = std::move(callback);
}

void ZQHttpClient::executeCallback(const engine::Value& requestId, ZQJsonResponse* answer) {
    const std::string key = requestId.asString();
    auto found = callbacks_.find(key);
    // A copy is run, so that the callback may itself send requests and change the map. An unknown
    // or already answered id yields an empty function and is ignored.
    ZQRequestCallback callback = found == callbacks_.end() ? ZQRequestCallback() : found->second;
    if (!callback) {
        return;
    }
    // Exceptions end here, so that the target is released below even when the callback fails.
    try {
        callback(answer);
    } catch (const json::exception& e) {
        engine::log("HTTP client: callback of %s failed (JSON error %d)", key.c_str(), e.id);
    } catch (...) {
        engine::log("HTTP client: callback of %s failed with an exception", key.c_str());
    }
    engine::Ref*& target = targets_[key];
    if (target) {
        target->release();
    }
    target = nullptr;
    callbacks_[key] = ZQRequestCallback();
}

void ZQHttpClient::YWHttpClientDidReceiveResponse(const engine::Value& requestId, const json& response,
                                                  const json& error) {
    executeCallback(requestId, ZQJsonResponse::create(response, error));
}

void ZQHttpClient::YWHttpClientDidReceiveProgress(const engine::Value&, float) {}
