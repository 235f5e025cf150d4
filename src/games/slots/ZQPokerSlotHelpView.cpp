/*
 * Builds a panel from a background, one picture node and a close button, and turns pages by
 * swapping the file of that picture. The skin is read first, since its single picture decides both
 * whether arrows exist and which file showPage loads. Closing only hides the node, so the page
 * number survives until the panel is shown again.
 */
#include "games/slots/ZQPokerSlotHelpView.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include <algorithm>

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQPokerSlotHelpView* ZQPokerSlotHelpView::create(const ZQSlotSkin& skin) {
    return engine::createWith<ZQPokerSlotHelpView>([&](ZQPokerSlotHelpView* view) { return view->init(skin); });
}

bool ZQPokerSlotHelpView::init(const ZQSlotSkin& skin) {
    if (!YWNode::init()) return false;
    singlePicture_ = skin.helpPicture;
    // Set before the first picture is requested, because the background, the buttons and showPage
    // all pass this flag on.
    remotePictures_ = skin.remotePictures;
    setContentSize(engine::Size(s(898), s(448)));
    YWSprite* background =
        ZQSlotPictures::sprite("icon/poker_slot/poker_slot_help_bg.png", getContentSize(), remotePictures_);
    // Holds the placeholder only until showPage, at the end of init, puts the first real picture
    // in.
    pagePicture_ = ZQSlotPictures::sprite(YWSprite::kPlaceholderFile, getContentSize());
    if (!background || !pagePicture_) return false;
    addChild(background);
    addChild(pagePicture_);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    closeBtn_ = addButton(engine::Size(s(56), s(58)), "icon/poker_slot/poker_slot_help_close_btn.png");
    if (!closeBtn_) return false;
    // Negative padding lets the button stick out 15 units past the top and right edges of the
    // panel.
    ZQUtils::setPaddingTop(this, closeBtn_, s(-15));
    ZQUtils::setPaddingRight(this, closeBtn_, s(-15));
    ZQUtils::addTapForNode(closeBtn_, dispatcher,
                           [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    // With a single picture there is nothing to page through, so the arrows are not built and
    // their getters return null.
    if (singlePicture_.empty()) {
        nextBtn_ = addButton(engine::Size(s(32), s(118)), "icon/poker_slot/poker_slot_help_next_btn.png");
        backBtn_ = addButton(engine::Size(s(32), s(118)), "icon/poker_slot/poker_slot_help_back_btn.png");
        if (!nextBtn_ || !backBtn_) return false;
        ZQUtils::setVCenter(this, nextBtn_);
        ZQUtils::setPaddingRight(this, nextBtn_, s(-10));
        ZQUtils::setVCenter(this, backBtn_);
        ZQUtils::setX(backBtn_, s(-10));
        ZQUtils::addTapForNode(nextBtn_, dispatcher, [this](engine::Touch* touch, engine::Event* event) {
            return directionPressed(touch, event, true);
        });
        ZQUtils::addTapForNode(backBtn_, dispatcher, [this](engine::Touch* touch, engine::Event* event) {
            return directionPressed(touch, event, false);
        });
    }
    showPage();
    return true;
}

// Adds nothing and returns null when the button can't be made; init turns that into a failed
// creation.
ZQBtn* ZQPokerSlotHelpView::addButton(const engine::Size& size, const std::string& file) {
    ZQBtn* button = ZQSlotPictures::button(size, file, remotePictures_);
    if (button) addChild(button);
    return button;
}

void ZQPokerSlotHelpView::showPage() {
    if (!singlePicture_.empty()) {
        ZQSlotPictures::setPicture(pagePicture_, singlePicture_, remotePictures_);
        return;
    }
    // Page 3 loads "icon/poker_slot/poker_slot_help3.png".
    ZQSlotPictures::setPicture(pagePicture_, "icon/poker_slot/poker_slot_help" + std::to_string(pageNumber_) + ".png",
                               remotePictures_);
}

// The pages run in a ring 1 … N; a model without pages counts as one page, never page 0.
bool ZQPokerSlotHelpView::directionPressed(engine::Touch*, engine::Event*, bool forward) {
    // With three pages, forward from 3 gives 4 and wraps to 1, and back from 1 gives 0 and wraps
    // to 3. Without a game the count is 1, so both arrows stay on page 1.
    const int32_t pages = std::max<int32_t>(game_ ? game_->helpPage : 1, 1);
    pageNumber_ += forward ? 1 : -1;
    if (pageNumber_ > pages) pageNumber_ = 1;
    if (pageNumber_ < 1) pageNumber_ = pages;
    showPage();
    return true;
}

bool ZQPokerSlotHelpView::closePressed(engine::Touch*, engine::Event*) {
    setVisible(false);
    return true;
}
