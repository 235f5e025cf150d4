/*
 * Builds the form for signing in with a user name and a code, and hands both to ZQSignIn. The
 * button's loading animation starts with the attempt, and socketClientDidAuthError ends it so that
 * the player can try again.
 */
#include "lobby/ZQCodeLoginScene.h"

#include "engine/scene/Creation.h"
#include "engine/ui/EditBox.h"
#include "kit/YWLabel.h"
#include "lobby/ZQSignIn.h"
#include "screen/ZQScene.h"
#include "widgets/ZQBtn.h"

#include <nlohmann/json.hpp>

ZQScene* ZQCodeLoginScene::createScene() {
    return ZQScene::createWithMainLayer(create());
}

ZQCodeLoginScene* ZQCodeLoginScene::create() {
    return engine::createInitialised<ZQCodeLoginScene>();
}

bool ZQCodeLoginScene::init() {
    if (!ZQSignInLayer::init()) return false;
    usernameField_ = createTextField("Tên đăng nhập", false);
    codeField_ = createTextField("Mã đăng nhập", true);
    loginBtn_ = createButton("ĐĂNG NHẬP", kButtonFile, engine::Size(420, 64), [this] { loginPressed(); });
    // Has to come before the input mode is set, because that call goes through codeField_.
    if (!usernameField_ || !codeField_ || !loginBtn_) return false;
    codeField_->setInputMode(engine::EditBox::InputMode::NUMERIC);
    addFormRows({createLabel("ĐĂNG NHẬP BẰNG MÃ", 32), usernameField_, codeField_, loginBtn_}, 100, 90);
    addHintAndBackButton(480);
    return true;
}

void ZQCodeLoginScene::loginPressed() {
    if (usernameField_->getText().empty() || codeField_->getText().empty()) {
        showHint("Vui lòng nhập tên đăng nhập và mã");
        return;
    }
    // Removes the hint that an earlier press with an empty field left.
    showHint("");
    loginBtn_->runLoadingAnimation();
    ZQSignIn::startWithCode(usernameField_->getText(), codeField_->getText());
}

void ZQCodeLoginScene::socketClientDidAuthError(const nlohmann::json& error) {
    ZQSignInLayer::socketClientDidAuthError(error);
    // The animation runs only after a press with both fields filled, so its state is checked
    // before it is ended.
    if (loginBtn_->getIsLoading()) loginBtn_->endLoadingAnimation();
}
