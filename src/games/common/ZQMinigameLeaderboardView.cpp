/*
 * Runs a modal panel with three tabs, each with a record list of its own. init builds the title,
 * the tab buttons and the lists but puts no list on the panel; onEnter adds the selected one. A
 * tap goes through the tab's handler to select, which swaps the lists and the button pictures. A
 * Tab value is the index into tabBtns_, lists_ and the local tables of addTabs, so their orders
 * must agree.
 */
#include "games/common/ZQMinigameLeaderboardView.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "games/common/ZQMinigameDailyLeaderboardView.h"
#include "games/common/ZQMinigameJackpotRecordView.h"
#include "games/common/ZQMinigamePersonalRecordView.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "model/ZQMinigame.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

namespace {

constexpr const char* kSelectedFile = "icon/selected_purple_btn.png";
constexpr const char* kNotSelectedFile = "icon/purple_btn.png";

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQMinigameLeaderboardView* ZQMinigameLeaderboardView::create(ZQMinigame* minigame) {
    return engine::createInitialised<ZQMinigameLeaderboardView>(minigame);
}

ZQMinigameLeaderboardView* ZQMinigameLeaderboardView::open(ZQMinigame* minigame) {
    ZQMinigameLeaderboardView* panel = create(minigame);
    if (panel) panel->display();
    return panel;
}

ZQMinigameLeaderboardView::~ZQMinigameLeaderboardView() {
    for (ZQMinigameRecordListView* list : lists_) {
        if (list) list->release();
    }
}

bool ZQMinigameLeaderboardView::init(ZQMinigame* minigame) {
    if (!initWithSize(ZQViewUtils::getScreenSize())) return false;
    minigame_ = minigame;
    YWNode* content = getContentNode();
    titleLbl_ = ZQSicboLabels::title("BẢNG XẾP HẠNG");
    if (!titleLbl_) return false;
    content->addChild(titleLbl_);
    ZQUtils::setHCenter(content, titleLbl_);
    ZQUtils::setPaddingTop(content, titleLbl_, y(20));
    // Needs the title in place, since the middle button is positioned under it.
    if (!addTabs()) return false;
    lists_ = {ZQMinigameDailyLeaderboardView::create(minigame), ZQMinigameJackpotRecordView::create(minigame),
              ZQMinigamePersonalRecordView::create(minigame)};
    for (ZQMinigameRecordListView* list : lists_) {
        if (!list) return false;
        // A list that is not on the panel has no parent holding a reference to it. This retain
        // keeps it alive between tab changes, and the destructor releases it.
        list->retain();
        // The list is not yet a child of the content, so its place is worked out from the two
        // widths: a content 1099 wide and a list 979 wide give an x of 60.
        ZQUtils::setX(list, (ZQUtils::getWidth(content) - ZQUtils::getWidth(list)) / 2);
        ZQUtils::setY(list, 0);
    }
    return true;
}

bool ZQMinigameLeaderboardView::addTabs() {
    // Games other than poker_slot, and a null minigame, get "HŨ" on the middle tab.
    const bool pokerSlot = minigame_ && minigame_->getGameCode().asString() == "poker_slot";
    const char* texts[] = {"TOP", pokerSlot ? "JACKPOT" : "HŨ", "CÁ NHÂN"};
    using Handler = bool (ZQMinigameLeaderboardView::*)(engine::Touch*, engine::Event*);
    const Handler handlers[] = {&ZQMinigameLeaderboardView::topPressed, &ZQMinigameLeaderboardView::jackpotPressed,
                                &ZQMinigameLeaderboardView::personalPressed};
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    YWNode* content = getContentNode();
    for (int tab = TOP; tab <= PERSONAL; ++tab) {
        // Only TOP starts with the selected picture, which matches the initial value of
        // selectedTab_.
        ZQBtn* button = ZQBtn::createWithSprite(engine::Size(x(212), x(56)), texts[tab],
                                                tab == TOP ? kSelectedFile : kNotSelectedFile);
        if (!button) return false;
        button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
        button->setBtnType(ZQBtnTypeNoAnimation);
        content->addChild(button);
        // The handler is copied into the lambda, because the handlers array is gone when the tap
        // comes.
        ZQUtils::addTapForNode(button, dispatcher, [this, handler = handlers[tab]](engine::Touch* touch,
                                                                                   engine::Event* event) {
            return (this->*handler)(touch, event);
        });
        tabBtns_[tab] = button;
    }
    // The middle button is placed first, centred under the title; the other two take their place
    // from it, 12 design units to either side and at the same vertical centre.
    ZQBtn* middle = tabBtns_[JACKPOT];
    ZQUtils::setNodeUnderNode(titleLbl_, middle, y(15));
    ZQUtils::setHCenter(content, middle);
    ZQUtils::setNodeToTheLeftOfNode(middle, tabBtns_[TOP], x(12));
    ZQUtils::setNodeToTheRightOfNode(middle, tabBtns_[PERSONAL], x(12));
    ZQUtils::setVCenterSameWithNode(middle, tabBtns_[TOP]);
    ZQUtils::setVCenterSameWithNode(middle, tabBtns_[PERSONAL]);
    return true;
}

void ZQMinigameLeaderboardView::onEnter() {
    ZQModalView::onEnter();
    ZQMinigameRecordListView* shown = lists_[selectedTab_];
    // The parent check keeps a list that is still attached from being added a second time when the
    // panel enters again.
    if (!shown->getParent()) getContentNode()->addChild(shown);
}

bool ZQMinigameLeaderboardView::topPressed(engine::Touch*, engine::Event*) {
    select(TOP);
    return true;
}

bool ZQMinigameLeaderboardView::jackpotPressed(engine::Touch*, engine::Event*) {
    select(JACKPOT);
    return true;
}

bool ZQMinigameLeaderboardView::personalPressed(engine::Touch*, engine::Event*) {
    select(PERSONAL);
    return true;
}

void ZQMinigameLeaderboardView::select(Tab tab) {
    // Without this, a tap on the current tab would add a list that already has a parent.
    if (tab == selectedTab_) return;
    // Going from TOP to PERSONAL, for example, gives buttons 0 and 1 the plain picture and takes
    // lists 0 and 1 off, whichever was shown; then list 2 is added.
    for (int other = TOP; other <= PERSONAL; ++other) {
        if (other == tab) {
            setBtnSelected(tabBtns_[other]);
        } else {
            setBtnNotSelected(tabBtns_[other]);
            // Without cleanup: the list keeps its refresh control running for when its tab comes back.
            lists_[other]->removeFromParentAndCleanup(false);
        }
    }
    getContentNode()->addChild(lists_[tab]);
    // onEnter reads this to decide which list belongs on the panel.
    selectedTab_ = tab;
}

void ZQMinigameLeaderboardView::setBtnSelected(ZQBtn* button) { button->setBackgroundSpriteImage(kSelectedFile); }

void ZQMinigameLeaderboardView::setBtnNotSelected(ZQBtn* button) {
    button->setBackgroundSpriteImage(kNotSelectedFile);
}
