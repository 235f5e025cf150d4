/*
 * Builds the chooser from top to bottom and reports taps on its cards. createView runs
 * initWithCards, which strips the modal base of its panel and close button, then places the title,
 * the countdown and the card buttons, each positioned from the one above. The remaining seconds
 * come in through updateTimeUntilsStartGameLbl. A tap ends in cardPressed, which hands the
 * zero-based card index to the delegate and leaves the view as it is.
 */
#include "games/xito/XitoSelectOpenCardView.h"

#include "games/xito/XitoSelectOpenCardViewDelegate.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }
float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

std::string pictureOf(ZQCard* card) { return "icon/game/" + card->getSuit() + "_" + card->getValue() + ".png"; }

}  // namespace

XitoSelectOpenCardView* XitoSelectOpenCardView::createView(const engine::Size& size, const engine::Value& title,
                                                           const engine::Vector<ZQCard*>& cards) {
    return engine::createWith<XitoSelectOpenCardView>(
        [&](XitoSelectOpenCardView* view) { return view->initWithCards(size, title, cards); });
}

bool XitoSelectOpenCardView::initWithCards(const engine::Size& size, const engine::Value& title,
                                           const engine::Vector<ZQCard*>& cards) {
    // The base has to be set up first: the panel, the close button and the content node used below
    // belong to it.
    if (!initWithSize(size)) return false;
    title_ = title;
    cards_ = cards;
    getPanelBackground()->setVisible(false);
    getCloseBtn()->setVisible(false);
    YWNode* content = getContentNode();
    content->setContentSize(size);
    content->setBackgroundColor(engine::Color4B(0, 0, 0, 25));
    ZQUtils::setHCenter(this, content);
    ZQUtils::setVCenter(this, content);

    // A title that is not a string shows as an empty label, while title_ keeps the value given.
    const std::string titleText = title.getType() == engine::Value::Type::STRING ? title.asString() : "";
    titleLbl_ = YWLabel::createWithTTF(titleText, "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(40));
    countdownLbl_ = ZQTimeUntilsStartGameLbl::create("%ds");
    // Later code, updateTimeUntilsStartGameLbl included, uses these labels without a check, so the
    // view must not come up without them.
    if (!titleLbl_ || !countdownLbl_) return false;
    titleLbl_->setBackgroundImage("icon/semi_black_bg.png");
    titleLbl_->setMaxLineWidth(h(900));
    titleLbl_->setContentSize(engine::Size(h(1015), h(90)));
    titleLbl_->setCenterAlignment();
    ZQUtils::setPaddingTop(content, titleLbl_, v(30));
    ZQUtils::setHCenter(content, titleLbl_);
    content->addChild(titleLbl_);
    countdownLbl_->setTransparentBg(true);
    ZQUtils::setNodeUnderNode(titleLbl_, countdownLbl_, v(10));
    ZQUtils::setHCenter(content, countdownLbl_);
    content->addChild(countdownLbl_);
    // Comes last because the buttons need the content's width and the countdown's final position.
    addCardButtons();
    return true;
}

void XitoSelectOpenCardView::addCardButtons() {
    YWNode* content = getContentNode();
    // Both sides use the same scale, so the card keeps its proportions on any screen shape.
    const engine::Size cardSize(s(110), s(148));
    const float centre = ZQUtils::getWidth(content) / 2;
    // Left edges that centre the middle card and leave equal gaps. With a centre of 500, a width
    // of 110 and a gap of 50 they are 285, 445 and 605.
    const float xs[kShownCards] = {centre - 1.5f * cardSize.width - h(50), centre - cardSize.width / 2,
                                   centre + cardSize.width / 2 + h(50)};
    // Cards after the third are ignored; with fewer cards the places on the right stay empty.
    const int count = std::min<int>(kShownCards, static_cast<int>(cards_.size()));
    for (int i = 0; i < count; ++i) {
        ZQCard* card = cards_.at(i);
        // The first card is loaded through the picture cache, the others from the packaged file.
        ZQBtn* button = i == 0 ? ZQBtn::createWithUrlSprite(cardSize, "", pictureOf(card))
                               : ZQBtn::createWithSprite(cardSize, "", pictureOf(card));
        // A skipped button makes cardBtns_ shorter, so a position in that list need not equal the
        // card index; the button's name and tap handler use i.
        if (!button) continue;
        button->setName("card-" + std::to_string(i + 1));
        if (button->getBackground() && i > 0) button->getBackground()->setName(pictureOf(card));
        button->setBtnType(ZQBtnTypeShrink);
        ZQUtils::setX(button, xs[i]);
        ZQUtils::setNodeUnderNode(countdownLbl_, button, v(40));
        content->addChild(button);
        ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                               [this, i](engine::Touch*, engine::Event*) { return cardPressed(i); });
        cardBtns_.push_back(button);
    }
}

void XitoSelectOpenCardView::updateTimeUntilsStartGameLbl(float seconds) { countdownLbl_->updateTime(seconds); }

bool XitoSelectOpenCardView::cardPressed(int index) {
    // Every tap is passed on: the view neither remembers a choice nor blocks a second one.
    if (delegate_) delegate_->didSelectCard(index);
    return true;
}

bool XitoSelectOpenCardView::cardSprite1Pressed(engine::Touch*, engine::Event*) { return cardPressed(0); }
bool XitoSelectOpenCardView::cardSprite2Pressed(engine::Touch*, engine::Event*) { return cardPressed(1); }
bool XitoSelectOpenCardView::cardSprite3Pressed(engine::Touch*, engine::Event*) { return cardPressed(2); }
