/*
 * Carries the model's requests up to the screens through function objects held in one shared
 * struct. Each static wrapper looks up its link at the moment of the call, so a link assigned
 * later takes effect at once. An empty std::function tests false, and that test comes before the
 * call because invoking an empty one would throw.
 */
#include "model/ZQScreenLinks.h"

#include <utility>

ZQScreenLinks& ZQScreenLinks::shared() {
    static ZQScreenLinks links;
    return links;
}

engine::Layer* ZQScreenLinks::mainLayer(engine::Scene* scene) {
    const auto& link = shared().mainLayerOf;
    // A null scene is answered here, so the installed function is never called with one.
    return link && scene ? link(scene) : nullptr;
}

engine::Scene* ZQScreenLinks::standInScene(const std::string& layerName) {
    const auto& link = shared().createStandInScene;
    return link ? link(layerName) : nullptr;
}

void ZQScreenLinks::message(const std::string& text) {
    if (const auto& link = shared().showMessage) link(text);
}

void ZQScreenLinks::titledMessage(const std::string& title, const std::string& subtitle) {
    if (const auto& link = shared().showTitledMessage) link(title, subtitle);
}

void ZQScreenLinks::errorMessage(const std::string& text) {
    if (const auto& link = shared().showErrorMessage) link(text);
}

void ZQScreenLinks::inviteToRoomMessage(ZQRoom* room, ZQPlayer* inviter, engine::Ref* target,
                                        BannerCallback callback) {
    // With the link unset, the callback is destroyed without being run, so a caller must not wait
    // for an action.
    if (const auto& link = shared().showInviteToRoomMessage) link(room, inviter, target, std::move(callback));
}

void ZQScreenLinks::friendRequest(ZQPlayer* sender, engine::Ref* target, BannerCallback callback) {
    if (const auto& link = shared().showFriendRequest) link(sender, target, std::move(callback));
}

void ZQScreenLinks::floatingButtonShown(engine::EventDispatcher* dispatcher) {
    if (const auto& link = shared().showFloatingButton) link(dispatcher);
}

void ZQScreenLinks::floatingButtonHidden() {
    if (const auto& link = shared().hideFloatingButton) link();
}

engine::Scene* ZQScreenLinks::authScene() {
    const auto& link = shared().createAuthScene;
    return link ? link() : nullptr;
}

engine::Scene* ZQScreenLinks::roomListScene(ZQGame* game, bool quickList) {
    const auto& link = shared().createRoomListScene;
    return link ? link(game, quickList) : nullptr;
}
