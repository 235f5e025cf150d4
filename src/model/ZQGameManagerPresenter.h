#pragma once

#include "model/ZQMessageBannerAction.h"

#include <functional>
#include <string>

namespace engine {
class Scene;
}  // namespace engine

class ZQDialogViewDelegate;
class ZQGame;
class ZQPlayer;
class ZQRoom;

// What the game manager shows that is not a table: the message banners, the progress overlay, the
// owner-offer dialog, and the room-list screens. The default shows the banners and builds the room
// lists through the screens' links (ZQScreenLinks), the progress overlay and the dialog with the
// client's own widgets; a test may install a presenter of its own (ZQGameManager::setPresenter).
class ZQGameManagerPresenter {
public:
    using BannerCallback = std::function<void(ZQMessageBannerAction action)>;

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
    // A confirmation dialog of the visible screen size whose buttons reach the delegate.
    virtual void showConfirmation(const Confirmation& confirmation, ZQDialogViewDelegate* delegate);
    // The room list of a game ("quick" room type: the bet-level list); null when none can be made.
    virtual engine::Scene* createRoomListScene(ZQGame* game, bool quickList);
};
