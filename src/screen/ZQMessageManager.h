#pragma once

#include "model/ZQMessageBannerAction.h"
#include "widgets/ZQBannerViewDelegate.h"

#include "engine/base/Ref.h"

#include <functional>

namespace engine {
class Value;
}

class ZQBannerView;
class ZQLayer;
class ZQPlayer;
class ZQRoom;

// The one top banner of the client. One message at a time: a new one replaces the one on screen at
// once. The invitation and friend-request banners report back through one pending callback, which
// receives exactly one action over its life. The banner follows the player from screen to screen
// through the base layer's hooks. Main thread only.
class ZQMessageManager : public engine::Ref, public ZQBannerViewDelegate {
public:
    using Callback = std::function<void(ZQMessageBannerAction action)>;

    static ZQMessageManager* getInstance();
    // For the screen hooks, which have nothing to carry before the first banner exists.
    static bool hasInstance();
    // Tests only: the manager otherwise lives for the whole process.
    static void destroyInstance();

    ~ZQMessageManager() override;
    bool initInstance();

    void showMessage(const engine::Value& text);
    void showErrorMessage(const engine::Value& text);
    void showMessage(const engine::Value& title, const engine::Value& subtitle);
    void showInviteToRoomMessage(ZQRoom* room, ZQPlayer* player, engine::Ref* target, const Callback& callback);
    void showFriendRequest(ZQPlayer* player, engine::Ref* target, const Callback& callback);

    void handleOnEnter(ZQLayer* layer);
    void handleOnExit(ZQLayer* layer);

    void addCallback(engine::Ref* target, const Callback& callback);
    void executeCallback(ZQMessageBannerAction action);

    void didPressBtn(ZQBannerView* banner) override;
    void didPressCloseBtn(ZQBannerView* banner) override;
    void didTapView(ZQBannerView* banner) override;

    ZQBannerView* getBannerView() const { return bannerView; }
    bool hasPendingCallback() const { return static_cast<bool>(callback); }

private:
    ZQMessageManager() = default;
    // Every show starts here: false (and nothing changes) while no scene runs.
    static bool hasRunningScene();
    void presentBanner();

    ZQBannerView* bannerView = nullptr;
    bool needsReattach = false;
    Callback callback;
    engine::Ref* callbackTarget = nullptr;
};
