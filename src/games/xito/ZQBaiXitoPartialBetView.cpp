/*
 * Builds the raise panel in code and turns a tap on one of its options into a raise request. init
 * lays out the background, the column and a close area, then each addRow puts a button into
 * buttons_ under its option, the index by which the other methods find it. The table writes
 * amounts through setBetString; a tap runs raise, which sends the bet through the game object and
 * leaves raiseAnswered to stop the animation and hide the panel. Hiding only clears the visible
 * flag, so the panel and its buttons stay for the next use.
 */
#include "games/xito/ZQBaiXitoPartialBetView.h"

#include "games/xito/ZQBaiXiToGame.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Ref.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

namespace {

// Every length on the smaller ratio: on the width ratio a wide screen would put the last row under
// the table's move buttons, which lie above the panel and would take its taps.
float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

ZQBaiXitoPartialBetView* ZQBaiXitoPartialBetView::create(ZQBaiXiToGame* game, ZQRoom* room,
                                                         const engine::Size& size) {
    return engine::createInitialised<ZQBaiXitoPartialBetView>(game, room, size);
}

const char* ZQBaiXitoPartialBetView::betTypeOf(Option option) {
    // The order must match Option, because the enum value is the index: Half is 2 and gives
    // "bet_half". A value outside the table gives an empty string instead of reading past its end.
    static const char* const types[kOptionCount] = {"bet_all", "bet_double", "bet_half", "bet_quarter", "bet_one"};
    return option >= 0 && option < kOptionCount ? types[option] : "";
}

bool ZQBaiXitoPartialBetView::init(ZQBaiXiToGame* game, ZQRoom* room, const engine::Size& size) {
    if (!ZQPartialView::init()) return false;
    game_ = game;
    room_ = room;
    setContentSize(size);
    background_ = ZQWidgetPictures::spriteOf("icon/settings_bg.png", engine::Size(s(373), s(547)));
    optionColumn_ = YWNode::create();
    closeArea_ = YWNode::create();
    if (!background_ || !optionColumn_ || !closeArea_) return false;
    ZQUtils::setPaddingRight(this, background_, s(10));
    ZQUtils::setPaddingTop(this, background_, 0);
    addChild(background_);
    ZQUtils::enableSwallowTouches(background_, dispatcher());
    optionColumn_->setContentSize(engine::Size(s(370), s(400)));
    ZQUtils::setPaddingRight(this, optionColumn_, 0);
    ZQUtils::setPaddingTop(this, optionColumn_, s(21));
    addChild(optionColumn_);
    addRow(All, "TỐ TẤT CẢ");
    addRow(Double, "X2");
    addRow(Half, "1/2");
    addRow(Quarter, "1/4");
    addRow(One, "TỐ");
    // addRow returns nothing; a row that could not be built leaves its entry null, and that turns
    // into a failed init here. After this loop the other methods use the buttons without a null
    // check.
    for (ZQBtn* button : buttons_) {
        if (!button) return false;
    }
    closeArea_->setContentSize(engine::Size(size.width - s(370), size.height));
    addChild(closeArea_);
    ZQUtils::addTapForNodeInScrollView(
        closeArea_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    return true;
}

void ZQBaiXitoPartialBetView::addRow(Option option, const char* caption) {
    YWNode* row = YWNode::create();
    YWLabel* label = YWLabel::createWithTTF(caption, "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(26));
    ZQBtn* button = ZQBtn::createWithSprite(engine::Size(s(152), s(56)), "0", "icon/green_btn.png");
    if (!row || !label || !button) return;
    // At a ratio of 1 the row tops lie 20, 110, 200, 290 and 380 below the column's top, so the
    // last row ends at 470 in a column 400 high.
    row->setContentSize(engine::Size(s(370), s(90)));
    // Rows run down from 20 below the column's top, past its bottom.
    ZQUtils::setPaddingTop(optionColumn_, row, s(20) + s(90) * option);
    optionColumn_->addChild(row);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->sizeToFit();
    ZQUtils::setX(label, s(30));
    ZQUtils::setVCenter(row, label);
    row->addChild(label);
    button->setName(betTypeOf(option));
    button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    ZQUtils::enableLblShadow(button->getLabel());
    ZQUtils::setVCenter(row, button);
    ZQUtils::setPaddingRight(row, button, s(40));
    row->addChild(button);
    ZQUtils::addTapForNode(button, dispatcher(), [this, option](engine::Touch*, engine::Event*) { return raise(option); });
    buttons_[option] = button;
}

void ZQBaiXitoPartialBetView::setBetString(const std::string& betType, const std::string& text) {
    for (int option = 0; option < kOptionCount; ++option) {
        if (betType != betTypeOf(static_cast<Option>(option))) continue;
        buttons_[option]->setVisible(!text.empty());
        buttons_[option]->setText(text);
    }
}

bool ZQBaiXitoPartialBetView::raise(Option option) {
    // Without a room nothing is sent and no answer would end the wait.
    if (!game_ || !room_) return true;
    // The callback's copy of this reference keeps the panel alive until the answer has been
    // handled, even if the table drops it in the meantime.
    engine::RefPtr<ZQBaiXitoPartialBetView> self(this);
    game_->betTurn(betTypeOf(option), room_, this, [self, option](ZQJsonResponse*) { self->raiseAnswered(option); });
    // Only the tapped option waits; the others stay usable and the server answers each raise.
    buttons_[option]->runLoadingAnimation();
    return true;
}

// Whatever the answer: the game object shows an error, the next session shows the raise.
void ZQBaiXitoPartialBetView::raiseAnswered(Option option) {
    buttons_[option]->endLoadingAnimation();
    setVisible(false);
}

bool ZQBaiXitoPartialBetView::closePressed(engine::Touch* touch, engine::Event*) {
    // The touch arrives in world coordinates while the column's rectangle is in the panel's own,
    // hence the conversion. A touch inside the column returns false and leaves the panel open; a
    // null touch closes it.
    if (touch && ZQUtils::getRect(optionColumn_).containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    setVisible(false);
    return true;
}
