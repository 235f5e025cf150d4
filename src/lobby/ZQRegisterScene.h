/*
 * Declares the registration form as a sign-in layer: registerPressed checks the input and starts
 * the registration, and the socket error handler makes the button usable again after a refusal.
 */
#pragma once

#include "lobby/ZQSignInLayer.h"

namespace engine {
class EditBox;
}  // namespace engine

class ZQScene;

// Registration of a new account by user name and password (typed twice).
class ZQRegisterScene : public ZQSignInLayer {
public:
    static ZQScene* createScene();
    static ZQRegisterScene* create();
    bool init() override;

    void socketClientDidAuthError(const nlohmann::json& error) override;
    void registerPressed();

    engine::EditBox* getUsernameField() const { return usernameField_; }
    engine::EditBox* getPasswordField() const { return passwordField_; }
    engine::EditBox* getRepeatField() const { return repeatField_; }
    ZQBtn* getRegisterBtn() const { return registerBtn_; }

private:
    // Null until init has run; it returns false if any of these four is missing, and the handlers
    // rely on that.
    engine::EditBox* usernameField_ = nullptr;
    engine::EditBox* passwordField_ = nullptr;
    engine::EditBox* repeatField_ = nullptr;
    ZQBtn* registerBtn_ = nullptr;
};
