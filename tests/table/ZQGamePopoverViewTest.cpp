/*
 * Builds popup menus from an anchor button and a game or minigame, then checks their layout, the
 * option strings they send and whether a tap closes them. Tests that tap go through open(), which
 * connects the delegate, holds the menu and puts it in the scene; row() then finds a button by its
 * text. Tests of layout and text alone read the menu straight after creation. The openers in
 * ZQTableLinks::shared() outlive a test, so tests that install them reset them at the end.
 */
#include "TableFixture.h"

#include "table/ZQGamePopoverView.h"
#include "table/ZQGamePopoverViewDelegate.h"
#include "table/ZQTableLinks.h"

#include "kit/YWNode.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQMinigame.h"
#include "widgets/ZQBtn.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps the options in the order they arrive. Nothing is dropped between menus, so a test that
// opens several has to clear the list itself.
class RecordingDelegate : public ZQGamePopoverViewDelegate {
public:
    void didPressOption(ZQGamePopoverView*, std::string option) override { options.push_back(option); }
    std::vector<std::string> options;
};

class PopoverTest : public TableFixture {
protected:
    ZQGamePopoverView* open(ZQGamePopoverView* popover) {
        popover->setDelegate(&delegate);
        // Taken before the menu joins the scene, so that getParent() can still be read after a tap
        // has closed it.
        held.emplace_back(popover);
        scene_->addChild(popover);
        testsupport::nextFrame();
        return popover;
    }
    ZQBtn* button() {
        ZQBtn* anchor = ZQBtn::create(engine::Size(60, 60), "", "");
        anchor->setPosition(20, 565);
        return anchor;
    }
    // The match is exact, accents included, and the first hit wins. The result is null when no
    // button in the box has that text.
    ZQBtn* row(ZQGamePopoverView* popover, const std::string& text) {
        for (ZQBtn* btn : testsupport::findAll<ZQBtn>(popover->getBox()))
            if (btn->getText() == text) return btn;
        return nullptr;
    }
    // Checks height only, and only direct children. A child's bounding box is in its parent's
    // coordinates, so the valid range is 0 to the box height.
    void expectEveryElementInTheBox(ZQGamePopoverView* popover) {
        const engine::Size box = popover->getBox()->getContentSize();
        for (engine::Node* element : popover->getBox()->getChildren()) {
            const engine::Rect place = element->getBoundingBox();
            EXPECT_GE(place.getMinY(), 0) << element->getName();
            EXPECT_LE(place.getMaxY(), box.height) << element->getName();
        }
    }
    // Declared before the held menus: members are destroyed in reverse order, so the menus are
    // released while the delegate they point to still exists.
    RecordingDelegate delegate;
    // A closed menu leaves its parent; its owner (here the test) still holds it.
    std::vector<engine::RefPtr<ZQGamePopoverView>> held;
};

