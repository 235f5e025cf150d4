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

class ZQGame;
class ZQPlayer;
class ZQRoom;

// What the model asks of the screens above it: the message banners, the floating minigame button,
// the scene around a screen layer, the lobby, the sign-in screen and the room lists. Only the app
// fills these in, at start-up (ZQAppHooks::install); while a link is unset its operation does nothing
// (the scenes are null), except where a link says otherwise.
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
    // The first screen that the player's first data opens (the lobby), and how to recognise it at
    // the bottom of the scene stack. Unset, a plain screen layer named "lobby" stands in.
    std::function<engine::Scene*()> createLobbyScene;
    std::function<bool(engine::Layer* layer)> isLobbyLayer;
    // The sign-in screen that a logout returns to. Unset, a logout leaves the screens as they are.
    std::function<engine::Scene*()> createAuthScene;
    // The room list of a game ("quick" room type: the bet-level list), for the game manager's own
    // presenter.
    std::function<engine::Scene*(ZQGame* game, bool quickList)> createRoomListScene;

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
    static engine::Scene* authScene();
    static engine::Scene* roomListScene(ZQGame* game, bool quickList);
};
