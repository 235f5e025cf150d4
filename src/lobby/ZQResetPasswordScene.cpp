/*
 * Resets a password in two requests and then signs in. The first asks for a confirmation code for
 * the phone number; the second sends the new password with that number and code. After a
 * successful reset the same number and password go to ZQSignIn, so the final outcome arrives
 * through the socket client rather than through an HTTP callback. The reset button's spinner
 * covers both the second request and the sign-in.
 */
#include "lobby/ZQResetPasswordScene.h"

#include "engine/scene/Creation.h"
#include "engine/ui/EditBox.h"
#include "kit/YWLabel.h"
#include "lobby/ZQSignIn.h"
#include "net/ZQHttpClient.h"
#include "net/ZQJsonResponse.h"
#include "screen/ZQScene.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"

#include <nlohmann/json.hpp>

ZQScene* ZQResetPasswordScene::createScene() {
    return ZQScene::createWithMainLayer(create());
}

ZQResetPasswordScene* ZQResetPasswordScene::create() {
    return engine::createInitialised<ZQResetPasswordScene>();
}

bool ZQResetPasswordScene::init() {
    if (!ZQSignInLayer::init()) return false;
    phoneField_ = createTextField("Số điện thoại", false);
    codeField_ = createTextField("Mã xác nhận", true);
    passwordField_ = createTextField("Mật khẩu mới", true);
    ZQBtn* sendCodeBtn =
        createButton("LẤY MÃ", kSecondButtonFile, engine::Size(420, 56), [this] { sendCodePressed(); });
    resetBtn_ = createButton("ĐỔI MẬT KHẨU", kButtonFile, engine::Size(420, 64), [this] { resetPressed(); });
    if (!phoneField_ || !codeField_ || !passwordField_ || !sendCodeBtn || !resetBtn_) return false;
    // The input modes are set only after the null check above, since they are called on the fields
    // directly.
    phoneField_->setInputMode(engine::EditBox::InputMode::PHONE_NUMBER);
    codeField_->setInputMode(engine::EditBox::InputMode::NUMERIC);
    addFormRows({createLabel("QUÊN MẬT KHẨU", 32), phoneField_, sendCodeBtn, codeField_, passwordField_, resetBtn_},
                50, 78);
    addHintAndBackButton(520);
    return true;
}

void ZQResetPasswordScene::sendCodePressed() {
    // Only the phone number matters at this step; the code and the new password may still be
    // empty.
    if (phoneField_->getText().empty()) {
        showHint("Vui lòng nhập số điện thoại");
        return;
    }
    showHint("");
    ZQHttpClient::getInstance()->registerResetPassword(phoneField_->getText(), this,
                                                       [this](ZQJsonResponse* answer) { sendCodeCallback(answer); });
}

void ZQResetPasswordScene::sendCodeCallback(ZQJsonResponse* answer) {
    // Without an answer the screen stays as it is, with neither an error nor the message that the
    // code was sent.
    if (!answer) return;
    if (!answer->isSuccess()) {
        ZQUtils::displayError(answer->getError());
        return;
    }
    showHint("Mã xác nhận đã được gửi tới số điện thoại của bạn");
}

void ZQResetPasswordScene::resetPressed() {
    // The phone number is checked again because this button does not depend on a code having been
    // requested from this screen, and the field can be edited in between.
    if (phoneField_->getText().empty() || codeField_->getText().empty() || passwordField_->getText().empty()) {
        showHint("Vui lòng nhập số điện thoại, mã xác nhận và mật khẩu mới");
        return;
    }
    showHint("");
    resetBtn_->runLoadingAnimation();
    ZQHttpClient::getInstance()->resetPassword(passwordField_->getText(), phoneField_->getText(),
                                               codeField_->getText(), this,
                                               [this](ZQJsonResponse* answer) { resetPasswordCallback(answer); });
}

void ZQResetPasswordScene::resetPasswordCallback(ZQJsonResponse* answer) {
    if (!answer) return;
    if (!answer->isSuccess()) {
        // After a refusal the fields keep their texts, so the player can correct the code and
        // press again.
        resetBtn_->endLoadingAnimation();
        ZQUtils::displayError(answer->getError());
        return;
    }
    // The phone number serves as the user name. The spinner is left running on purpose of the
    // sign-in that follows; socketClientDidAuthError ends it if that is refused.
    ZQSignIn::startWithPassword(phoneField_->getText(), passwordField_->getText());
}

void ZQResetPasswordScene::socketClientDidAuthError(const nlohmann::json& error) {
    ZQSignInLayer::socketClientDidAuthError(error);
    // Errors can also come while no reset is under way, so the spinner's state is tested first.
    if (resetBtn_->getIsLoading()) resetBtn_->endLoadingAnimation();
}
