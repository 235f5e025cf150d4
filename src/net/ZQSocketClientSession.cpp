/*
 * Carries a session from sign-in to logout. Credentials held in members, or a saved sign-in from
 * the delegate, become one JSON object for the socket manager; the answer then goes to the
 * delegate or, on refusal, ends in a close or a full logout. Server pushes can end the session the
 * same way. A repeating check shows a loading view while an attempted sign-in is not yet in force.
 * The delegate may be null and is tested before each use.
 */
#include "net/ZQSocketClient.h"

#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "net/YWCCSocketManager.h"
#include "net/ZQSocketClientSessionDelegate.h"
#include "util/ZQJson.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQLoadingView.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;

namespace {

constexpr const char* kConnectionCheckKey = "check_connection";
constexpr float kConnectionCheckInterval = 3.0f;

// Null, {} and [] count as empty; any other value does not, so an error of "" or 0 is still
// treated as an error.
bool isEmptyJson(const json& value) {
    return value.is_null() || (value.is_object() && value.empty()) || (value.is_array() && value.empty());
}

std::string textOf(const engine::Value& value) {
    return value.isNull() ? std::string() : value.asString();
}

// The type is tested first, so a null or numeric Value never matches. The "" that closeConnection
// stores matches none of the sign-in kinds.
bool isText(const engine::Value& value, const char* text) {
    return value.getType() == engine::Value::Type::STRING && value.asString() == text;
}

// Refusals after which the account cannot go on here: the player must sign in again.
bool endsTheSession(const std::string& message) {
    // Whole-string matches, one of them a displayed sentence: a single changed character sends the
    // refusal to the last branch of handleAuthRefusal, which closes without logging the player
    // out.
    return message == "err:login_multiple_devices" ||
           message == "Một thiết bị không được dùng để đăng ký nhiều tài khoản" || message == "err:need_logout";
}

}  // namespace

// --- Connection check ---

void ZQSocketClient::startConnectionCheck() {
    loadingView_ = ZQLoadingView::create(engine::Director::getInstance()->getVisibleSize());
    // Keeps the view alive while it is off screen; stopConnectionCheck gives this reference back,
    // so each start needs its stop.
    if (loadingView_) loadingView_->retain();
    // The callback holds a bare this, so the timer must be unscheduled before the client is
    // destroyed. The key and this together identify it for that.
    engine::Director::getInstance()->getScheduler()->schedule([this](float elapsed) { checkConnection(elapsed); }, this,
                                                              kConnectionCheckInterval,
                                                              engine::Scheduler::REPEAT_FOREVER,
                                                              kConnectionCheckInterval, false, kConnectionCheckKey);
}

void ZQSocketClient::stopConnectionCheck() {
    engine::Director::getInstance()->getScheduler()->unschedule(kConnectionCheckKey, this);
    if (loadingView_) {
        // Detach before releasing: the reference held here keeps the view alive during the call.
        loadingView_->removeFromParent();
        loadingView_->release();
        loadingView_ = nullptr;
    }
    if (sessionTimeoutAlert_) {
        sessionTimeoutAlert_->release();
        sessionTimeoutAlert_ = nullptr;
    }
}

// The order of the tests decides: a signed-in client hides the view whatever else holds, and a
// service alert on screen keeps it from being displayed over the alert.
void ZQSocketClient::checkConnection(float) {
    if (!loadingView_) return;
    if (isAuth_) {
        loadingView_->removeFromParent();
        return;
    }
    if (!alreadyTryToAuth_) return;
    if (sessionDelegate_ && sessionDelegate_->isShowingServiceAlert()) return;
    loadingView_->display();
}

// --- Authentication ---

json ZQSocketClient::buildAuthenticationObject() {
    json auth = json::object();
    if (sessionDelegate_ && sessionDelegate_->addSavedSignIn(auth)) {
        // A saved sign-in goes before the credentials typed in.
    } else if (isText(authType_, "login")) {
        auth["type"] = "auth_player_by_password";
        auth["username"] = textOf(username_);
        auth["password"] = textOf(password_);
    } else if (isText(authType_, "register")) {
        auth["type"] = "create_new_player";
        auth["username"] = textOf(username_);
        auth["password"] = textOf(password_);
        // Only a new account sends geo_target; the two other typed sign-ins leave it out.
        auth["geo_target"] = ZQSoundUtils::getInstance()->isGeoTarget() ? "1" : "0";
    } else if (isText(authType_, "auth_player_by_code")) {
        auth["type"] = "auth_player_by_code";
        auth["username"] = textOf(username_);
        auth["code"] = textOf(code_);
    } else {
        // Nothing to sign in with: back to the sign-in scene; the server refuses the bare object.
        logoutAndCloseConnection();
    }
    // Added after every branch, so even the object with no credentials carries it.
    auth["app_type"] = "PelnorSlot";
    if (sessionDelegate_) sessionDelegate_->addDevice(auth);
    return auth;
}

void ZQSocketClient::sendAuthentication() {
    // The object is built first, so when there is nothing to sign in with, the logout reaches the
    // socket manager before this auth call does.
    socketManager_->auth(buildAuthenticationObject());
}

