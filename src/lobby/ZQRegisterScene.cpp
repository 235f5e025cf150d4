/*
 * Collects a user name and a password typed twice, checks them on the device and starts a
 * registration through ZQSignIn. The button's spinner runs from a valid tap until an
 * authentication error arrives, which gives the form back to the player.
 */
#include "lobby/ZQRegisterScene.h"

#include "engine/scene/Creation.h"
#include "engine/ui/EditBox.h"
#include "kit/YWLabel.h"
#include "lobby/ZQSignIn.h"
#include "screen/ZQScene.h"
#include "widgets/ZQBtn.h"

#include <nlohmann/json.hpp>

ZQScene* ZQRegisterScene::createScene() {
    return ZQScene::createWithMainLayer(create());
}

ZQRegisterScene* ZQRegisterScene::create() {
    return engine::createInitialised<ZQRegisterScene>();
}

bool ZQRegisterScene::init() {
    if (!ZQSignInLayer::init()) return false;
    usernameField_ = createTextField("Tên đăng nhập", false);
    passwordField_ = createTextField("Mật khẩu", true);
    repeatField_ = createTextField("Nhập lại mật khẩu", true);
    registerBtn_ = createButton("ĐĂNG KÝ", kButtonFile, engine::Size(420, 64), [this] { registerPressed(); });
    if (!usernameField_ || !passwordField_ || !repeatField_ || !registerBtn_) return false;
    addFormRows({createLabel("ĐĂNG KÝ TÀI KHOẢN", 32), usernameField_, passwordField_, repeatField_, registerBtn_},
                80, 80);
    addHintAndBackButton(490);
    return true;
}

void ZQRegisterScene::registerPressed() {
    const std::string& username = usernameField_->getText();
    const std::string& password = passwordField_->getText();
    // The first problem found is the one shown: a missing name comes before whatever
    // newPasswordHint reports. An empty hint means the input passed.
    const std::string hint =
        username.empty() ? "Vui lòng nhập tên đăng nhập" : newPasswordHint(password, repeatField_->getText());
    // Shown even when empty, which clears the message of the previous attempt.
    showHint(hint);
    if (!hint.empty()) return;
    registerBtn_->runLoadingAnimation();
    ZQSignIn::startRegistration(username, password);
}

void ZQRegisterScene::socketClientDidAuthError(const nlohmann::json& error) {
    ZQSignInLayer::socketClientDidAuthError(error);
    // An error can arrive when no registration was started from this button, so the spinner is
    // ended only if it is running.
    if (registerBtn_->getIsLoading()) registerBtn_->endLoadingAnimation();
}
