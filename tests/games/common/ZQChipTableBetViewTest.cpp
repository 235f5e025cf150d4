/*
 * Checks how a bet cell brings its chip views in line with the players' chips: which players it
 * goes through, in what order, and which views leave. WatchedCell notes each sync and query before
 * passing it on to the base class. Tests push chips with show, which updates the game and then
 * redraws the cell, and compare the notes with the cell's view list. The notes grow from call to
 * call, so a test clears them before the redraw it wants to read alone.
 */
#include "games/common/ChipTableFixture.h"

#include "games/common/ZQChipTableBetView.h"
#include "games/common/ZQChipTableGame.h"
#include "games/common/ZQXDChipView.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Asked = std::pair<int32_t, int64_t>;

// A cell on "e" that keeps which records it brought in line and which player's views of which amount
// it was asked for, and can answer those views newest first.
class WatchedCell : public ZQChipTableBetView {
public:
    static WatchedCell* create() {
        auto* cell = new WatchedCell();
        // Until autorelease is called nothing else owns the cell, so a failed init has to delete
        // it here.
        if (!cell->init() || !cell->initCell("e", engine::Size(170, 130), engine::Size(170, 75), nullptr)) {
            delete cell;
            return nullptr;
        }
        cell->autorelease();
        return cell;
    }

    void redraw(ZQChipTableGame* game, ZQRoom* room, const SeatPoints& seats) { updateCell(game, room, seats); }

    void updateChipDataForPlayer(ZQXocdiaPlayer* player) override {
        synced.push_back(player->getPlayerId());
        ZQChipTableBetView::updateChipDataForPlayer(player);
    }

    // The base answer comes oldest first; newestFirst turns it round, so a test can tell whether
    // the caller follows the answer or an order of its own.
    std::vector<ZQXDChipView*> getChipViewsWithBetAmountFromPlayer(int64_t amount, int32_t playerId) const override {
        asked.emplace_back(playerId, amount);
        std::vector<ZQXDChipView*> views = ZQChipTableBetView::getChipViewsWithBetAmountFromPlayer(amount, playerId);
        if (newestFirst) std::reverse(views.begin(), views.end());
        return views;
    }

    std::vector<int32_t> synced;
    // Mutable because the query that writes to it is const.
    mutable std::vector<Asked> asked;
    bool newestFirst = false;

private:
    WatchedCell() = default;
    int64_t totalAtBetCode() const override { return 0; }
    bool rollWinsBetCode() const override { return false; }
    ZQXDChipView* createChipView(const engine::Size& size, ZQRouletteChipColor color) const override {
        return ZQXDChipView::create(size, color, getChipGame());
    }
    void sendBet(int64_t) override {}
};

class ChipTableBetViewTest : public ChipTableFixture {
protected:
    void SetUp() override {
        ChipTableFixture::SetUp();
        game = tableGame("xocdia");
        openRoom(game);
        cell = WatchedCell::create();
        cell->setPosition(300, 300);
        lobby->addChild(cell);
    }

    void show(const json& chips) {
        // The game takes the session before the redraw, as the cell draws from the game's players.
        // Id 0 is not in the session's player list but has a seat point, since chips can be listed
        // under it too.
        game->updateSession(session("bet_phase", {kMe, 8}, {{"player_data", chips}}));
        cell->redraw(game, room.get(), {{kMe, {100, 100}}, {8, {500, 100}}, {0, {900, 60}}});
    }

    // A copy of plain pointers: it does not change with the cell's list, but it does not keep the
    // views alive either.
    std::vector<ZQXDChipView*> views() const {
        return std::vector<ZQXDChipView*>(cell->getChipViews().begin(), cell->getChipViews().end());
    }

    ZQChipTableGame* game = nullptr;
    WatchedCell* cell = nullptr;
};

TEST_F(ChipTableBetViewTest, ARedrawBringsInLineTheListedPlayersInTheirOrderThenTheOthers) {
    show({{"8", {{"e", "500:1"}}}, {"0", {{"e", "1000:1"}}}});
    // Player 7 has no chips and is still brought in line, because the session lists him; 0 comes
    // last, as only the chips name him.
    EXPECT_EQ(cell->synced, (std::vector<int32_t>{kMe, 8, 0}));
    EXPECT_EQ(cell->getChipViews().size(), 2u);
}

// The views that go are the first the query answers, whatever its order, and a player is asked only
// about the amounts he has views of.
TEST_F(ChipTableBetViewTest, TheViewsSentBackAreTheOnesThePlayersQueryAnswers) {
    show({{"7", {{"e", "100:3;500:1"}}}, {"8", {{"e", "100:1"}}}, {"0", {{"e", "1000:2"}}}});
    const std::vector<ZQXDChipView*> first = views();
    // Views 0 to 2 are player 7's 100s, 3 is his 500, 4 is player 8's 100, and 5 and 6 are the
    // 1000s of 0.
    ASSERT_EQ(first.size(), 7u);
    // Keeps the views alive after the cell drops them, so their parent can still be read below.
    std::vector<engine::RefPtr<ZQXDChipView>> held(first.begin(), first.end());

    // Player 7's 100s are now answered as 2, 1, 0. Going from three to one takes the first two of
    // these and leaves view 0.
    cell->newestFirst = true;
    cell->asked.clear();
    show({{"7", {{"e", "100:1;500:1"}}}, {"8", {{"e", "100:1"}}}, {"0", {{"e", "1000:2"}}}});
    EXPECT_EQ(views(), (std::vector<ZQXDChipView*>{first[0], first[3], first[4], first[5], first[6]}))
        << "player 7's two newest 100s went, as the query answered them first";
    // One query for each amount, not for each view: the three 100s of player 7 make a single
    // entry.
    EXPECT_EQ(cell->asked, (std::vector<Asked>{{kMe, 100}, {kMe, 500}, {8, 100}, {0, 1000}}));
    // The views are out of the cell's list at once, but off the scene only when their flight has
    // ended, hence the wait.
    settle(0.35);
    for (ZQXDChipView* gone : {first[1], first[2]}) EXPECT_EQ(gone->getParent(), nullptr) << "flown back";
    EXPECT_EQ(first[0]->getParent(), cell->getChipArea());
}

TEST_F(ChipTableBetViewTest, APlayerBroughtInLineOnHisOwnLeavesTheOthersViews) {
    show({{"7", {{"e", "100:2"}}}, {"8", {{"e", "500:2"}}}});
    const std::vector<ZQXDChipView*> first = views();
    std::vector<engine::RefPtr<ZQXDChipView>> held(first.begin(), first.end());

    // Only the game is updated here. Without a redraw the cell keeps all four views until each
    // player is brought in line by hand.
    game->updateSession(session("bet_phase", {kMe, 8}, {{"player_data", {{"7", {{"e", "100:1"}}}}}}));
    cell->updateChipDataForPlayer(game->getPlayer(8));
    EXPECT_EQ(views(), (std::vector<ZQXDChipView*>{first[0], first[1]})) << "only player 8's went";
    cell->updateChipDataForPlayer(game->getPlayer(kMe));
    // With the answer in its usual order the older of the two 100s, view 0, is the one that goes.
    EXPECT_EQ(views(), (std::vector<ZQXDChipView*>{first[1]}));
}

}  // namespace
