/*
 * Assigns a function to each link in the shared ZQScreenLinks, so that model code can reach
 * scenes, banners and the floating button without including the screen classes. The functions
 * capture nothing and look their manager up on each call, so they stay usable if a manager is
 * destroyed and made again.
 */
#include "screen/ZQScreenHooks.h"

#include "engine/base/Value.h"
#include "model/ZQScreenLinks.h"
#include "screen/ZQDragBtnManager.h"
#include "screen/ZQLayer.h"
#include "screen/ZQMessageManager.h"
#include "screen/ZQScene.h"

#include <string>

void ZQScreenHooks::install() {
    ZQScreenLinks& links = ZQScreenLinks::shared();
    // Gives null for a null scene as well as for one that is not a ZQScene.
    links.mainLayerOf = [](engine::Scene* scene) -> engine::Layer* {
        auto* screen = dynamic_cast<ZQScene*>(scene);
        return screen ? screen->getMainLayer() : nullptr;
    };
    // The plain layer carries the requested name, so the scene can be told apart by its main
    // layer's name.
    links.createStandInScene = [](const std::string& layerName) -> engine::Scene* {
        ZQLayer* layer = ZQLayer::create();
        layer->setName(layerName);
        return ZQScene::createWithMainLayer(layer);
    };
    links.showMessage = [](const std::string& text) {
        ZQMessageManager::getInstance()->showMessage(engine::Value(text));
    };
    // Two values select the title and subtitle overload; the link above passes one and gets the
    // single-line banner.
    links.showTitledMessage = [](const std::string& title, const std::string& subtitle) {
        ZQMessageManager::getInstance()->showMessage(engine::Value(title), engine::Value(subtitle));
    };
    links.showErrorMessage = [](const std::string& text) {
        ZQMessageManager::getInstance()->showErrorMessage(engine::Value(text));
    };
    links.showInviteToRoomMessage = [](ZQRoom* room, ZQPlayer* inviter, engine::Ref* target,
                                       ZQScreenLinks::BannerCallback callback) {
        ZQMessageManager::getInstance()->showInviteToRoomMessage(room, inviter, target, callback);
    };
    links.showFriendRequest = [](ZQPlayer* sender, engine::Ref* target, ZQScreenLinks::BannerCallback callback) {
        ZQMessageManager::getInstance()->showFriendRequest(sender, target, callback);
    };
    links.showFloatingButton = [](engine::EventDispatcher* dispatcher) {
        ZQDragBtnManager::getInstance()->showBtn(dispatcher);
    };
    // Showing creates the button manager when needed, but hiding must not: without a manager there
    // is no button to hide.
    links.hideFloatingButton = [] {
        if (ZQDragBtnManager::hasInstance()) ZQDragBtnManager::getInstance()->hideBtn();
    };
    // A server error reaches the player through the banner, which is made on first use: an error
    // that comes before any banner was shown is not lost.
    ZQMessageManager::installErrorPresenter();
}
