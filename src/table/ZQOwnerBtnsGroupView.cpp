/*
 * Shows two buttons side by side on a background picture and passes their taps to a delegate, one
 * call for info and one for kick. The type given at creation affects only which way up the
 * background lies. Sizes and offsets go through the same screen scale, so the proportions hold on
 * any screen.
 */
#include "table/ZQOwnerBtnsGroupView.h"

#include "table/ZQOwnerBtnsGroupViewDelegate.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

namespace {

float s(float value) {
    return ZQViewUtils::sizeForMinScale(value);
}

}  // namespace

ZQOwnerBtnsGroupView* ZQOwnerBtnsGroupView::create(ZQOwnerBtnsGroupViewType type) {
    return engine::createWith<ZQOwnerBtnsGroupView>(
        [&](ZQOwnerBtnsGroupView* view) { return view->initWithType(type); });
}

bool ZQOwnerBtnsGroupView::initWithType(ZQOwnerBtnsGroupViewType type) {
    if (!YWNode::init()) {
        return false;
    }
    type_ = type;
    setContentSize(engine::Size(s(255), s(111)));
    bgView_ = ZQWidgetPictures::spriteOf("icon/two_circle_btns_bg.png", getContentSize());
    infoBtn_ = makeButton("Hồ Sơ", "icon/yellow_btn.png");
    kickBtn_ = makeButton("Mời Ra", "icon/green_btn.png");
    if (!bgView_ || !infoBtn_ || !kickBtn_) {
        return false;
    }
    // Turned about its middle, so that the picture still lies under the buttons.
    bgView_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Only the picture is turned; the info button stays at the left and the kick button at the
    // right for every type.
    if (type_ != ZQOwnerBtnsGroupViewTypeNormal) {
        bgView_->setRotation(180);
    }
    // Added before the buttons, so that it is drawn beneath them.
    addChild(bgView_);
    ZQUtils::setPosition(infoBtn_, s(26), s(34));
    addChild(infoBtn_);
    // Before scaling, two buttons of 96 with 26 at each side leave 255 - 52 - 192 = 11 between
    // them.
    ZQUtils::setY(kickBtn_, s(34));
    ZQUtils::setPaddingRight(this, kickBtn_, s(26));
    addChild(kickBtn_);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    ZQUtils::addTapForNode(infoBtn_, dispatcher, [this](engine::Touch*, engine::Event*) {
        // Looked up at the time of the tap, so the delegate may be set after creation or be null.
        if (delegate_) {
            delegate_->didTapInfo(this);
        }
        return true;
    });
    ZQUtils::addTapForNode(kickBtn_, dispatcher, [this](engine::Touch*, engine::Event*) {
        if (delegate_) {
            delegate_->didTapKick(this);
        }
        return true;
    });
    return true;
}

ZQBtn* ZQOwnerBtnsGroupView::makeButton(const char* text, const char* picture) {
    ZQBtn* button = ZQBtn::createWithSprite(engine::Size(s(96), s(49)), text, picture);
    // A failed button is returned as null, and initWithType then gives up on the whole view.
    if (button) {
        button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(24));
        ZQUtils::enableLblShadow(button->getLabel());
    }
    return button;
}
