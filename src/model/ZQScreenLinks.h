#pragma once

#include "model/ZQMessageBannerAction.h"

#include <functional>
#include <string>

namespace engine {
class EventDispatcher;
class Layer;
class Ref;
class Scene;
}  // namespace engine

class ZQPlayer;
class ZQRoom;

// What the model asks of the screens' base above it: the message banners, the floating minigame
// button, and the scene around a screen layer. The screen layer fills it in at start-up
// (ZQScreenHooks::install); while a link is unset its operation does nothing (the scenes are null).
struct ZQScreenLinks {
    using BannerCallback = std::function<void(ZQMessageBannerAction action)>;

    // The main layer of a scene that the screens made; null for another scene.
    std::function<engine::Layer*(engine::Scene* scene)> mainLayerOf;
    // A scene around a plain screen layer of that name: the stand-in screens.
    std::function<engine::Scene*(const std::string& layerName)> createStandInScene;
    // A one-line banner.
    std::function<void(const std::string& text)> showMessage;
    std::function<void(const std::string& title, const std::string& subtitle)> showTitledMessage;
    std::function<void(const std::string& text)> showErrorMessage;
    // The action banners; `callback` runs once with the banner's action, `target` is kept until then.
    std::function<void(ZQRoom* room, ZQPlayer* inviter, engine::Ref* target, BannerCallback callback)>
        showInviteToRoomMessage;
    std::function<void(ZQPlayer* sender, engine::Ref* target, BannerCallback callback)> showFriendRequest;
    std::function<void(engine::EventDispatcher* dispatcher)> showFloatingButton;
    std::function<void()> hideFloatingButton;

    static ZQScreenLinks& shared();

    static engine::Layer* mainLayer(engine::Scene* scene);
    static engine::Scene* standInScene(const std::string& layerName);
    static void message(const std::string& text);
    static void titledMessage(const std::string& title, const std::string& subtitle);
    static void errorMessage(const std::string& text);
    static void inviteToRoomMessage(ZQRoom* room, ZQPlayer* inviter, engine::Ref* target, BannerCallback callback);
    static void friendRequest(ZQPlayer* sender, engine::Ref* target, BannerCallback callback);
    static void floatingButtonShown(engine::EventDispatcher* dispatcher);
    static void floatingButtonHidden();
};
