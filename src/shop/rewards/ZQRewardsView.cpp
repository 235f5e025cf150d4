/*
 * Fills a horizontal strip with prize bands and rebuilds it when the tab or the data changes.
 * onEnter registers for notices and asks for the list; the answer reaches
 * playerManagerRewardListDidChange, which stores it and calls reloadData. A tab switch rebuilds
 * from the stored list with no new request. The views in rewardViews_ carry a reference of this
 * class's own, which clearRewardViews gives back before a rebuild and on destruction.
 */
#include "shop/rewards/ZQRewardsView.h"

#include "shop/ZQShopViews.h"
#include "shop/rewards/ZQRewardView.h"

#include "kit/YWLabel.h"
#include "model/ZQGame.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQReward.h"
#include "model/ZQTotalRewards.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using engine::Size;

namespace {

float x(float design) { return ZQViewUtils::sizeForXSize(design); }
float y(float design) { return ZQViewUtils::sizeForYSize(design); }

std::string withName(const std::string& before, const std::string& name, const std::string& after) {
    return before + name + after;
}

}  // namespace

ZQRewardsView* ZQRewardsView::create(const Size& size, ZQGame* game) {
    return engine::createInitialised<ZQRewardsView>(size, game);
}

bool ZQRewardsView::init(const Size& size, ZQGame* game) {
    if (!game || !initWithSize(size)) return false;
    // The game and the tab are set before any label is created, because the title and subtitle
    // texts are made from them.
    setGame(game);
    selectedTab_ = 0;
    YWNode* content = getContentNode();
    titleLabel_ = ZQShopViews::createLabel(titleFromState(), ZQShopViews::kBoldCondFont, 50);
    subtitleLabel_ = ZQShopViews::createLabel(subtitleFromState(), ZQShopViews::kRegularFont, 26);
    const Size tabSize(x(176), y(50));
    totalGainBtn_ = ZQShopViews::createButton(tabSize, "TOP tiền thắng", kTabFile, 26, ZQBtnTypeNoAnimation, nullptr);
    biggestWinBtn_ = ZQShopViews::createButton(tabSize, "TOP Big Win", kTabFile, 26, ZQBtnTypeNoAnimation, nullptr);
    // The strip stays on the panel so that every band can be scrolled into view.
    const Size stripSize(content->getContentSize().width, y(250));
    prizeStrip_ = engine::ScrollView::create(stripSize);
    YWLabel* tip = ZQShopViews::createLabel(tipFromState(), ZQShopViews::kRegularFont, 20);
    if (!titleLabel_ || !subtitleLabel_ || !totalGainBtn_ || !biggestWinBtn_ || !prizeStrip_ || !tip) return false;
    content->addChild(titleLabel_);
    content->addChild(subtitleLabel_);
    placeTexts();

    // The first tab is marked by hand, since selectTab(0) returns early while selectedTab_ is
    // already 0.
    totalGainBtn_->setBackgroundSpriteImage(kSelectedTabFile);
    ZQUtils::setX(totalGainBtn_, x(386));
    ZQUtils::setPaddingTop(content, totalGainBtn_, y(138));
    ZQUtils::setNodeToTheRightOfNode(totalGainBtn_, biggestWinBtn_, x(12));
    ZQUtils::setPaddingTop(content, biggestWinBtn_, y(138));
    content->addChild(totalGainBtn_);
    content->addChild(biggestWinBtn_);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    ZQUtils::addTapForNode(totalGainBtn_, dispatcher,
                           [this](engine::Touch* t, engine::Event* e) { return totalGainPressed(t, e); });
    ZQUtils::addTapForNode(biggestWinBtn_, dispatcher,
                           [this](engine::Touch* t, engine::Event* e) { return biggestWinPressed(t, e); });

    prizeStrip_->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    prizeStrip_->setContentSize(stripSize);
    prizeStrip_->setAnchorPoint(engine::Vec2::ZERO);
    ZQUtils::setX(prizeStrip_, 0);
    ZQUtils::setNodeUnderNode(biggestWinBtn_, prizeStrip_, y(50));
    content->addChild(prizeStrip_);

    ZQUtils::setHCenter(content, tip);
    ZQUtils::setNodeUnderNode(prizeStrip_, tip, y(10));
    content->addChild(tip);
    return true;
}

// The strip's container doesn't own the extra reference taken in reloadData, so it must be
// released here or the views would leak.
ZQRewardsView::~ZQRewardsView() { clearRewardViews(); }

std::string ZQRewardsView::titleFromState() const {
    const std::string name = game_ ? game_->getSuperShortName().asString() : std::string();
    return selectedTab_ == 0 ? withName("PHẦN THƯỞNG TOP TUẦN ", name, "")
                             : withName("PHẦN THƯỞNG TOP BIG WIN TUẦN ", name, "");
}

std::string ZQRewardsView::subtitleFromState() const {
    const std::string name = game_ ? game_->getSuperShortName().asString() : std::string();
    return selectedTab_ == 0
               ? withName("Các cao thủ ", name, " có Top tiền thắng cao nhất trong tuần sẽ nhận các phần thưởng*")
               : withName("Các cao thủ ", name, " có Top big win cao nhất trong tuần sẽ nhận các phần thưởng*");
}

std::string ZQRewardsView::tipFromState() {
    return "*Quà Top sẽ được gửi trực tiếp đến người nhận qua Hộp Thư ở Sảnh Chờ khi tuần kết thúc";
}

