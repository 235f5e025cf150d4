#pragma once

#include "lobby/ZQLoginScene.h"
#include "model/ZQPlayerManagerObserver.h"

class ZQScene;

// The start screen. It learns the device's country code (asked once, when none is stored) and
// whether a Facebook session exists, then signs in: with a saved login or a Facebook token it opens
// the connection at once; otherwise it shows the login panel in Vietnam, and elsewhere (or while no
// country code is known) opens the login screen, which registers a generated account (unless the last
// generated account was refused). Its login panel is the login screen's, hidden until it is wanted.
class ZQAuthScene : public ZQLoginScene, public ZQPlayerManagerObserver {
public:
    static constexpr float kCountryCodeDelay = 4.0f;
    static constexpr float kLoginSceneDelay = 1.5f;
    static constexpr const char* kFacebookPermission = "public_profile";

    // A new scene with this layer as its main layer; autoreleased, not run.
    static ZQScene* createScene();
    static ZQAuthScene* create();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void playerManagerFinishCheckingAuthFacebook() override;
    void socketClientDidAuthError(const nlohmann::json& error) override;

private:
    void askCountryCodeThenFacebook();
    void checkFacebookSession();
    void chooseSignIn();
    void showLoginPanel();
    void openLoginScene();

    bool flowStarted_ = false;
    bool signInChosen_ = false;
};
