/*
 * Builds the password sign-in form and turns taps on its buttons into delegate calls. The widgets
 * are created together and then laid out in design units. A tap on the sign-in button is checked
 * here first; only when both fields hold text does the delegate get the panel, from which it can
 * read the texts back. The spinner is not started here: the delegate switches it on and off
 * through setIsSigningIn.
 */
#include "lobby/ZQLoginPanel.h"

#include "engine/scene/Creation.h"
#include "engine/ui/EditBox.h"
#include "kit/YWLabel.h"
#include "lobby/ZQLoginPanelDelegate.h"
#include "lobby/ZQLobbyForms.h"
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

    usernameField_ = ZQLobbyForms::createTextField("Tên đăng nhập", false);
    passwordField_ = ZQLobbyForms::createTextField("Mật khẩu", true);
    loginBtn_ = ZQLobbyForms::createButton("ĐĂNG NHẬP", ZQLobbyForms::kButtonFile, engine::Size(420, 64),
                                            [this] { loginPressed(); });
    registerBtn_ = ZQLobbyForms::createButton("ĐĂNG KÝ", ZQLobbyForms::kSecondButtonFile, engine::Size(200, 56),
                                               [this] {
                                                   // The delegate is looked up at tap time, so it may
                                                   // be set after init; without one the tap does
                                                   // nothing.
                                                   if (delegate_) delegate_->didPressRegister(this);
                                               });
    codeLoginBtn_ = ZQLobbyForms::createButton("ĐĂNG NHẬP BẰNG MÃ", ZQLobbyForms::kSecondButtonFile,
                                                engine::Size(200, 56), [this] {
                                                    if (delegate_) delegate_->didPressCodeLogin(this);
                                                });
    hintLabel_ = ZQLobbyForms::createLabel("", 20);
    // One check for all the widgets, made before the first is placed, so the layout below and the
    // later methods can use them without testing for null.
    if (!usernameField_ || !passwordField_ || !loginBtn_ || !registerBtn_ || !codeLoginBtn_ || !hintLabel_) {
        return false;
    }
    ZQLobbyForms::placeRow(this, usernameField_, 30);
    ZQLobbyForms::placeRow(this, passwordField_, 110);
    ZQLobbyForms::placeRow(this, loginBtn_, 190);
    ZQLobbyForms::placeRow(this, registerBtn_, 280);
    // The two smaller buttons share the row at 280. With widths of 200 they span 50 to 250 and 270
    // to 470 of the 520 units, which leaves 50 at each side and 20 between them.
    ZQUtils::setX(registerBtn_, ZQViewUtils::sizeForXSize(50));
    ZQLobbyForms::placeRow(this, codeLoginBtn_, 280);
    ZQUtils::setX(codeLoginBtn_, ZQViewUtils::sizeForXSize(270));
    ZQLobbyForms::placeRow(this, hintLabel_, 360);
    return true;
}

std::string ZQLoginPanel::getUsername() const {
    return usernameField_->getText();
}

std::string ZQLoginPanel::getPassword() const {
    return passwordField_->getText();
}

void ZQLoginPanel::showHint(const std::string& text) {
    hintLabel_->setString(text);
    // The label's width changes with its text, so it is resized first and centred afterwards.
    hintLabel_->sizeToFit();
    ZQUtils::setHCenter(this, hintLabel_);
}

void ZQLoginPanel::setIsSigningIn(bool signingIn) {
    // Compared with the button's own state, so a repeated call changes nothing; a caller may pass
    // false even when no spinner is running.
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
    // Removes the message of an earlier failed attempt before the delegate is told.
    showHint("");
    if (delegate_) delegate_->didPressLogin(this);
}
