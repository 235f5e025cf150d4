/*
 * Runs a banner through its life: its contents are chosen by one of the show methods,
 * runAnimationToShowInView puts it on a scene, and hide slides it out and detaches it. The
 * text-only layouts and the avatar layout build on one another, and layOutTexts places the labels
 * for whichever is current. Touches on the close button, the action button and the strip meet in
 * pressed, which tells the delegate and then hides. The counter showing_ ties a hide to the
 * showing it was meant for, so that a banner shown again is not removed by an older hide.
 */
#include "widgets/ZQBannerView.h"

#include "widgets/ZQBannerViewDelegate.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQIconTextBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/actions/CallFunc.h"
#include "engine/scene/actions/EaseIn.h"
#include "engine/scene/actions/MoveTo.h"
#include "engine/scene/actions/Sequence.h"
#include "engine/ui/CreateWith.h"

using engine::Size;

namespace {

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

// Moves to an absolute position in the parent's coordinates, so callers work out the end point;
// showing and hiding share this movement and differ only in the target height.
engine::ActionInterval* slideTo(float x, float y) {
    return engine::EaseIn::create(engine::MoveTo::create(ZQBannerView::kSlideDuration, engine::Vec2(x, y)),
                                  ZQBannerView::kSlideEaseRate);
}

}  // namespace

ZQBannerView* ZQBannerView::create(const Size& size) {
    return engine::createWith<ZQBannerView>([&](ZQBannerView* banner) { return banner->initWithSize(size); });
}

bool ZQBannerView::initWithSize(const Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    setBackgroundColor(engine::Color4B(0, 0, 0, 220));
    // The avatar takes 0.8 of the strip's height: a strip 120 high gives a side of 96, which
    // leaves 12 above and below once it is centred.
    float avatarSide = size.height * 0.8f;
    avatar_ = YWCircleSprite::create(Size(avatarSide, avatarSide), YWSprite::kPlaceholderFile);
    titleLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(30));
    subtitleLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(24));
    float closeSide = size.height * 0.6f;
    closeBtn_ = ZQBtn::createWithSprite(Size(closeSide, closeSide), "", "icon/modal_close_btn.png");
    if (!avatar_ || !titleLabel_ || !subtitleLabel_ || !closeBtn_) {
        return false;
    }
    ZQUtils::setX(avatar_, ZQViewUtils::sizeForXSize(20));
    ZQUtils::setVCenter(this, avatar_);
    addChild(avatar_);
    addChild(titleLabel_);
    addChild(subtitleLabel_);
    closeBtn_->setBtnType(ZQBtnTypeShrinkMore);
    ZQUtils::setPaddingRight(this, closeBtn_, ZQViewUtils::sizeForXSize(20));
    ZQUtils::setVCenter(this, closeBtn_);
    addChild(closeBtn_, 1);
    ZQUtils::addTapForNode(closeBtn_, dispatcher(), [this](engine::Touch*, engine::Event*) {
        closePressed();
        return true;
    });
    ZQUtils::addTapForNode(this, dispatcher(), [this](engine::Touch*, engine::Event*) {
        viewTapped();
        return true;
    });
    // Starts in the plain title layout, so the avatar is hidden until a layout asks for it. This
    // has to come after the parts are created, because the layout code uses both labels and the
    // avatar without checking them.
    showMainTitleCloseBtn("");
    return true;
}

// Centres the texts between two x positions in the banner's coordinates. The labels are fitted
// first because the placement below depends on their sizes, so this must run again after a change
// of text or of the subtitle's visibility.
void ZQBannerView::layOutTexts(float left, float right) {
    titleLabel_->sizeToFit();
    subtitleLabel_->sizeToFit();
    float middle = (left + right) / 2;
    ZQUtils::setXCenter(titleLabel_, middle);
    ZQUtils::setXCenter(subtitleLabel_, middle);
    if (subtitleLabel_->isVisible()) {
        // Title and subtitle are centred as one block. With a strip 120 high, a title of 40 and a
        // subtitle of 30, the subtitle starts at (120 - 70) / 2 = 25 and the title at 55, which
        // leaves 25 above it too.
        float block = ZQUtils::getHeight(titleLabel_) + ZQUtils::getHeight(subtitleLabel_);
        ZQUtils::setY(subtitleLabel_, (ZQUtils::getHeight(this) - block) / 2);
        ZQUtils::setNodeAboveNode(subtitleLabel_, titleLabel_, 0);
    } else {
        ZQUtils::setVCenter(this, titleLabel_);
    }
}

void ZQBannerView::showMainTitleCloseBtn(const std::string& title) {
    showMainTitleSubTitleCloseBtn(title, "");
    // The subtitle is hidden after the shared layout has made it visible, and the texts are laid
    // out again because a hidden subtitle changes the title from the upper row to the vertical
    // centre.
    subtitleLabel_->setVisible(false);
    layOutTexts(0, ZQUtils::getWidth(this));
}

void ZQBannerView::showMainTitleSubTitleCloseBtn(const std::string& title, const std::string& subtitle) {
    // Clears what an earlier avatar layout may have left, since one banner can be given different
    // contents in turn. The action button is only hidden here; replaceActionBtn removes it when
    // the next one is built.
    avatar_->setVisible(false);
    if (actionBtn_) {
        actionBtn_->setVisible(false);
    }
    titleLabel_->setString(title);
    subtitleLabel_->setString(subtitle);
    subtitleLabel_->setVisible(true);
    layOutTexts(0, ZQUtils::getWidth(this));
}