void ZQSocketClient::handleAuthAnswer(const json& response, const json& error) {
    // Response and error are judged separately: with both filled, success is handled first and
    // then the refusal; with {} and null, nothing happens.
    if (!isEmptyJson(response)) {
        if (sessionDelegate_) sessionDelegate_->handleAuthSuccess(response);
    }
    if (isEmptyJson(error)) return;
    handleAuthRefusal(error);
}

void ZQSocketClient::handleAuthRefusal(const json& error) {
    const std::string message = ZQJson::getString(error, "message");
    if (message == "err:invalid_token") {
        // Closing alone would not call the delegate's logoutPlayer, so a rejected token takes the
        // full logout.
        logoutAndCloseConnection();
    } else if (message == "err:maintenance") {
        if (loadingView_) loadingView_->removeFromParent();
        if (sessionDelegate_) {
            sessionDelegate_->handleMaintenanceNotice(ZQJson::getString(ZQJson::getObject(error, "details"), "end"));
        }
        // Unlike a logout, this leaves code_ and alreadyTryToAuth_ as they are and does not log
        // the player out.
        closeConnection();
    } else if (message == "err:version") {
        if (loadingView_) loadingView_->removeFromParent();
        if (sessionDelegate_) sessionDelegate_->handleOldVersionNotice(error);
        closeConnection();
    } else if (endsTheSession(message)) {
        ZQUtils::displayError(error);
        logoutAndCloseConnection();
    } else {
        // Any message not named above ends here; the error is reported before the connection
        // closes.
        notifyAuthError(error);
        closeConnection();
    }
}

// --- Session pushes ---

void ZQSocketClient::handleSessionPush(const json& message) {
    const std::string& method = ZQJson::getStringRef(message, "method");
    if (method == "session_timeout") {
        showSessionTimeoutAlert();
    } else if (method == "session_terminate") {
        logoutAndCloseConnection();
    } else if (method == "maintenance_notice") {
        const json& data = ZQJson::getObject(message, "data");
        // Checked first because get<std::string>() throws on another type: a duration of 10 as a
        // number is logged and dropped.
        if (!ZQJson::has(data, "duration") || !data.at("duration").is_string()) {
            engine::log("socket client: a maintenance notice without a text \"duration\"; ignored");
            return;
        }
        const std::string duration = data.at("duration").get<std::string>();
        // Only the exact text "0" means maintenance starts now. "10 phút" shows "Hệ thống sẽ bảo
        // trì sau 10 phút nữa" and leaves the connection open.
        if (duration != "0") {
            if (sessionDelegate_) {
                sessionDelegate_->showSessionNotice("Hệ thống sẽ bảo trì sau " + duration + " nữa",
                                                    "Xin hãy hoàn tất ván đấu và ra khỏi bàn để tránh mất tiền");
            }
            return;
        }
        if (sessionDelegate_) sessionDelegate_->handleMaintenanceNotice(ZQJson::getString(data, "end"));
        closeConnection();
    }
}

void ZQSocketClient::showSessionTimeoutAlert() {
    ZQDialogView* alert = ZQDialogView::createAsAlert(
        engine::Director::getInstance()->getVisibleSize(), engine::Value("Đăng xuất"),
        engine::Value("Một thiết bị khác đã đăng nhập vào tài khoản của bạn. Bạn sẽ được tự động đăng xuất ngay bây giờ"),
        engine::Value("Ok"));
    if (!alert) return;
    alert->setDelegate(this);
    alert->display();
    // Held while remembered, so that a press can be recognised even after a screen change.
    alert->retain();
    // A second timeout push replaces the remembered alert. The older one loses its reference, and
    // a press on it no longer matches in didPressOk.
    if (sessionTimeoutAlert_) sessionTimeoutAlert_->autorelease();
    sessionTimeoutAlert_ = alert;
}

void ZQSocketClient::didPressOk(ZQDialogView* dialog) {
    // Other dialogs, and an alert already answered, are ignored, so one alert logs out at most
    // once.
    if (!dialog || dialog != sessionTimeoutAlert_) return;
    sessionTimeoutAlert_ = nullptr;
    // The dialog is still inside its own press handling; autorelease delays the release, where an
    // immediate one could free it mid-call.
    dialog->autorelease();
    logoutAndCloseConnection();
}

void ZQSocketClient::didPressCancel(ZQDialogView* dialog) {
    // Cancelling or dismissing cannot keep the session: it logs out just like Ok.
    didPressOk(dialog);
}

// --- Closing and logging out ---

void ZQSocketClient::closeConnection() {
    socketManager_->close();
    // With the type blank, the next authentication cannot resend typed credentials: it uses a
    // saved sign-in or falls into the logout branch. A leftover code_ is not read until the type
    // is set again.
    authType_ = engine::Value("");
    username_ = engine::Value("");
    password_ = engine::Value("");
}

void ZQSocketClient::logoutAndCloseConnection() {
    // The platform layer ends the socket on "logout"; its close report clears isAuth.
    socketManager_->logout();
    NativeHelper::getInstance()->logoutFacebook();
    // Stops checkConnection from displaying the loading view until another sign-in is attempted.
    alreadyTryToAuth_ = false;
    authType_ = engine::Value("");
    username_ = engine::Value("");
    password_ = engine::Value("");
    code_ = engine::Value("");
    // Comes last, so that anything the delegate sets up for a new sign-in is not wiped by the
    // clearing above.
    if (sessionDelegate_) sessionDelegate_->logoutPlayer();
}
