/*
 * Draws a two-part on/off control from a single flag. Creation, new pictures and taps all end in
 * setState, which picks the background and moves the knob to match the flag. A tap goes through
 * toggle, which flips the flag first and then reports the new value to the delegate, if one is
 * set.
 */
#include "widgets/ZQSwitchView.h"

#include "widgets/ZQSwitchViewDelegate.h"
#include "widgets/ZQWidgetPictures.h"

#include "kit/YWSprite.h"
#include "util/ZQUtils.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

ZQSwitchView* ZQSwitchView::create(const engine::Size& size) {
    return engine::createWith<ZQSwitchView>([&](ZQSwitchView* view) { return view->initWithSize(size); });
}

bool ZQSwitchView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    background_ = ZQWidgetPictures::spriteOf(onFile_, size);
    knob_ = ZQWidgetPictures::spriteOf("icon/switch_icon.png", engine::Size(size.height, size.height));
    if (!background_ || !knob_) {
        return false;
    }
    addChild(background_);
    addChild(knob_, 1);
    ZQUtils::addTapForNode(this, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) {
                               toggle();
                               return true;
                           });
    // Comes after both sprites exist, because setState uses them without a check; it also gives
    // the knob its first position.
    setState(true);
    return true;
}

void ZQSwitchView::setImageSelected(const std::string& onFile, const std::string& offFile) {
    onFile_ = onFile;
    offFile_ = offFile;
    setState(isOn_);
}

void ZQSwitchView::setState(bool isOn) {
    isOn_ = isOn;
    background_->setImage(isOn ? onFile_ : offFile_);
    if (isOn) {
        ZQUtils::setPaddingRight(this, knob_, 0);
    } else {
        ZQUtils::setX(knob_, 0);
    }
}

void ZQSwitchView::toggle() {
    // Holds a reference for the whole call, because the delegate may remove the switch from its
    // parent while it is being told.
    engine::RefPtr<ZQSwitchView> self(this);
    setState(!isOn_);
    if (delegate_) {
        delegate_->switchViewDidChange(this, isOn_);
    }
}