void ZQBannerView::showWithAvatarAndButton(const std::string& title, const std::string& subtitle,
                                           const std::string& iconFile, const std::string& caption,
                                           const std::string& backgroundFile) {
    // Starts from the text layout, which hides the avatar and lays the texts over the full width;
    // the lines below bring the avatar back and lay the texts out again in the narrower space.
    showMainTitleSubTitleCloseBtn(title, subtitle);
    avatar_->setVisible(true);
    replaceActionBtn(iconFile, caption, backgroundFile);
    // The texts get the space between the avatar's right edge and the nearest button. The action
    // button must already be in place, as its left edge is the limit; if it could not be created,
    // the close button's edge serves instead.
    float left = ZQUtils::getMaxX(avatar_);
    float right = actionBtn_ ? ZQUtils::getX(actionBtn_) : ZQUtils::getX(closeBtn_);
    layOutTexts(left, right);
}

void ZQBannerView::replaceActionBtn(const std::string& iconFile, const std::string& caption,
                                    const std::string& backgroundFile) {
    if (actionBtn_) {
        actionBtn_->removeFromParent();
        // Cleared before the new button is created, so that a failed creation leaves null, which
        // the layout methods check for, and not a pointer to the removed button.
        actionBtn_ = nullptr;
    }
    Size size(ZQViewUtils::sizeForXSize(200), getContentSize().height * 0.7f);
    actionBtn_ = ZQIconTextBtn::createWithSprite(size, iconFile, caption, backgroundFile);
    if (!actionBtn_) {
        return;
    }
    actionBtn_->setFont(ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(26));
    actionBtn_->setAlignTextByIcon();
    // Placed from the close button's position, which initWithSize has fixed at the right edge; the
    // gap between the two equals the close button's own right padding.
    ZQUtils::setNodeToTheLeftOfNode(closeBtn_, actionBtn_, ZQViewUtils::sizeForXSize(20));
    ZQUtils::setVCenter(this, actionBtn_);
    addChild(actionBtn_, 1);
    ZQUtils::addTapForNode(actionBtn_, dispatcher(), [this](engine::Touch*, engine::Event*) {
        actionPressed();
        return true;
    });
}

void ZQBannerView::runAnimationToShowInView(engine::Scene* scene) {
    if (!scene) {
        return;
    }
    // Leaving the old parent may drop the last reference to the banner, so this one keeps it alive
    // until the scene has taken it.
    engine::RefPtr<ZQBannerView> self(this);
    // A new number marks this as a new showing, which makes a pending hide callback or a press
    // still being handled leave the banner alone.
    ++showing_;
    hiding_ = false;
    stopAllActions();
    unschedule(kCloseTimerKey);
    removeFromParent();
    float sceneHeight = ZQUtils::getHeight(scene);
    // The start position puts the banner's bottom edge on the scene's top edge, just out of sight.
    // In a scene 1334 high, a banner of 120 starts at y 1334 and slides to 1214.
    ZQUtils::setY(this, sceneHeight);
    scene->addChild(this, kBannerZOrder);
    auto* slide = slideTo(ZQUtils::getX(this), sceneHeight - ZQUtils::getHeight(this));
    slide->setTag(kSlideActionTag);
    runAction(slide);
}

void ZQBannerView::startTimerToClose() {
    // A repeated call restarts the delay, so at most one close timer is pending.
    unschedule(kCloseTimerKey);
    scheduleOnce(
        [this](float) {
            if (getParent()) {
                hide();
            }
        },
        kCloseDelay, kCloseTimerKey);
}

void ZQBannerView::hide() {
    // The timer and any current slide are stopped even when there is no parent. During a slide, in
    // or out, the new movement starts from wherever the banner has got to.
    unschedule(kCloseTimerKey);
    stopActionByTag(kSlideActionTag);
    engine::Node* parent = getParent();
    if (!parent) {
        return;
    }
    // Stays set after the banner has left its parent; the next runAnimationToShowInView clears it.
    hiding_ = true;
    uint64_t showing = showing_;
    auto* slide = engine::Sequence::create(slideTo(ZQUtils::getX(this), ZQUtils::getHeight(parent)),
                                           engine::CallFunc::create([this, showing]() {
                                               // Removes the banner only if no newer showing has
                                               // begun since this hide started.
                                               if (showing == showing_) {
                                                   removeFromParent();
                                               }
                                           }),
                                           nullptr);
    slide->setTag(kSlideActionTag);
    runAction(slide);
}

void ZQBannerView::closePressed() {
    pressed(Press::Close);
}

void ZQBannerView::actionPressed() {
    pressed(Press::Action);
}

void ZQBannerView::viewTapped() {
    pressed(Press::Tap);
}

void ZQBannerView::pressed(Press press) {
    // The delegate may take the banner off its parent during the call, so this reference keeps the
    // members readable afterwards.
    engine::RefPtr<ZQBannerView> self(this);
    uint64_t showing = showing_;
    if (delegate_) {
        switch (press) {
            case Press::Action:
                delegate_->didPressBtn(this);
                break;
            case Press::Close:
                delegate_->didPressCloseBtn(this);
                break;
            case Press::Tap:
                delegate_->didTapView(this);
                break;
        }
    }
    // If the delegate showed the banner again, the counter has moved on, say from 3 to 4, and the
    // hide is skipped so that the new showing stays up. Without a delegate the numbers match and
    // the press simply hides the banner.
    if (showing == showing_) {
        hide();
    }
}