void ZQRewardsView::placeTexts() {
    // Centred on the panel's own width and, for the title, on the height of its close button.
    YWNode* content = getContentNode();
    // The panel's centre, moved into the content node's coordinates, in which the labels are
    // placed.
    const float modalCentre = getContentSize().width / 2 - ZQUtils::getX(content);
    // The texts come first, because the steps below measure the labels. placeTexts therefore has
    // to run again whenever the tab changes.
    ZQShopViews::setLabelText(titleLabel_, titleFromState());
    ZQShopViews::setLabelText(subtitleLabel_, subtitleFromState());
    // Both stay on the panel and clear of the close button on either side; the title keeps below
    // the panel's top edge.
    const float margin = x(20);
    float room = ZQUtils::getWidth(content) - 2 * margin;
    if (ZQBtn* close = getCloseBtn()) {
        ZQUtils::setYCenter(titleLabel_, ZQUtils::getYCenter(close) - ZQUtils::getY(content));
        const float closeLeft = ZQUtils::getX(close) - ZQUtils::getX(content);
        // A centred text grows equally to both sides, so its width is twice the free distance from
        // the centre to the close button. With the centre at 500, the button's left edge at 940
        // and a margin of 20, that is 2 * (940 - 20 - 500) = 840, which wins over the 960 that a
        // content width of 1000 would allow.
        room = std::min(room, 2 * (closeLeft - margin - modalCentre));
    }
    ZQShopViews::shrinkToWidth(titleLabel_, room);
    ZQShopViews::shrinkToWidth(subtitleLabel_, room);
    const float titleTop = ZQUtils::getHeight(content) - y(10);
    // Centring on the close button can push a tall title over the edge. With titleTop at 590 and a
    // title 60 high, its y becomes 530.
    if (ZQUtils::getMaxY(titleLabel_) > titleTop) ZQUtils::setY(titleLabel_, titleTop - ZQUtils::getHeight(titleLabel_));
    // Centring waits until the labels have their final widths, and the subtitle is hung last
    // because it follows the title's final height.
    ZQUtils::setXCenter(titleLabel_, modalCentre);
    ZQUtils::setXCenter(subtitleLabel_, modalCentre);
    ZQUtils::setNodeUnderNode(titleLabel_, subtitleLabel_, 0);
}

void ZQRewardsView::selectTab(int tab) {
    if (tab == selectedTab_) return;
    // selectedTab_ changes before the calls below, since placeTexts and reloadData both read it.
    selectedTab_ = tab;
    placeTexts();
    totalGainBtn_->setBackgroundSpriteImage(tab == 0 ? kSelectedTabFile : kTabFile);
    biggestWinBtn_->setBackgroundSpriteImage(tab == 1 ? kSelectedTabFile : kTabFile);
    reloadData();
}

bool ZQRewardsView::totalGainPressed(engine::Touch*, engine::Event*) {
    selectTab(0);
    return true;
}

bool ZQRewardsView::biggestWinPressed(engine::Touch*, engine::Event*) {
    selectTab(1);
    return true;
}

// Undoes what reloadData did for each view: it leaves its parent first, while the reference held
// here still keeps it alive, and is then released. Emptying the vector leaves no pointers to views
// that may be gone.
void ZQRewardsView::clearRewardViews() {
    for (ZQRewardView* view : rewardViews_) {
        view->removeFromParent();
        view->release();
    }
    rewardViews_.clear();
}

void ZQRewardsView::reloadData() {
    clearRewardViews();
    // Before the first answer there is no list, so switching tabs leaves an empty strip.
    if (!totalRewards_) return;
    const engine::Vector<ZQReward*>& bands =
        selectedTab_ == 0 ? totalRewards_->totalGainRewards : totalRewards_->biggestWinRewards;
    const Size bandSize(x(205), y(250));
    // Ignoring screen scale, bands start at 55, 260, 465 and so on in steps of 205. Three bands
    // end at 670, which becomes the scrollable width.
    float position = x(55);
    for (ZQReward* band : bands) {
        ZQRewardView* view = ZQRewardView::create(bandSize, band);
        // A band whose view can't be made leaves no gap, because position moves on only after a
        // view has been placed.
        if (!view) continue;
        // This reference belongs to rewardViews_ and is paired with the release in
        // clearRewardViews.
        view->retain();
        ZQUtils::setPosition(view, position, 0);
        prizeStrip_->getContainer()->addChild(view);
        rewardViews_.push_back(view);
        position += bandSize.width;
    }
    prizeStrip_->setContentSize(Size(position, y(250)));
}

void ZQRewardsView::onEnter() {
    ZQModalView::onEnter();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    // Registered before the request, so that an answer is heard however soon it comes.
    players->addObserver(this);
    players->fetchWeeklyRewardList(game_.get());
}

// Ends the notices while the panel is off screen; onEnter registers and asks again on return.
void ZQRewardsView::onExit() {
    ZQModalView::onExit();
    ZQPlayerManager::forgetObserver(this);
}

void ZQRewardsView::playerManagerRewardListDidChange(ZQGame* game, ZQTotalRewards* totalRewards) {
    if (!game || !game_ || !totalRewards) return;
    // The same game code in another currency counts as another game. An ignored answer leaves the
    // bands on show untouched.
    if (!(game->getGameCode() == game_->getGameCode()) || game->getCurrencyType() != game_->getCurrencyType()) return;
    // Stored first, as reloadData reads the bands from totalRewards_.
    setTotalRewards(totalRewards);
    reloadData();
}
