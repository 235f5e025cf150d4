/*
 * Signs the player in from the start screen through two steps that each run once. The end of the
 * first enter transition sends the platform questions. Their Facebook answer comes back through
 * the player-manager observer that onEnter registers, and chooseSignIn then picks the saved
 * session, the login panel or the login scene. An authentication error reveals the panel whichever
 * way was picked.
 */
#include "lobby/ZQAuthScene.h"

#include "bridge/NativeHelper.h"
#include "engine/scene/Creation.h"
#include "lobby/ZQLoginPanel.h"
#include "lobby/ZQSignIn.h"
#include "model/ZQPlayerManager.h"
#include "screen/ZQScene.h"
#include "util/ZQSoundUtils.h"

#include <nlohmann/json.hpp>

ZQScene* ZQAuthScene::createScene() {
    return ZQScene::createWithMainLayer(create());
}

ZQAuthScene* ZQAuthScene::create() {
    return engine::createInitialised<ZQAuthScene>();
}

bool ZQAuthScene::init() {
    if (!ZQLoginScene::init(false)) return false;
    getLoginPanel()->setVisible(false);
    return true;
}

void ZQAuthScene::onEnter() {
    ZQLoginScene::onEnter();
    ZQPlayerManager::getInstance()->addObserver(this);
}

void ZQAuthScene::onExit() {
    ZQPlayerManager::forgetObserver(this);
    ZQLoginScene::onExit();
}

void ZQAuthScene::onEnterTransitionDidFinish() {
    ZQLoginScene::onEnterTransitionDidFinish();
    if (flowStarted_) return;
    flowStarted_ = true;
    if (ZQSoundUtils::getInstance()->getGeoTarget().empty()) {
        // Without a stored country code both questions wait 4 seconds; a stored one skips the wait
        // and the country question.
        scheduleOnce([this](float) { askCountryCodeThenFacebook(); }, kCountryCodeDelay, "ask_country_code");
    } else {
        checkFacebookSession();
    }
}

// The country code is asked first so that its answer, which the platform sends first, is stored
// by the time the Facebook answer lets the screen choose how to sign in.
void ZQAuthScene::askCountryCodeThenFacebook() {
    NativeHelper::getInstance()->showGeoDetail();
    checkFacebookSession();
}

void ZQAuthScene::checkFacebookSession() {
    NativeHelper::getInstance()->isLoggedInFacebook({kFacebookPermission});
}

void ZQAuthScene::playerManagerFinishCheckingAuthFacebook() {
    if (signInChosen_) return;
    // Set before choosing, so a repeated Facebook answer cannot start a second sign-in.
    signInChosen_ = true;
    chooseSignIn();
}

void ZQAuthScene::chooseSignIn() {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    const bool hasFacebookToken = !players->getFacebookAccessToken().asString().empty();
    // Either a player or a non-empty token is enough, and both come before the country check.
    if (players->getPlayer() || hasFacebookToken) {
        ZQSignIn::startWithSavedSession();
    } else if (!ZQSoundUtils::getInstance()->isGeoTarget()) {
        showLoginPanel();
    } else {
        scheduleOnce([this](float) { openLoginScene(); }, kLoginSceneDelay, "open_login_scene");
    }
}

void ZQAuthScene::showLoginPanel() {
    getLoginPanel()->setVisible(true);
}

void ZQAuthScene::openLoginScene() {
    openScreen(ZQLoginScene::create(!ZQSignIn::isGeneratedRegistrationUnanswered()));
}

void ZQAuthScene::socketClientDidAuthError(const nlohmann::json& error) {
    ZQLoginScene::socketClientDidAuthError(error);
    showLoginPanel();
}
