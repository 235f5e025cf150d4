/*
 * Links the socket proxy to the rest of the client: a request goes out under an id, and the answer
 * with that id runs the stored callback and then the observers. Two maps with the same keys hold
 * each pending callback and the target retained for it, so they must change together. Proxy events
 * enter through the delegate methods, which update the session state, run a replaceable handler or
 * notify observers. Callbacks, handlers and observers run inside a guard, so an exception from one
 * ends in the log and not in the proxy.
 */
#include "net/ZQSocketClient.h"

#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "net/YWCCSocketManager.h"
#include "net/ZQServerConfig.h"
#include "net/ZQSocketClientObserver.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "widgets/ZQNotificationRunView.h"
#include "widgets/ZQProgressHUDView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

using json = nlohmann::json;

namespace {

// The static is returned by reference, so the accessors share one pointer and destroyInstance can
// clear it.
ZQSocketClient*& instanceSlot() {
    static ZQSocketClient* instance = nullptr;
    return instance;
}

bool isEmptyJson(const json& value) {
    return value.is_null() || (value.is_object() && value.empty()) || (value.is_array() && value.empty());
}

// Runs one dispatch step; whatever escapes it is logged under `what` and `name` and swallowed.
template <typename Step>
void guarded(const char* what, const std::string& name, Step&& step) {
    try {
        step();
    } catch (const json::exception& e) {
        // Logs the numeric id and not the exception's text, which can quote parts of the data.
        engine::log("socket client: %s %s failed (JSON error %d)", what, name.c_str(), e.id);
    } catch (...) {
        engine::log("socket client: %s %s failed with an exception", what, name.c_str());
    }
}

}  // namespace

ZQSocketClient* ZQSocketClient::getInstance() {
    ZQSocketClient*& instance = instanceSlot();
    if (!instance) {
        instance = new ZQSocketClient();
        // Set-up runs after the slot is filled, so a call to getInstance during it finds this
        // object instead of making a second one.
        instance->initInstance();
    }
    return instance;
}

bool ZQSocketClient::hasInstance() {
    return instanceSlot() != nullptr;
}

void ZQSocketClient::destroyInstance() {
    ZQSocketClient*& instance = instanceSlot();
    if (instance) {
        // The slot is emptied before the release, so code run by the destructor already sees no
        // instance.
        ZQSocketClient* doomed = instance;
        instance = nullptr;
        // A ticker made after this must not bring a new client up.
        ZQNotificationRunView::listLoader() = nullptr;
        doomed->release();
    }
}

void ZQSocketClient::forgetObserver(ZQSocketClientObserver* observer) {
    if (ZQSocketClient* instance = instanceSlot()) {
        instance->removeObserver(observer);
    }
}

void ZQSocketClient::forgetSessionDelegate(ZQSocketClientSessionDelegate* delegate) {
    ZQSocketClient* instance = instanceSlot();
    // Unsets only the delegate that is still current; an old delegate destroyed late must not
    // remove its successor.
    if (instance && instance->sessionDelegate_ == delegate) instance->sessionDelegate_ = nullptr;
}

void ZQSocketClient::initInstance() {
    alreadyTryToAuth_ = false;
    callbacks_.clear();
    callbackTargets_.clear();
    socketManager_ = YWCCSocketManager::create(engine::Value(ZQServerConfig::getWebSocketUrl()));
    // The destructor gives this reference back.
    socketManager_->retain();
    socketManager_->setDelegate(this);
    NativeHelper::getInstance()->setYWCCSocketManager(socketManager_);
    isAuth_ = false;
    startConnectionCheck();
    // A missing or failed answer reaches the ticker as null. Otherwise the pointer leads into the
    // answer object and is valid no longer than that object.
    ZQNotificationRunView::listLoader() = [](engine::Ref* target, auto done) {
        return getInstance()->getCongratList(target, [done](ZQJsonResponse* answer) {
            done(answer && answer->isSuccess() ? &answer->getResponse() : nullptr);
        });
    };
}

ZQSocketClient::~ZQSocketClient() {
    stopConnectionCheck();
    for (auto& entry : callbackTargets_) {
        if (entry.second) {
            entry.second->release();
        }
    }
    if (socketManager_) {
        // The proxy may live on if someone else holds it, so it must stop calling this object
        // first.
        socketManager_->setDelegate(nullptr);
        socketManager_->release();
    }
}

std::vector<ZQSocketClientObserver*> ZQSocketClient::getObservers() const {
    return observers_.copy();
}

void ZQSocketClient::startConnection() {
    socketManager_->startConnection();
}

engine::Value ZQSocketClient::sendRequest(const std::string& requestName, const json& params, engine::Ref* target,
                                          ZQRequestCallback callback) {
    // The id exists only once the request is sent, so the callback is registered afterwards. An
    // answer delivered inside this call would find no callback.
    engine::Value requestId = socketManager_->sendRequest(engine::Value(requestName), params);
    addCallback(requestId, target, std::move(callback));
    return requestId;
}

