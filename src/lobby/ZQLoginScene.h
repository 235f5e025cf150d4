#pragma once

#include "lobby/ZQLoginPanelDelegate.h"
#include "lobby/ZQSignInLayer.h"

class ZQLoginPanel;
class ZQScene;

// The login screen: the password sign-in form. Opened by the start screen outside Vietnam, it
// registers a generated account on its own shortly after it appears.
class ZQLoginScene : public ZQSignInLayer, public ZQLoginPanelDelegate {
public:
    static constexpr float kRegistrationDelay = 1.5f;

    static ZQScene* createScene(bool registerGeneratedAccount = false);
    static ZQLoginScene* create(bool registerGeneratedAccount);
    bool init(bool registerGeneratedAccount);

    void onEnterTransitionDidFinish() override;
    void socketClientDidAuthError(const nlohmann::json& error) override;

    void didPressLogin(ZQLoginPanel* panel) override;
    void didPressRegister(ZQLoginPanel* panel) override;
    void didPressCodeLogin(ZQLoginPanel* panel) override;

    void registerGeneratedAccount();
    ZQLoginPanel* getLoginPanel() const { return loginPanel_; }

private:
    ZQLoginPanel* loginPanel_ = nullptr;
    bool registerGeneratedAccount_ = false;
};
