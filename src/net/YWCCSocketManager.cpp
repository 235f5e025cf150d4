/*
 * Relays between game code and the platform's socket behind NativeHelper. Outgoing calls go
 * straight to that singleton; incoming events enter through the receiveResponse methods and go on
 * to the delegate with this manager as sender. No connection state is kept and nothing is queued
 * here, so the id returned by sendRequest is the one link between a request and its later answer.
 * Events that arrive before a delegate is set are dropped, so set it before startConnection.
 */
#include "net/YWCCSocketManager.h"

#include "bridge/NativeHelper.h"
#include "net/YWCCSocketManagerDelegate.h"
#include "net/ZQJsonResponse.h"

#include <nlohmann/json.hpp>


YWCCSocketManager* YWCCSocketManager::create(const engine::Value& url) {
    auto* manager = new YWCCSocketManager();
    if (!manager->init(url)) {
        // No one else holds a reference yet, so a plain delete is enough; the destructor also
        // undoes a registration that init may have made.
        delete manager;
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

YWCCSocketManager::~YWCCSocketManager() {
    // init overwrites the registration, so a newer manager may hold it by now. If A and then B are
    // created and A dies, the helper must keep B.
    if (NativeHelper::getInstance()->getYWCCSocketManager() == this) {
        NativeHelper::getInstance()->setYWCCSocketManager(nullptr);
    }
}

bool YWCCSocketManager::init(const engine::Value& url) {
    url_ = url;
    NativeHelper::getInstance()->createNativeSocketManager(url_);
    NativeHelper::getInstance()->setYWCCSocketManager(this);
    return true;
}

engine::Value YWCCSocketManager::getNewRequestId() {
    return requestIds_.next();
}

void YWCCSocketManager::startConnection() {
    NativeHelper::getInstance()->startSocketConnection();
}

void YWCCSocketManager::auth(const nlohmann::json& authData) {
    NativeHelper::getInstance()->authSocket(authData);
}

void YWCCSocketManager::close() {
    NativeHelper::getInstance()->closeSocket();
}

void YWCCSocketManager::logout() {
    NativeHelper::getInstance()->logout();
}

engine::Value YWCCSocketManager::sendRequest(const engine::Value& requestName, const nlohmann::json& params) {
    // Drawn before the bridge call, so that the request carries the same id that the caller gets
    // back for recognising the answer.
    engine::Value requestId = getNewRequestId();
    NativeHelper::getInstance()->sendRequestBySocket(requestId, requestName, params);
    return requestId;
}

void YWCCSocketManager::receiveResponseSocket(const engine::Value& requestId, nlohmann::json response,
                                              nlohmann::json error) {
    if (delegate_) {
        delegate_->socketManagerDidReceiveResponse(this, requestId, std::move(response), std::move(error));
    }
}

void YWCCSocketManager::receiveResponseSocketDidOpen() {
    if (delegate_) {
        delegate_->socketManagerDidOpen(this);
    }
}

void YWCCSocketManager::receiveResponseSocketDidAuth(const nlohmann::json& response, const nlohmann::json& error) {
    receiveResponseSocketDidAuth(ZQJsonResponse::create(response, error));
}

void YWCCSocketManager::receiveResponseSocketDidAuth(ZQJsonResponse* answer) {
    // A null answer is dropped like a missing delegate, and the delegate then hears nothing of the
    // authentication.
    if (delegate_ && answer) {
        delegate_->socketManagerDidAuth(this, answer->getResponse(), answer->getError());
    }
}

void YWCCSocketManager::receiveResponseSocketDidClose(const nlohmann::json& closeData) {
    if (delegate_) {
        delegate_->socketManagerDidClose(this, closeData);
    }
}

void YWCCSocketManager::receiveResponseSocketDidReceiveMessage(const nlohmann::json& message) {
    if (delegate_) {
        delegate_->socketManagerDidReceiveMessage(this, message);
    }
}

void YWCCSocketManager::receiveResponseSocketDidReceiveException(const nlohmann::json& error) {
    if (delegate_) {
        delegate_->socketManagerDidReceiveException(this, error);
    }
}