TEST_F(PopoverTest, TableFormHasTheBankerRowOnlyOnBankerTables) {
    struct Case { const char* code; float height; size_t rows; };
    for (const Case& c : {Case{"baucua", 284, 3}, Case{"tienlen", 284, 3}, Case{"xocdia", 355, 4}, Case{"roulette", 355, 4}}) {
        SCOPED_TRACE(c.code);
        ZQGamePopoverView* popover = ZQGamePopoverView::create(button(), game(c.code));
        EXPECT_FLOAT_EQ(popover->getBox()->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(popover->getBox()->getContentSize().width, 281);
        EXPECT_EQ(testsupport::findAll<ZQBtn>(popover->getBox()).size(), c.rows);
        // The banker row adds 71 to the height, 284 to 355, and the leave row rises by the same
        // 71, 204 to 275. It therefore stays 80 below the top of the box in both forms.
        EXPECT_FLOAT_EQ(popover->getLeaveBtn()->getPositionY(), c.height == 284 ? 204 : 275);
        // Position plus height is 560 in both forms, 276 + 284 and 205 + 355, so the taller menu
        // sits lower.
        EXPECT_FLOAT_EQ(popover->getBox()->getPositionY(), 560 - c.height);
        expectEveryElementInTheBox(popover);
    }
}

TEST_F(PopoverTest, RowsTellTheDelegateAndClose) {
    struct Case { const char* text; std::vector<std::string> options; };
    // The top-up row closes the menu like the others but reports no option, hence its empty list.
    for (const Case& c : {Case{"ĐĂNG KÝ RỜI BÀN", {"leave"}}, Case{"DANH SÁCH CÁI", {"owner"}}, Case{"NẠP TIỀN", {}}}) {
        SCOPED_TRACE(c.text);
        // All passes share one delegate, so options from the row before would fail the comparison.
        delegate.options.clear();
        ZQGamePopoverView* popover = open(ZQGamePopoverView::create(button(), game("xocdia")));
        tapNode(row(popover, c.text));
        EXPECT_EQ(delegate.options, c.options);
        EXPECT_EQ(popover->getParent(), nullptr);
    }
}

TEST_F(PopoverTest, TopUpRowOpensTheTopUpScreenWithoutADelegate) {
    int opened = 0;
    ZQTableLinks::shared().openTopUp = [&](ZQModalViewDelegate* opener) {
        ++opened;
        EXPECT_EQ(opener, nullptr);
    };
    ZQGamePopoverView* popover = open(ZQGamePopoverView::create(button(), game("tienlen")));
    // Undoes what open() set. The row must still open the screen, passing null as the opener.
    popover->setDelegate(nullptr);
    tapNode(row(popover, "NẠP TIỀN"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(popover->getParent(), nullptr);
    // The lambda holds a reference to the local counter, so it must not stay installed after the
    // test returns.
    ZQTableLinks::shared().openTopUp = nullptr;
}

TEST_F(PopoverTest, TapInsideTheBoxOnNoRowKeepsItAndOutsideCloses) {
    ZQGamePopoverView* popover = open(ZQGamePopoverView::create(button(), game("tienlen")));
    // Eleven units from the right edge of the 281 wide box and ten above its bottom, a spot no row
    // covers. It is converted because taps are given in screen coordinates.
    engine::Vec2 inside = popover->getBox()->convertToWorldSpace(engine::Vec2(270, 10));
    testsupport::tapAtScreenPoint(inside);
    EXPECT_EQ(popover->getParent(), scene_);
    EXPECT_TRUE(delegate.options.empty());
    testsupport::tapAtScreenPoint(engine::Vec2(900, 300));
    EXPECT_EQ(popover->getParent(), nullptr);
}

TEST_F(PopoverTest, LeaveRowFollowsTheRegistration) {
    ZQGamePopoverView* popover = ZQGamePopoverView::create(button(), game("tienlen"));
    EXPECT_EQ(popover->getLeaveBtn()->getText(), "ĐĂNG KÝ RỜI BÀN");
    popover->updateLeaveBtn(true);
    EXPECT_EQ(popover->getLeaveBtn()->getText(), "HUỶ ĐĂNG KÝ RỜI BÀN");
    popover->updateLeaveBtn(false);
    EXPECT_EQ(popover->getLeaveBtn()->getText(), "ĐĂNG KÝ RỜI BÀN");
}

TEST_F(PopoverTest, MinigameFormRowsStayOpen) {
    // The form can be built without a minigame; these two rows work with null.
    ZQGamePopoverView* popover = open(ZQGamePopoverView::createForMinigame(button(), nullptr));
    EXPECT_FLOAT_EQ(popover->getBox()->getContentSize().height, 355);
    EXPECT_EQ(popover->getLeaveBtn(), nullptr);
    tapNode(row(popover, "LỊCH SỬ - BẢNG CẦU"));
    // This second tap needs the menu to have stayed open after the first one.
    tapNode(row(popover, "XẾP HẠNG"));
    EXPECT_EQ(delegate.options, (std::vector<std::string>{"result", "leaderboard"}));
    EXPECT_EQ(popover->getParent(), scene_);
    EXPECT_FLOAT_EQ(row(popover, "XẾP HẠNG")->getPositionY(), 103);
    expectEveryElementInTheBox(popover);
}

// The help row opens the rules of the menu's own game or minigame at the menu's size and closes the
// menu, whether or not an opener is installed.
TEST_F(PopoverTest, HelpRowOpensTheRulesOfItsGameOrMinigame) {
    ZQGame* opened = nullptr;
    ZQMinigame* openedMinigame = nullptr;
    engine::Size size;
    ZQGame* tienlen = game("tienlen");
    ZQMinigame* sicbo = ZQGameManager::getInstance()->getMinigame("sicbo", "money");
    ASSERT_NE(sicbo, nullptr);
    struct Case { bool installed; bool minigame; };
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.installed ? "installed, " : "not installed, ") + (c.minigame ? "minigame" : "game"));
        // Both results are cleared on each pass, so a value from an earlier case cannot pass for a
        // call in this one.
        opened = nullptr;
        openedMinigame = nullptr;
        // Starts with no openers, and assigning it below replaces the whole set. The cases without
        // an opener therefore run with both hooks empty.
        ZQTableLinks::Help openers;
        if (c.installed) {
            openers.forGame = [&](const engine::Size& at, ZQGame* g) { opened = g; size = at; };
            openers.forMinigame = [&](const engine::Size& at, ZQMinigame* m) { openedMinigame = m; size = at; };
        }
        ZQTableLinks::shared().help = openers;
        ZQGamePopoverView* popover = open(c.minigame ? ZQGamePopoverView::createForMinigame(button(), sicbo)
                                                     : ZQGamePopoverView::create(button(), tienlen));
        tapNode(row(popover, "HƯỚNG DẪN"));
        // Checking both pointers also proves that the opener of the other kind was not called.
        EXPECT_EQ(opened, c.installed && !c.minigame ? tienlen : nullptr);
        EXPECT_EQ(openedMinigame, c.installed && c.minigame ? sicbo : nullptr);
        if (c.installed) {
            EXPECT_EQ(size, popover->getContentSize());
        }
        EXPECT_TRUE(delegate.options.empty());
        EXPECT_EQ(popover->getParent(), nullptr);
    }
    ZQTableLinks::shared().help = {};
}

}  // namespace
