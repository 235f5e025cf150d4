#pragma once

#include "widgets/ZQModalView.h"

#include <string>

namespace engine {
class EditBox;
}  // namespace engine

class YWLabel;
class ZQJsonResponse;

// The change-password panel: the old password, the new one and the new one again. Nothing is sent
// until the new password is given and typed the same twice. Shown with display().
class ZQChangePasswordView : public ZQModalView {
public:
    static ZQChangePasswordView* create();
    bool init() override;

    void changePressed();
    void changePasswordCallback(ZQJsonResponse* answer);

    engine::EditBox* getOldPasswordField() const { return oldPasswordField_; }
    engine::EditBox* getNewPasswordField() const { return newPasswordField_; }
    engine::EditBox* getRepeatPasswordField() const { return repeatPasswordField_; }
    ZQBtn* getChangeBtn() const { return changeBtn_; }
    YWLabel* getHintLabel() const { return hintLabel_; }

private:
    void showHint(const std::string& text);

    engine::EditBox* oldPasswordField_ = nullptr;
    engine::EditBox* newPasswordField_ = nullptr;
    engine::EditBox* repeatPasswordField_ = nullptr;
    ZQBtn* changeBtn_ = nullptr;
    YWLabel* hintLabel_ = nullptr;
};
