/*
 * Passes HTTP posts to the platform through NativeHelper and hands the answers to the delegate,
 * matched by request id.
 */
#include "net/YWCCHttpClient.h"

#include "bridge/NativeHelper.h"
#include "net/YWCCHttpClientDelegate.h"

#include <nlohmann/json.hpp>


YWCCHttpClient* YWCCHttpClient::create(const engine::Value& baseUrl) {
    auto* client = new YWCCHttpClient();
    if (!client->init(baseUrl)) {
        delete client;
        return nullptr;
    }
    client->autorelease();
    return client;
}

YWCCHttpClient::~YWCCHttpClient() {
    // Clears the registration only if it still points here, so a late release of an old client
    // does not unregister its successor.
    if (NativeHelper::getInstance()->getYWCCHttpClient() == this) {
        NativeHelper::getInstance()->setYWCCHttpClient(nullptr);
    }
}

bool YWCCHttpClient::init(const engine::Value& baseUrl) {
    baseUrl_ = baseUrl;
    delegate_ = nullptr;
    NativeHelper::getInstance()->createNativeHttpClient(baseUrl_);
    return true;
}

engine::Value YWCCHttpClient::getNewRequestId() {
    return requestIds_.next();
}

engine::Value YWCCHttpClient::post(const engine::Value& path, const nlohmann::json& params) {
    // The id is taken before the request goes out, because the platform reports the answer and
    // progress under it. The caller keeps the returned id to recognise them.
    engine::Value requestId = getNewRequestId();
    NativeHelper::getInstance()->requestHttp(requestId, engine::Value("post"), path, params);
    return requestId;
}

void YWCCHttpClient::receiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                     const nlohmann::json& error) {
    // An answer that arrives after the delegate was cleared is dropped.
    if (delegate_) {
        delegate_->YWHttpClientDidReceiveResponse(requestId, response, error);
    }
}

void YWCCHttpClient::receiveProgress(const engine::Value& requestId, float progress) {
    if (delegate_) {
        delegate_->YWHttpClientDidReceiveProgress(requestId, progress);
    }
}
