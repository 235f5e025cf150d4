/*
 * Builds the change-password panel and carries one request from the button to the server's answer.
 * A press first checks the two new entries locally and writes the outcome to the hint label. Only
 * an empty hint lets the request go out, with the button in its loading state until
 * changePasswordCallback ends it. Success closes the panel, while an error leaves it open.
 */
#include "lobby/ZQChangePasswordView.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "kit/YWLabel.h"
#include "lobby/ZQLobbyForms.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include <nlohmann/json.hpp>

ZQChangePasswordView* ZQChangePasswordView::create() {
    return engine::createInitialised<ZQChangePasswordView>();
}

bool ZQChangePasswordView::init() {
    if (!initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    oldPasswordField_ = ZQLobbyForms::createTextField("Mật khẩu cũ", true);
    newPasswordField_ = ZQLobbyForms::createTextField("Mật khẩu mới", true);
    repeatPasswordField_ = ZQLobbyForms::createTextField("Nhập lại mật khẩu mới", true);
    changeBtn_ = ZQLobbyForms::createButton("ĐỔI MẬT KHẨU", ZQLobbyForms::kButtonFile, engine::Size(420, 64),
                                             [this] { changePressed(); });
    hintLabel_ = ZQLobbyForms::createLabel("", 20);
    YWLabel* title = ZQLobbyForms::createLabel("ĐỔI MẬT KHẨU", 32);
    // Every widget is checked before the first is placed, so a failed creation makes init return
    // false and no row is added.
    if (!oldPasswordField_ || !newPasswordField_ || !repeatPasswordField_ || !changeBtn_ || !hintLabel_ || !title) {
        return false;
    }
    ZQLobbyForms::placeRow(getContentNode(), title, 30);
    ZQLobbyForms::placeRow(getContentNode(), oldPasswordField_, 120);
    ZQLobbyForms::placeRow(getContentNode(), newPasswordField_, 200);
    ZQLobbyForms::placeRow(getContentNode(), repeatPasswordField_, 280);
    ZQLobbyForms::placeRow(getContentNode(), changeBtn_, 380);
    ZQLobbyForms::placeRow(getContentNode(), hintLabel_, 470);
    return true;
}

void ZQChangePasswordView::showHint(const std::string& text) {
    hintLabel_->setString(text);
    hintLabel_->sizeToFit();
    // Fitting changes the label's width with each text, so it has to be centred again afterwards.
    ZQUtils::setHCenter(getContentNode(), hintLabel_);
}

void ZQChangePasswordView::changePressed() {
    const std::string& newPassword = newPasswordField_->getText();
    const std::string hint = ZQLobbyForms::newPasswordHint(newPassword, repeatPasswordField_->getText());
    // Shown even when empty, which clears the hint left by an earlier failed press.
    showHint(hint);
    if (!hint.empty()) return;
    changeBtn_->runLoadingAnimation();
    ZQSocketClient::getInstance()->changePassword(oldPasswordField_->getText(), newPassword, this,
                                                  [this](ZQJsonResponse* answer) { changePasswordCallback(answer); });
}

void ZQChangePasswordView::changePasswordCallback(ZQJsonResponse* answer) {
    // Ended before the answer is looked at, so the button also leaves its loading state when the
    // answer is null.
    changeBtn_->endLoadingAnimation();
    if (!answer) return;
    if (!answer->isSuccess()) {
        ZQUtils::displayError(answer->getError());
        return;
    }
    ZQMessageManager::getInstance()->showMessage(engine::Value("Đổi mật khẩu thành công"));
    closePressed();
}
