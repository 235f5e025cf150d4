/*
 * Keeps one reusable banner view, fills it with the text of each message and shows it in the
 * running scene. Banners with an action button also store a callback and its target; the banner's
 * press, close and tap events come back through the delegate methods and use that callback up.
 * When a screen exits, its banner is detached and flagged, and the next layer whose transition
 * ends takes it over. The manager holds its own reference to the view, so the view outlives the
 * scenes it visits.
 */
#include "screen/ZQMessageManager.h"

#include "model/ZQGame.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"
#include "screen/ZQLayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBannerView.h"

#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <new>

namespace {

// Returns the pointer by reference, so that getInstance and destroyInstance can change the one
// static they share.
ZQMessageManager*& sharedManager() {
    static ZQMessageManager* manager = nullptr;
    return manager;
}

std::string joinedWithSpace(const std::string& first, const std::string& second) {
    return first + " " + second;
}

std::string inviteTitle(ZQPlayer* player) {
    return joinedWithSpace(player ? player->getUsername().asString() : std::string(), "MỜI BẠN VÀO BÀN");
}

// A null room gives an empty game name and an amount of 0; a room without a game still shows its
// own requirement.
std::string inviteSubtitle(ZQRoom* room) {
    ZQGame* game = room ? room->getGame() : nullptr;
    std::string gameName = game ? game->getUppercaseFirstCharName().asString() : std::string();
    return joinedWithSpace(gameName, ZQUtils::formatMoney(room ? room->getRequirement() : 0));
}

std::string friendRequestSubtitle(ZQPlayer* player) {
    if (!player) {
        return joinedWithSpace("", ZQUtils::formatMoney(0));
    }
    return joinedWithSpace(player->getUsername().asString(), ZQUtils::formatMoney(player->getMoney("money")));
}

}  // namespace

ZQMessageManager* ZQMessageManager::getInstance() {
    ZQMessageManager*& manager = sharedManager();
    if (!manager) {
        manager = new (std::nothrow) ZQMessageManager();
        // When the banner can't be built the half-made manager is dropped and the pointer stays
        // null, so this call returns null and the next one tries again.
        if (manager && !manager->initInstance()) {
            delete manager;
            manager = nullptr;
        }
    }
    return manager;
}

bool ZQMessageManager::hasInstance() {
    return sharedManager() != nullptr;
}

void ZQMessageManager::destroyInstance() {
    ZQMessageManager*& manager = sharedManager();
    if (manager) {
        manager->release();
        manager = nullptr;
    }
}

ZQMessageManager::~ZQMessageManager() {
    if (callbackTarget) {
        callbackTarget->release();
    }
    if (bannerView) {
        // The delegate is cleared first, so a banner that someone else still holds can't call into
        // a destroyed manager.
        bannerView->setDelegate(nullptr);
        bannerView->removeFromParent();
        bannerView->release();
    }
}

bool ZQMessageManager::initInstance() {
    callback = nullptr;
    callbackTarget = nullptr;
    needsReattach = false;
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    bannerView = ZQBannerView::create(engine::Size(visible.width, ZQViewUtils::sizeForYSize(95)));
    if (!bannerView) {
        return false;
    }
    bannerView->setDelegate(this);
    // The y is measured from the bottom: with a visible height of 640 and a banner 60 high it is
    // 580.
    bannerView->setPosition(0, visible.height - bannerView->getContentSize().height);
    // The banner spends time without a parent, between messages and between screens; this
    // reference keeps it alive then, and the destructor gives it back.
    bannerView->retain();
    return true;
}

bool ZQMessageManager::hasRunningScene() {
    return engine::Director::getInstance()->getRunningScene() != nullptr;
}

// Expects a running scene and a banner already filled with its text: each show method checks the
// first and does the second before calling this.
void ZQMessageManager::presentBanner() {
    bannerView->runAnimationToShowInView(engine::Director::getInstance()->getRunningScene());
    bannerView->startTimerToClose();
}

void ZQMessageManager::showMessage(const engine::Value& text) {
    if (!hasRunningScene()) {
        return;
    }
    bannerView->showMainTitleCloseBtn(text.asString());
    presentBanner();
}

