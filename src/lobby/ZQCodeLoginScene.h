#pragma once

#include "lobby/ZQSignInLayer.h"

namespace engine {
class EditBox;
}  // namespace engine

class ZQScene;

// Sign-in by user name and the one-time code that the server gave the player.
class ZQCodeLoginScene : public ZQSignInLayer {
public:
    static ZQScene* createScene();
    static ZQCodeLoginScene* create();
    bool init() override;

    void socketClientDidAuthError(const nlohmann::json& error) override;
    void loginPressed();

    engine::EditBox* getUsernameField() const { return usernameField_; }
    engine::EditBox* getCodeField() const { return codeField_; }
    ZQBtn* getLoginBtn() const { return loginBtn_; }

private:
    engine::EditBox* usernameField_ = nullptr;
    engine::EditBox* codeField_ = nullptr;
    ZQBtn* loginBtn_ = nullptr;
};
