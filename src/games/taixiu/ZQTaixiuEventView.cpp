/*
 * Builds a panel with a title and two tabs, each with its own streak list. init creates both lists
 * but adds neither to the panel; onEnter adds the one that shownTab_ names, and a tap on the other
 * tab swaps them through showList. Button pictures, visible list and shownTab_ change together in
 * the two press handlers, and a tap on the tab already shown changes nothing.
 */
#include "games/taixiu/ZQTaixiuEventView.h"

#include "games/taixiu/ZQTaixiuWinStreakView.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kSelectedFile = "icon/selected_purple_btn.png";
constexpr const char* kPlainFile = "icon/purple_btn.png";

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQTaixiuEventView* ZQTaixiuEventView::create() { return engine::createInitialised<ZQTaixiuEventView>(); }

ZQTaixiuEventView::~ZQTaixiuEventView() {
    if (winList_) winList_->release();
    if (loseList_) loseList_->release();
}

bool ZQTaixiuEventView::init() {
    if (!ZQModalView::initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    YWNode* content = getContentNode();
    titleLbl_ = ZQSicboLabels::title("SỰ KIỆN");
    winList_ = ZQTaixiuWinStreakView::create(true);
    loseList_ = ZQTaixiuWinStreakView::create(false);
    if (!titleLbl_ || !winList_ || !loseList_) return false;
    // The panel contains at most one of the lists at a time, so the view holds its own reference
    // to both; a list taken out could otherwise lose its last owner.
    winList_->retain();
    loseList_->retain();
    titleLbl_->sizeToFit();
    content->addChild(titleLbl_);
    ZQUtils::setHCenter(content, titleLbl_);
    ZQUtils::setPaddingTop(content, titleLbl_, y(20));
    // The pictures given here must agree with the initial shownTab_ of 0, since they stay until a
    // tab is pressed.
    winBtn_ = addTab("THẮNG LIÊN TIẾP", kSelectedFile);
    loseBtn_ = addTab("THUA LIÊN TIẾP", kPlainFile);
    if (!winBtn_ || !loseBtn_) return false;
    // The losing tab is placed first because the winning tab takes its position from it. It starts
    // 30 right of the centre and the gap is 60, so the two stand evenly: unscaled, they cover -350
    // to -30 and 30 to 350 from the centre.
    ZQUtils::setNodeUnderNode(titleLbl_, loseBtn_, y(15));
    ZQUtils::setX(loseBtn_, content->getContentSize().width / 2 + x(30));
    ZQUtils::setNodeToTheLeftOfNode(loseBtn_, winBtn_, x(60));
    ZQUtils::setVCenterSameWithNode(loseBtn_, winBtn_);
    ZQUtils::addTapForNode(winBtn_, engine::Director::getInstance()->getEventDispatcher(), [this](engine::Touch*, engine::Event*) { return winStreakPressed(); });
    ZQUtils::addTapForNode(loseBtn_, engine::Director::getInstance()->getEventDispatcher(), [this](engine::Touch*, engine::Event*) { return loseStreakPressed(); });
    // The lists are positioned before they have a parent, because onEnter and showList add them
    // without placing them.
    for (ZQTaixiuWinStreakView* list : {winList_, loseList_}) {
        ZQUtils::setHCenter(content, list);
        ZQUtils::setY(list, 0);
    }
    return true;
}

ZQBtn* ZQTaixiuEventView::addTab(const std::string& text, const std::string& picture) {
    ZQBtn* button = ZQBtn::createWithSprite(engine::Size(x(320), y(56)), text, picture);
    if (!button) return nullptr;
    button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    button->setBtnType(ZQBtnTypeNoAnimation);
    getContentNode()->addChild(button);
    return button;
}

// The shown tab's list joins the panel the first time it comes on screen.
void ZQTaixiuEventView::onEnter() {
    ZQTaixiuWinStreakView* shown = shownTab_ == 0 ? winList_ : loseList_;
    // The view can enter more than once, and the list may then already be in the panel.
    if (!shown->getParent()) getContentNode()->addChild(shown);
    ZQModalView::onEnter();
}

// The list taken away keeps its timers and its rows, so that it works again when its tab comes back.
void ZQTaixiuEventView::showList(ZQTaixiuWinStreakView* shown, ZQTaixiuWinStreakView* hidden) {
    if (hidden->getParent()) hidden->removeFromParentAndCleanup(false);
    if (!shown->getParent()) getContentNode()->addChild(shown);
}

bool ZQTaixiuEventView::winStreakPressed() {
    if (shownTab_ == 0) return true;
    setBtnSelected(winBtn_);
    setBtnNotSelected(loseBtn_);
    showList(winList_, loseList_);
    shownTab_ = 0;
    return true;
}

bool ZQTaixiuEventView::loseStreakPressed() {
    if (shownTab_ == 1) return true;
    setBtnSelected(loseBtn_);
    setBtnNotSelected(winBtn_);
    showList(loseList_, winList_);
    shownTab_ = 1;
    return true;
}

void ZQTaixiuEventView::setBtnSelected(ZQBtn* button) { button->setBackgroundSpriteImage(kSelectedFile); }

void ZQTaixiuEventView::setBtnNotSelected(ZQBtn* button) { button->setBackgroundSpriteImage(kPlainFile); }