void ZQMessageManager::showErrorMessage(const engine::Value& text) {
    showMessage(text);
}

void ZQMessageManager::showMessage(const engine::Value& title, const engine::Value& subtitle) {
    if (!hasRunningScene()) {
        return;
    }
    bannerView->showMainTitleSubTitleCloseBtn(title.asString(), subtitle.asString());
    presentBanner();
}

void ZQMessageManager::showInviteToRoomMessage(ZQRoom* room, ZQPlayer* player, engine::Ref* target,
                                               const Callback& newCallback) {
    if (!hasRunningScene()) {
        return;
    }
    // The earlier request is answered with Dismiss before the new one is stored. addCallback
    // overwrites both fields without releasing the old target, so the order matters.
    executeCallback(ZQMessageBannerActionDismiss);
    addCallback(target, newCallback);
    bannerView->showMainTitleSubTitleAvatarBtnCloseBtn(inviteTitle(player), inviteSubtitle(room), player,
                                                      "icon/join_quick_icon.png", "VÀO NHANH",
                                                      "icon/blue_btn.png");
    presentBanner();
}

void ZQMessageManager::showFriendRequest(ZQPlayer* player, engine::Ref* target, const Callback& newCallback) {
    if (!hasRunningScene()) {
        return;
    }
    executeCallback(ZQMessageBannerActionDismiss);
    addCallback(target, newCallback);
    bannerView->showMainTitleSubTitleAvatarBtnCloseBtn("BẠN CÓ MỘT LỜI MỜI KẾT BẠN", friendRequestSubtitle(player),
                                                      player, "icon/create_icon.png", "ĐỒNG Ý",
                                                      "icon/green_btn.png");
    presentBanner();
}

void ZQMessageManager::handleOnEnter(ZQLayer* layer) {
    // The flag is set only by handleOnExit, so a layer entering with no banner in transit changes
    // nothing.
    if (!needsReattach || !layer || !layer->getParent()) {
        return;
    }
    bannerView->setPositionX(0);
    ZQUtils::setPaddingTop(layer, bannerView, 0);
    // The banner becomes a sibling of the layer, not its child. handleOnExit compares the two
    // parents and would not recognise it otherwise.
    layer->getParent()->addChild(bannerView);
    bannerView->startTimerToClose();
    needsReattach = false;
}

void ZQMessageManager::handleOnExit(ZQLayer* layer) {
    // Only a layer that shares its parent with the banner carries it off; a layer nested deeper
    // can leave without touching it.
    if (!layer || !bannerView->getParent() || bannerView->getParent() != layer->getParent()) {
        return;
    }
    // A banner the player closed (or its timer closed) a moment before is still sliding out: it
    // leaves with the old screen and does not come back on the next one.
    needsReattach = !bannerView->isHiding();
    bannerView->removeFromParent();
}

// With an empty callback the target is not retained either, since executeCallback, which releases
// it, would return early. The target may be null.
void ZQMessageManager::addCallback(engine::Ref* target, const Callback& newCallback) {
    if (!newCallback) {
        return;
    }
    if (target) {
        target->retain();
    }
    callback = newCallback;
    callbackTarget = target;
}

void ZQMessageManager::executeCallback(ZQMessageBannerAction action) {
    if (!callback) {
        return;
    }
    // Cleared before the call: the callback may show the next action banner.
    Callback pending = std::move(callback);
    engine::Ref* target = callbackTarget;
    callback = nullptr;
    callbackTarget = nullptr;
    // The target is released only after the call returns, so the callback can use it even when its
    // other owners have let go meanwhile.
    pending(action);
    if (target) {
        target->release();
    }
}

void ZQMessageManager::didPressBtn(ZQBannerView*) {
    executeCallback(ZQMessageBannerActionPressBtn);
}

void ZQMessageManager::didPressCloseBtn(ZQBannerView*) {
    executeCallback(ZQMessageBannerActionDismiss);
}

// A tap on the banner counts as a dismissal, just like the close button. Whichever event comes
// first empties the callback, so a later one finds nothing to run.
void ZQMessageManager::didTapView(ZQBannerView*) {
    executeCallback(ZQMessageBannerActionDismiss);
}
