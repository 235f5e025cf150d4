#include "lobby/ZQLoginPanel.h"

#include "engine/scene/Creation.h"
#include "engine/ui/EditBox.h"
#include "kit/YWLabel.h"
#include "lobby/ZQLoginPanelDelegate.h"
#include "lobby/ZQSignInLayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

ZQLoginPanel* ZQLoginPanel::create() {
    return engine::createInitialised<ZQLoginPanel>();
}

bool ZQLoginPanel::init() {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(ZQViewUtils::sizeForXSize(kDesignWidth), ZQViewUtils::sizeForYSize(kDesignHeight)));
    setBackgroundColor(engine::Color4B(0, 0, 0, 160));

    usernameField_ = ZQSignInLayer::createTextField("Tên đăng nhập", false);
    passwordField_ = ZQSignInLayer::createTextField("Mật khẩu", true);
    loginBtn_ = ZQSignInLayer::createButton("ĐĂNG NHẬP", ZQSignInLayer::kButtonFile, engine::Size(420, 64),
                                            [this] { loginPressed(); });
    registerBtn_ = ZQSignInLayer::createButton("ĐĂNG KÝ", ZQSignInLayer::kSecondButtonFile, engine::Size(200, 56),
                                               [this] {
                                                   if (delegate_) delegate_->didPressRegister(this);
                                               });
    codeLoginBtn_ = ZQSignInLayer::createButton("ĐĂNG NHẬP BẰNG MÃ", ZQSignInLayer::kSecondButtonFile,
                                                engine::Size(200, 56), [this] {
                                                    if (delegate_) delegate_->didPressCodeLogin(this);
                                                });
    hintLabel_ = ZQSignInLayer::createLabel("", 20);
    if (!usernameField_ || !passwordField_ || !loginBtn_ || !registerBtn_ || !codeLoginBtn_ || !hintLabel_) {
        return false;
    }
    placeRow(usernameField_, 30);
    placeRow(passwordField_, 110);
    placeRow(loginBtn_, 190);
    placeRow(registerBtn_, 280);
    ZQUtils::setX(registerBtn_, ZQViewUtils::sizeForXSize(50));
    placeRow(codeLoginBtn_, 280);
    ZQUtils::setX(codeLoginBtn_, ZQViewUtils::sizeForXSize(270));
    placeRow(hintLabel_, 360);
    return true;
}

void ZQLoginPanel::placeRow(engine::Node* node, float designTop) {
    addChild(node);
    ZQUtils::setHCenter(this, node);
    ZQUtils::setPaddingTop(this, node, ZQViewUtils::sizeForYSize(designTop));
}

std::string ZQLoginPanel::getUsername() const {
    return usernameField_->getText();
}

std::string ZQLoginPanel::getPassword() const {
    return passwordField_->getText();
}

void ZQLoginPanel::showHint(const std::string& text) {
    hintLabel_->setString(text);
    hintLabel_->sizeToFit();
    ZQUtils::setHCenter(this, hintLabel_);
}

void ZQLoginPanel::setIsSigningIn(bool signingIn) {
    if (signingIn == loginBtn_->getIsLoading()) return;
    if (signingIn) {
        loginBtn_->runLoadingAnimation();
    } else {
        loginBtn_->endLoadingAnimation();
    }
}

void ZQLoginPanel::loginPressed() {
    if (getUsername().empty() || getPassword().empty()) {
        showHint("Vui lòng nhập tên đăng nhập và mật khẩu");
        return;
    }
    showHint("");
    if (delegate_) delegate_->didPressLogin(this);
}
