#pragma once

#include "kit/YWNode.h"
#include "util/ZQUtils.h"

#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

class YWCircleSprite;
class YWLabel;
class ZQBannerViewDelegate;
class ZQBtn;
class ZQIconTextBtn;

// The top banner: a dark strip with a round player avatar, a title, a subtitle, an action button of
// icon and caption, and a close button. It slides in from above the scene's top edge in 0.1 s and
// slides back out the same way when closed; a close timer hides it without telling the delegate.
class ZQBannerView : public YWNode {
public:
    static constexpr float kSlideDuration = 0.1f;
    static constexpr float kSlideEaseRate = 3.f;
    static constexpr float kCloseDelay = 2.5f;
    static constexpr int kSlideActionTag = 7501;
    static constexpr int kBannerZOrder = 1000;
    static constexpr const char* kCloseTimerKey = "banner_close_timer";

    static ZQBannerView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    // Not owned.
    void setDelegate(ZQBannerViewDelegate* delegate) { delegate_ = delegate; }
    ZQBannerViewDelegate* getDelegate() const { return delegate_; }

    // One centred title and the close button.
    void showMainTitleCloseBtn(const std::string& title);
    // Title over subtitle and the close button.
    void showMainTitleSubTitleCloseBtn(const std::string& title, const std::string& subtitle);
    // The player's avatar, title over subtitle, the action button and the close button.
    template <typename Player>
    void showMainTitleSubTitleAvatarBtnCloseBtn(const std::string& title, const std::string& subtitle, Player* player,
                                                const std::string& iconFile, const std::string& caption,
                                                const std::string& backgroundFile) {
        showWithAvatarAndButton(title, subtitle, iconFile, caption, backgroundFile);
        ZQUtils::setAvatarImage(avatar_, player);
    }
    void showWithAvatarAndButton(const std::string& title, const std::string& subtitle, const std::string& iconFile,
                                 const std::string& caption, const std::string& backgroundFile);

    // Stops the movement and the close timer, leaves any parent, joins the scene just above its top
    // edge and slides down to it.
    void runAnimationToShowInView(engine::Scene* scene);
    // One hide 2.5 s later, only when the banner still has a parent then.
    void startTimerToClose();
    // Slides up above the top edge and leaves its parent.
    void hide();
    // Closed and sliding out: no longer shown to the player, though still on its scene.
    bool isHiding() const { return hiding_; }

    void closePressed();
    void actionPressed();
    void viewTapped();

    YWLabel* getTitleLabel() const { return titleLabel_; }
    YWLabel* getSubtitleLabel() const { return subtitleLabel_; }
    YWCircleSprite* getAvatar() const { return avatar_; }
    ZQIconTextBtn* getActionBtn() const { return actionBtn_; }
    ZQBtn* getCloseBtn() const { return closeBtn_; }

private:
    enum class Press { Action, Close, Tap };
    void pressed(Press press);
    void layOutTexts(float left, float right);
    void replaceActionBtn(const std::string& iconFile, const std::string& caption, const std::string& backgroundFile);

    ZQBannerViewDelegate* delegate_ = nullptr;
    YWCircleSprite* avatar_ = nullptr;
    YWLabel* titleLabel_ = nullptr;
    YWLabel* subtitleLabel_ = nullptr;
    ZQIconTextBtn* actionBtn_ = nullptr;
    ZQBtn* closeBtn_ = nullptr;
    // Counts the showings, so that a delegate that shows the banner again is not undone by the hide
    // that follows its call.
    uint64_t showing_ = 0;
    bool hiding_ = false;
};
