#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}  // namespace engine

class ZQGame;
class ZQPlayer;
class ZQRoom;

// What the game manager shows that is not a table: the message banners, the progress overlay, the
// owner-offer dialog, and the room-list screens. The screens' layers install the real one
// (ZQGameManager::setPresenter); this default only writes to the log and builds no room list.
class ZQGameManagerPresenter {
public:
    // The invitation banner's action for a press of its button; every other action declines.
    static constexpr int kBannerActionPressBtn = 0;
    using BannerCallback = std::function<void(int action)>;

    struct Confirmation {
        std::string title;
        std::string message;
        std::string cancelText;
        std::string okText;
    };

    virtual ~ZQGameManagerPresenter() = default;

    // A one-line banner when the subtitle is empty.
    virtual void showMessage(const std::string& title, const std::string& subtitle);
    virtual void showErrorMessage(const std::string& text);
    // The invitation banner; `callback` runs once with the banner's action.
    virtual void showInviteToRoomMessage(ZQRoom* room, ZQPlayer* inviter, BannerCallback callback);
    virtual void showProgressHUD();
    virtual void hideProgressHUD();
    // A confirmation dialog whose buttons end in the game manager's didPressOk / didPressCancel.
    virtual void showConfirmation(const Confirmation& confirmation);
    // The room list of a game ("quick" room type: the bet-level list); null when none can be made.
    virtual engine::Scene* createRoomListScene(ZQGame* game, bool quickList);
};
