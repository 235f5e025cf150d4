/*
 * Puts the password form on a sign-in layer and hands what the player typed to ZQSignIn. A tap
 * starts the spinner and the sign-in, and an authentication error from the socket client ends the
 * spinner so that the player can try again. If the scene was created with the flag set, it also
 * starts one generated registration, after the entering transition and a short delay.
 */
#include "lobby/ZQLoginScene.h"

#include "engine/scene/Creation.h"
#include "lobby/ZQCodeLoginScene.h"
#include "lobby/ZQLoginPanel.h"
#include "lobby/ZQRegisterScene.h"
#include "lobby/ZQSignIn.h"
#include "screen/ZQScene.h"

#include <nlohmann/json.hpp>

ZQScene* ZQLoginScene::createScene(bool registerGeneratedAccount) {
    return ZQScene::createWithMainLayer(create(registerGeneratedAccount));
}

ZQLoginScene* ZQLoginScene::create(bool registerGeneratedAccount) {
    return engine::createInitialised<ZQLoginScene>(registerGeneratedAccount);
}

bool ZQLoginScene::init(bool registerGeneratedAccount) {
    if (!ZQSignInLayer::init()) return false;
    registerGeneratedAccount_ = registerGeneratedAccount;
    loginPanel_ = ZQLoginPanel::create();
    if (!loginPanel_) return false;
    loginPanel_->setDelegate(this);
    placeRow(this, loginPanel_, 110);
    return true;
}

void ZQLoginScene::onEnterTransitionDidFinish() {
    ZQSignInLayer::onEnterTransitionDidFinish();
    if (!registerGeneratedAccount_) return;
    // Cleared before scheduling, so a later run of this callback on the same layer does not start
    // a second registration.
    registerGeneratedAccount_ = false;
    scheduleOnce([this](float) { registerGeneratedAccount(); }, kRegistrationDelay, "register_generated_account");
}

void ZQLoginScene::registerGeneratedAccount() {
    ZQSignIn::startGeneratedRegistration();
}

void ZQLoginScene::socketClientDidAuthError(const nlohmann::json& error) {
    ZQSignInLayer::socketClientDidAuthError(error);
    // The error may also belong to the generated registration, when no spinner runs; the panel
    // ignores the call then.
    loginPanel_->setIsSigningIn(false);
}

void ZQLoginScene::didPressLogin(ZQLoginPanel* panel) {
    // Started before the sign-in, so an error reported at once would still find the spinner
    // running and end it.
    panel->setIsSigningIn(true);
    ZQSignIn::startWithPassword(panel->getUsername(), panel->getPassword());
}

void ZQLoginScene::didPressRegister(ZQLoginPanel*) {
    openScreen(ZQRegisterScene::create());
}

void ZQLoginScene::didPressCodeLogin(ZQLoginPanel*) {
    openScreen(ZQCodeLoginScene::create());
}