void ZQSocketClient::addCallback(const engine::Value& requestId, engine::Ref* target, ZQRequestCallback callback) {
    if (!callback) {
        return;
    }
    // The new target is retained before the previous one is released below, so registering the
    // same object again under one id cannot destroy it in between.
    if (target) {
        target->retain();
    }
    const std::string key = requestId.asString();
    callbacks_[key] = std::move(callback);
    auto previous = callbackTargets_.find(key);
    if (previous != callbackTargets_.end() && previous->second) {
        previous->second->release();
    }
    callbackTargets_[key] = target;
}

bool ZQSocketClient::hasCallback(const engine::Value& requestId) const {
    auto it = callbacks_.find(requestId.asString());
    return it != callbacks_.end() && it->second;
}

void ZQSocketClient::executeCallback(const engine::Value& requestId, ZQJsonResponse* answer) {
    const std::string key = requestId.asString();
    auto it = callbacks_.find(key);
    if (it == callbacks_.end() || !it->second) {
        return;
    }
    // Runs a copy, because the callback may send another request and so change the map that the
    // iterator points into. The target's reference is held until the callback has returned.
    ZQRequestCallback callback = it->second;
    guarded("callback of", key, [&] { callback(answer); });
    auto target = callbackTargets_.find(key);
    if (target != callbackTargets_.end()) {
        engine::Ref* held = target->second;
        // Erased before the release, so a destructor started by it finds no stale pointer in the
        // map.
        callbackTargets_.erase(target);
        if (held) {
            held->release();
        }
    }
    callbacks_.erase(key);
}

bool ZQSocketClient::addObserver(ZQSocketClientObserver* observer) {
    return observers_.add(observer);
}

bool ZQSocketClient::removeObserver(ZQSocketClientObserver* observer) {
    return observers_.remove(observer);
}

void ZQSocketClient::notifyObservers(const ObserverList::Snapshot& snapshot, const char* what,
                                     const std::string& name,
                                     const std::function<void(ZQSocketClientObserver*)>& notify) {
    // Each observer is guarded separately, so one that throws does not keep the rest from being
    // told.
    observers_.notifyEach(snapshot, [&](ZQSocketClientObserver* observer) {
        guarded(what, name, [&] { notify(observer); });
    });
}

void ZQSocketClient::markFinishAuth() {
    // Both flags are set first, so that checkConnection already sees the completed session.
    isAuth_ = true;
    alreadyTryToAuth_ = true;
    checkConnection(0);
    ZQProgressHUDView::hide();
    if (finishAuthHandler_) {
        guarded("session", "completion", finishAuthHandler_);
    }
}

void ZQSocketClient::notifyAuthError(const json& error) {
    notifyObservers(observers_.snapshot(), "auth error for", "observer", [&](ZQSocketClientObserver* o) { o->socketClientDidAuthError(error); });
}

void ZQSocketClient::socketManagerDidOpen(YWCCSocketManager*) {
    engine::log("socket did open");
    guarded("socket", "open", [this] { openHandler_ ? openHandler_() : sendAuthentication(); });
}

void ZQSocketClient::socketManagerDidAuth(YWCCSocketManager*, const json& response, const json& error) {
    guarded("socket", "authentication",
            [&] { authHandler_ ? authHandler_(response, error) : handleAuthAnswer(response, error); });
}

void ZQSocketClient::socketManagerDidClose(YWCCSocketManager*, const json& closeData) {
    engine::log("socket did close");
    // alreadyTryToAuth_ is left as it was, so after a finished sign-in the state reads as tried
    // but no longer authenticated.
    isAuth_ = false;
    checkConnection(0);
    if (!isEmptyJson(closeData)) {
        ZQUtils::printJson(closeData);
    }
}

void ZQSocketClient::socketManagerDidReceiveResponse(YWCCSocketManager*, const engine::Value& requestId,
                                                     json response, json error) {
    // Taken before the callback runs: an observer added by the callback does not get this answer,
    // and one removed by it is skipped.
    const ObserverList::Snapshot snapshot = observers_.snapshot();
    // One answer for the callback and every observer, read in place: nothing is copied.
    ZQJsonResponse* answer = ZQJsonResponse::create(std::move(response), std::move(error));
    executeCallback(requestId, answer);
    notifyObservers(snapshot, "answer of", requestId.asString(), [&](ZQSocketClientObserver* o) {
        o->socketClientDidReceiveResponse(requestId, answer->getResponse(), answer->getError());
    });
}

void ZQSocketClient::socketManagerDidReceiveMessage(YWCCSocketManager*, const json& message) {
    // Every observer sees every push, the same value read in place, an array or a bare value
    // included; those that pick pushes by their "method" ignore one without a text method.
    const std::string& method = ZQJson::getStringRef(message, "method");
    if (method.empty()) {
        engine::log("socket client: a push without a text \"method\"");
    } else {
        // The session reacts first, so observers see its state as it is after the push.
        guarded("session push", method, [&] { handleSessionPush(message); });
    }
    notifyObservers(observers_.snapshot(), "push", method,
                    [&](ZQSocketClientObserver* o) { o->socketClientDidReceiveRequest(message); });
}

void ZQSocketClient::socketManagerDidReceiveException(YWCCSocketManager*, const json&) {
    isAuth_ = false;
}
