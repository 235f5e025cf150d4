#pragma once

#include "kit/YWNode.h"

#include <string>

namespace engine {
class EditBox;
}  // namespace engine

class YWLabel;
class ZQBtn;
class ZQLoginPanelDelegate;

// The password sign-in form: user name, password, the sign-in button and the ways to register or to
// sign in with a code. The screen that shows it is its delegate (not owned).
class ZQLoginPanel : public YWNode {
public:
    static constexpr float kDesignWidth = 520;
    static constexpr float kDesignHeight = 420;

    static ZQLoginPanel* create();
    bool init() override;

    // Not retained: the screen that shows the panel, its parent.
    void setDelegate(ZQLoginPanelDelegate* delegate) { delegate_ = delegate; }

    std::string getUsername() const;
    std::string getPassword() const;
    // A line under the fields telling the player what is missing or wrong.
    void showHint(const std::string& text);
    // The sign-in button's spinner while the connection is made; ended by a refusal.
    void setIsSigningIn(bool signingIn);

    void loginPressed();

    engine::EditBox* getUsernameField() const { return usernameField_; }
    engine::EditBox* getPasswordField() const { return passwordField_; }
    ZQBtn* getLoginBtn() const { return loginBtn_; }
    ZQBtn* getRegisterBtn() const { return registerBtn_; }
    ZQBtn* getCodeLoginBtn() const { return codeLoginBtn_; }
    YWLabel* getHintLabel() const { return hintLabel_; }

private:
    ZQLoginPanelDelegate* delegate_ = nullptr;
    engine::EditBox* usernameField_ = nullptr;
    engine::EditBox* passwordField_ = nullptr;
    ZQBtn* loginBtn_ = nullptr;
    ZQBtn* registerBtn_ = nullptr;
    ZQBtn* codeLoginBtn_ = nullptr;
    YWLabel* hintLabel_ = nullptr;
};
