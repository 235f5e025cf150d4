#pragma once

#include "lobby/ZQSignInLayer.h"

namespace engine {
class EditBox;
}  // namespace engine

class ZQJsonResponse;
class ZQScene;

// Password recovery by phone number: the server sends a code to the phone, the player types it with a
// new password, and once the server has set it the screen signs in with it.
class ZQResetPasswordScene : public ZQSignInLayer {
public:
    static ZQScene* createScene();
    static ZQResetPasswordScene* create();
    bool init() override;

    void socketClientDidAuthError(const nlohmann::json& error) override;
    void sendCodePressed();
    void resetPressed();
    void sendCodeCallback(ZQJsonResponse* answer);
    void resetPasswordCallback(ZQJsonResponse* answer);

    engine::EditBox* getPhoneField() const { return phoneField_; }
    engine::EditBox* getCodeField() const { return codeField_; }
    engine::EditBox* getPasswordField() const { return passwordField_; }

private:
    engine::EditBox* phoneField_ = nullptr;
    engine::EditBox* codeField_ = nullptr;
    engine::EditBox* passwordField_ = nullptr;
    ZQBtn* resetBtn_ = nullptr;
};
