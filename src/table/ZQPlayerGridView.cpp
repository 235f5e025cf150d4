/*
 * Builds a modal panel with a title and a vertically scrolling grid of seats for a list of
 * players. initWithPlayers sizes the panel to the visible screen, takes its own copy of the list
 * and places the title; buildGrid then works out the content height and adds one seat per player.
 * The seats are drawn without a room, so they show a player's looks and money rather than a bet. A
 * tap is passed to the openProfile link if one is set.
 */
#include "table/ZQPlayerGridView.h"

#include "table/ZQPlayerView.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQTableLinks.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

using engine::Size;

namespace {

// Cell sizes are in design units, before screen scaling: a row takes 7 * 101 + 6 * 20 = 827 units.
constexpr int kColumns = 7;
constexpr float kCellWidth = 101;
constexpr float kCellHeight = 134;
constexpr float kGap = 20;

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQPlayerGridView* ZQPlayerGridView::create(const std::string& title, ZQGame* game,
                                           const engine::Vector<ZQPlayer*>& players) {
    return engine::createWith<ZQPlayerGridView>(
        [&](ZQPlayerGridView* grid) { return grid->initWithPlayers(title, game, players); });
}

ZQPlayerGridView::~ZQPlayerGridView() {
    // players_ is still null when initWithSize fails, since the copy is made after it.
    if (players_) {
        players_->clear();
        delete players_;
    }
}

bool ZQPlayerGridView::initWithPlayers(const std::string& title, ZQGame* game,
                                       const engine::Vector<ZQPlayer*>& players) {
    if (!initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    game_ = game;
    // A private copy, so the grid doesn't depend on the caller's list staying alive or unchanged.
    players_ = new engine::Vector<ZQPlayer*>(players);
    YWNode* content = getContentNode();
    YWLabel* titleLbl = YWLabel::createWithBMFont(title, "fonts/titlefont.fnt");
    if (!titleLbl) return false;
    titleLbl->sizeToFit();
    ZQUtils::setHCenter(content, titleLbl);
    ZQUtils::setPaddingTop(content, titleLbl, s(20));
    content->addChild(titleLbl);
    return buildGrid();
}

bool ZQPlayerGridView::buildGrid() {
    YWNode* content = getContentNode();
    float width = std::floor(s(kColumns * kCellWidth + (kColumns - 1) * kGap));
    Size contentSize = content->getContentSize();
    scrollView_ = engine::ScrollView::create(Size(width, contentSize.height - s(158)));
    if (!scrollView_) return false;
    scrollView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    ZQUtils::setPosition(scrollView_, (contentSize.width - width) / 2, s(20));
    content->addChild(scrollView_);

    int count = static_cast<int>(players_->size());
    // Rounds up to whole rows: 15 players give (15 + 6) / 7 = 3 rows, and none give 0. Three rows
    // are 3 * 134 + 2 * 20 = 442 units high; the test for zero rows keeps an empty grid from
    // getting a negative height.
    int rows = (count + kColumns - 1) / kColumns;
    float height = rows > 0 ? s(rows * kCellHeight + (rows - 1) * kGap) : 0;
    engine::Node* container = scrollView_->getContainer();
    scrollView_->setContentSize(Size(width, height));
    for (int k = 0; k < count; ++k) {
        ZQPlayer* player = players_->at(k);
        ZQPlayerView* seat = ZQPlayerView::createWithScale(ZQPlayerViewSideBottom, Size(s(kCellWidth), s(kCellHeight)),
                                                           game_, 0.8f);
        if (!seat) return false;
        if (seat->readyBetView) seat->readyBetView->forceInvisibleReadyBet();
        // With a null room and 0 seconds the seat gets no bet data and starts no turn.
        seat->setData(player, game_, nullptr, false, 0);
        // Y grows upwards, so rows are counted down from the content's top. Before scaling, k = 9
        // of 15 players is column 2, row 1: x = 2 * 121 = 242 and y = 442 - 154 - 134 = 154.
        ZQUtils::setPosition(seat, (k % kColumns) * s(kCellWidth + kGap),
                             height - (k / kColumns) * s(kCellHeight + kGap) - s(kCellHeight));
        container->addChild(seat);
        seats_.push_back(seat);
        // The tap handler holds its own reference, so the player outlives the list for as long as
        // the handler exists.
        engine::RefPtr<ZQPlayer> held(player);
        ZQUtils::addTapForNodeInScrollView(seat, engine::Director::getInstance()->getEventDispatcher(),
                                           [this, held](engine::Touch*, engine::Event*) {
                                               const auto& open = ZQTableLinks::shared().seats.openProfile;
                                               if (open) open(getContentSize(), held.get());
                                               return true;
                                           });
    }
    // Opens on the top row.
    scrollView_->setContentOffset(scrollView_->minContainerOffset());
    return true;
}
