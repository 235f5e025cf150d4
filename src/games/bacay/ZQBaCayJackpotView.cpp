/*
 * Builds a panel with a title and two tabs and swaps the page under them. Both pages are made and
 * placed once, in initWithGame; after that a tap adds one page to the content node, takes the
 * other off and changes the tabs' pictures. selectedTab_ tells which page is on the panel and has
 * to change together with them.
 */
#include "games/bacay/ZQBaCayJackpotView.h"

#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayJackpotListView.h"
#include "games/bacay/ZQJackpotHelpView.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr const char* kTabFile = "icon/purple_btn.png";
constexpr const char* kSelectedTabFile = "icon/selected_purple_btn.png";

}  // namespace

ZQBaCayJackpotView* ZQBaCayJackpotView::create(const engine::Size& size, ZQBaCayGame* game) {
    return engine::createWith<ZQBaCayJackpotView>(
        [&](ZQBaCayJackpotView* view) { return view->initWithGame(size, game); });
}

// Defined here, where both page types are complete: the RefPtr members release them, and the
// header only declares them forward.
ZQBaCayJackpotView::~ZQBaCayJackpotView() = default;

bool ZQBaCayJackpotView::initWithGame(const engine::Size& size, ZQBaCayGame* game) {
    if (!game || !initWithSize(size)) return false;
    game_ = game;
    YWNode* content = getContentNode();
    YWLabel* title = YWLabel::createWithBMFont("HŨ " + game->getSuperShortName().asString(), "fonts/titlefont.fnt");
    if (!title) return false;
    title->sizeToFit();
    ZQUtils::setHCenter(content, title);
    ZQUtils::setPaddingTop(content, title, v(20));
    content->addChild(title);

    winnersBtn_ = addTab("TOP");
    rulesBtn_ = addTab("Quy định chung");
    if (!winnersBtn_ || !rulesBtn_) return false;
    ZQUtils::enableLblShadow(rulesBtn_->getLabel());
    // The tabs need their places before the pages are made, since the y of the rules tab becomes
    // the height of the winners list.
    ZQUtils::setNodeUnderNode(title, winnersBtn_, v(15));
    ZQUtils::setNodeUnderNode(title, rulesBtn_, v(15));
    ZQUtils::setX(winnersBtn_, h(270));
    ZQUtils::setPaddingRight(content, rulesBtn_, h(270));
    ZQUtils::addTapForNode(winnersBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return leaderboardPressed(touch, event); });
    ZQUtils::addTapForNode(rulesBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return rulePressed(touch, event); });

    rulesPage_ = ZQJackpotHelpView::create(game->getGameCode().asString());
    // The winners fill the panel under the tabs.
    winnersList_ = ZQBaCayJackpotListView::create(game, ZQUtils::getY(rulesBtn_));
    if (!rulesPage_ || !winnersList_) return false;
    // Both pages are placed before they have a parent, in the content node's coordinates; later
    // taps don't place them again.
    ZQUtils::setHCenter(content, rulesPage_.get());
    ZQUtils::setNodeUnderNode(rulesBtn_, rulesPage_.get(), 0);
    ZQUtils::setHCenter(content, winnersList_.get());
    ZQUtils::setNodeUnderNode(rulesBtn_, winnersList_.get(), 0);

    selectedTab_ = ZQBaCayJackpotViewTabWinners;
    setBtnSelected(winnersBtn_);
    setBtnNotSelected(rulesBtn_);
    // The rules page starts hidden and without a parent; the first tap on its tab adds it.
    rulesPage_->setVisible(false);
    content->addChild(winnersList_.get());
    return true;
}

ZQBtn* ZQBaCayJackpotView::addTab(const char* caption) {
    // The selected picture is just a start: initWithGame sets the background of both tabs again.
    ZQBtn* tab = ZQBtn::createWithSprite(engine::Size(h(212), h(56)), caption, kSelectedTabFile);
    if (!tab) return nullptr;
    tab->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    // "Quy định chung" is wider than the tab: the caption narrows to it, about its middle.
    ZQUtils::shrinkToWidth(tab->getLabel(), tab->getContentSize().width - h(16));
    tab->setBtnType(ZQBtnTypeNoAnimation);
    getContentNode()->addChild(tab);
    return tab;
}

bool ZQBaCayJackpotView::leaderboardPressed(engine::Touch*, engine::Event*) {
    // A second tap on the open tab must stop here, as the list already has a parent and can't be
    // added again.
    if (selectedTab_ == ZQBaCayJackpotViewTabWinners) return true;
    setBtnSelected(winnersBtn_);
    setBtnNotSelected(rulesBtn_);
    getContentNode()->addChild(winnersList_.get());
    // Leaving the parent gives up its reference; the RefPtr member keeps the page alive, and false
    // leaves out the cleanup so that it can come back as it was.
    rulesPage_->removeFromParentAndCleanup(false);
    rulesPage_->setVisible(false);
    selectedTab_ = ZQBaCayJackpotViewTabWinners;
    return true;
}

bool ZQBaCayJackpotView::rulePressed(engine::Touch*, engine::Event*) {
    if (selectedTab_ == ZQBaCayJackpotViewTabRules) return true;
    setBtnNotSelected(winnersBtn_);
    setBtnSelected(rulesBtn_);
    getContentNode()->addChild(rulesPage_.get());
    rulesPage_->setVisible(true);
    // The list is taken off rather than hidden, so putting it back brings it on screen anew, which
    // makes it ask for the first page.
    winnersList_->removeFromParentAndCleanup(false);
    selectedTab_ = ZQBaCayJackpotViewTabRules;
    return true;
}

void ZQBaCayJackpotView::setBtnSelected(ZQBtn* button) { button->setBackgroundSpriteImage(kSelectedTabFile); }

void ZQBaCayJackpotView::setBtnNotSelected(ZQBtn* button) { button->setBackgroundSpriteImage(kTabFile); }
