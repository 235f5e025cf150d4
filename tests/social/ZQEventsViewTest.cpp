/*
 * Drives the events panel, its row cells and the tip accessory against canned answers to
 * `get_event_list`. The fixture signs in a player and routes the clock of `ZQSocialTexts` through
 * the member `now`, so countdowns move when a test changes `now` and then steps a frame. `show()`
 * displays a panel, whose opening sends the request; a test then answers it and advances time
 * until the refresh ends before it reads rows. Row cells are also built alone with `event()`,
 * which places the end date relative to `now`.
 */
#include "SocialFixture.h"

#include "social/ZQEventAccessoryView.h"
#include "social/ZQEventCell.h"
#include "social/ZQEventsView.h"
#include "social/ZQSocialTexts.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQEvent.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtils.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQBtn.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TableView.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using nlohmann::json;

constexpr int64_t kNow = 1700000000;  // 2023-11-14T22:13:20Z

// An event in the shape the server sends. Its range from 2000 to 2099 contains `kNow`, so it
// counts as running under the test clock.
json runningEvent(const std::string& title) {
    return {{"event_type", "time_range"},
            {"title", title},
            {"description", "Nạp thẻ nhận thêm 20%"},
            {"tip_title", "Khuyến mãi"},
            {"tip_description", "Nạp ngay"},
            {"icon_url", "https://cdn.test/e.png"},
            {"data", {{"start_date", "2000-01-01T00:00:00Z"}, {"end_date", "2099-01-01T00:00:00Z"}}}};
}

class EventsTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        signIn(1, "lan");
        // The lambda captures the fixture and reads `now` on each call, so a later `now += 1`
        // takes effect without setting the clock again.
        ZQSocialTexts::setClock([this] { return now; });
    }
    void TearDown() override {
        // The clock still points into this fixture, so it is taken out before the fixture is torn
        // down and destroyed.
        ZQSocialTexts::setClock(nullptr);
        SocialFixture::TearDown();
    }
    ZQEventsView* show() {
        ZQEventsView* view = ZQEventsView::create(engine::Size(1136, 640));
        view->display();
        testsupport::nextFrame();
        return view;
    }
    // Reads the titles from top to bottom. The cells in use are sorted by index first, so the
    // result doesn't depend on the order in which the table hands them out. The cast requires each
    // of them to be a `ZQEventCell`.
    static std::vector<std::string> titles(ZQEventsView* view) {
        std::vector<engine::TableViewCell*> cells = view->getTableView()->getCellsInUse();
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->getIdx() < b->getIdx(); });
        std::vector<std::string> texts;
        for (engine::TableViewCell* cell : cells) texts.push_back(static_cast<ZQEventCell*>(cell)->getTitleLbl()->getString());
        return texts;
    }
    ZQEvent* event(bool hasEndDate, int64_t secondsLeft, const std::string& iconUrl = "") {
        ZQEvent* made = ZQEvent::create();
        made->setEventType(engine::Value("one_time"));
        made->setTitle(engine::Value("Sự kiện"));
        made->setDescription(engine::Value("Mô tả"));
        made->setIconUrl(engine::Value(iconUrl));
        made->setHasEndDate(hasEndDate);
        // The end is stored as broken-down UTC time, hence `gmtime_r`; a local conversion would
        // shift the countdown by the machine's time zone. With `secondsLeft` 3661 the event ends 1
        // h, 1 min and 1 s after `now`.
        const time_t end = static_cast<time_t>(now + secondsLeft);
        std::tm utc{};
        gmtime_r(&end, &utc);
        made->setEndDate(utc);
        kept.emplace_back(made);
        return made;
    }
    int64_t now = kNow;
};

TEST_F(EventsTest, OpeningClearsTheCounterForGoodAndShowsTheListWhenTheRefreshEnds) {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->setNumberOfEvents(4);
    ZQEventsView* view = show();
    EXPECT_EQ(players->getNumberOfEvents(), 0);
    EXPECT_FALSE(players->getShouldRefreshEventNumber());
    ASSERT_EQ(peer.getSentRequests("get_event_list").size(), 1u);
    EXPECT_EQ(view->getTableView()->getNumberOfCells(), 0);

    answerLast("get_event_list", {{"results", json::array({runningEvent("Nạp x2")})}});
    // The answer is in, but the rows are held back while the refresh runs. They are still absent
    // after 0.5 s and present after 0.5 + 0.8 = 1.3 s.
    EXPECT_EQ(view->getTableView()->getNumberOfCells(), 0);
    testsupport::advance(0.5);
    EXPECT_EQ(view->getTableView()->getNumberOfCells(), 0);
    testsupport::advance(0.8);
    // One fetched event gives three rows: the panel puts its two own rows, Facebook and rating,
    // after the server's.
    EXPECT_EQ(titles(view), (std::vector<std::string>{"Nạp x2", "Like Facebook Fanpage nhận Gold",
                                                      "Đánh giá Velmora nhận Gold"}));
    EXPECT_EQ(players->getNumberOfEvents(), 0);
    // The texts of an event must not turn up in the log.
    EXPECT_FALSE(logged("Nạp x2"));
    EXPECT_FALSE(logged("Nạp thẻ nhận thêm 20%"));
}

TEST_F(EventsTest, AListFetchedElsewhereShowsAtOnceAndTheShownCopyOutlivesTheManagersList) {
    ZQEventsView* view = show();
    answerLast("get_event_list", {{"results", json::array()}});
    testsupport::advance(1.3);
    // An empty answer still leaves the panel's two own rows.
    ASSERT_EQ(view->getTableView()->getNumberOfCells(), 2);

    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    // This fetch goes straight to the manager and not through the panel's refresh, so nothing
    // holds the rows back: 2 events + 2 own rows = 4 with no time advanced.
    players->fetchEventList();
    answerLast("get_event_list", {{"results", json::array({runningEvent("A"), runningEvent("B")})}});
    EXPECT_EQ(view->getTableView()->getNumberOfCells(), 4);
    EXPECT_EQ(titles(view).front(), "A");

    // The manager rebuilds its list in place; the panel's rows keep their own events.
    players->getEvents()->clear();
    // Draining the pool releases events that nothing but the pool still holds. If the panel kept
    // no references of its own, the reload below would read freed events.
    engine::AutoreleasePool::getInstance()->clear();
    view->getTableView()->reloadData();
    EXPECT_EQ(titles(view).front(), "A");
}

TEST_F(EventsTest, AFailedAnswerEndsTheRefreshAndKeepsTheRows) {
    ZQEventsView* view = show();
    answerLast("get_event_list", nullptr, {{"message", "err:busy"}});
    testsupport::advance(1.3);
    EXPECT_FALSE(view->getRefreshControl()->getIsRefreshing());
    // No list has ever arrived, so even the panel's two own rows are missing; with an empty but
    // successful answer there would be two.
    EXPECT_EQ(view->getTableView()->getNumberOfCells(), 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"err:busy"}));
    EXPECT_EQ(ZQPlayerManager::getInstance()->getNumberOfEvents(), 0);
}

TEST_F(EventsTest, RowCountdownStepsWithTheClockAndHidesWithoutAnEndDate) {
    ZQEventCell* cell = ZQEventCell::create(engine::Size(888, 134));
    scene->addChild(cell);
    cell->updateView(event(true, 3661));
    EXPECT_TRUE(cell->getCountdownLbl()->isVisible());
    // The label holds this filler until the first countdown step writes the time: 3661 s = 1 ×
    // 3600 + 1 × 60 + 1, shown as 01:01:01.
    EXPECT_EQ(cell->getCountdownLbl()->getString(), "88:88:88");
    testsupport::advance(0.1);
    EXPECT_EQ(cell->getCountdownLbl()->getString(), "01:01:01");
    // The clock moves a whole second while just 0.05 s of frame time passes. The text drops by one
    // second, so it follows the clock and not the frames.
    now += 1;
    testsupport::advance(0.05);
    EXPECT_EQ(cell->getCountdownLbl()->getString(), "01:01:00");
    // The box is 112 wide, or wider to hold its text, and keeps its place left of the button.
    YWLabel* countdown = cell->getCountdownLbl();
    EXPECT_GE(countdown->getContentSize().width, 112);
    EXPECT_GE(countdown->getContentSize().width, engine::Label::measureText("01:01:00", "fonts/MyriadPro-Cond.otf", 32, 0).width);
    EXPECT_FLOAT_EQ(ZQUtils::getMaxX(countdown) + 32, cell->getButton()->getPositionX());
    EXPECT_EQ(cell->getButton()->getText(), "Nạp");

    cell->updateView(event(false, 0));
    EXPECT_FALSE(cell->getCountdownLbl()->isVisible());
    EXPECT_FALSE(cell->getCountdownCaption()->isVisible());
    // Without an end date the countdown no longer writes: the clock jumps by 100 s and the hidden
    // label keeps its old text.
    now += 100;
    testsupport::advance(0.1);
    EXPECT_EQ(cell->getCountdownLbl()->getString(), "01:01:00");

    // The same cell gets an end date again, which must start the countdown that the previous event
    // had stopped.
    cell->updateView(event(true, 59));
    testsupport::advance(0.05);
    EXPECT_EQ(cell->getCountdownLbl()->getString(), "00:00:59");
    // 59 s left minus 60 s gives -1. The row does not stop at zero but shows the negative second.
    now += 60;
    testsupport::advance(0.05);
    EXPECT_EQ(cell->getCountdownLbl()->getString(), "00:00:-1");
}

TEST_F(EventsTest, RowIconsLoadOnlyFromWebAddresses) {
    ZQEventCell* cell = ZQEventCell::create(engine::Size(888, 134));
    struct Case {
        const char* url;
        bool loads;
    };
    // One cell serves all the cases, and the two loadable addresses come first. The cases after
    // them therefore also prove that a refused address clears the picture address left by the
    // event before.
    const Case cases[] = {{"https://cdn.test/e.png", true}, {"http://cdn.test/e.png", true},
                          {"", false},  {"file:///etc/passwd", false}, {"../icon/x.png", false},
                          {"javascript:alert(1)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        cell->updateView(event(false, 0, c.url));
        EXPECT_EQ(cell->getIcon()->getSprite()->getImageUrl(), c.loads ? c.url : "");
    }
    // This address has an accepted scheme but is 17 + 3000 = 3017 characters long, and it is
    // refused, so the scheme alone doesn't decide.
    EXPECT_FALSE(ZQEventCell::isLoadableIconUrl("https://cdn.test/" + std::string(3000, 'a')));
}

TEST_F(EventsTest, TheAccessoryShowsTheFirstTipAndOpensThePanel) {
    ZQEventAccessoryView* accessory = ZQEventAccessoryView::create(engine::Size(300, 80));
    scene->addChild(accessory);
    testsupport::nextFrame();
    EXPECT_FALSE(accessory->isVisible());
    // The accessory stays hidden until the manager has an event list. It appears as soon as the
    // answer is handled, with no frame stepped in between, and takes its title from the event's
    // `tip_title`.
    ZQPlayerManager::getInstance()->fetchEventList();
    answerLast("get_event_list", {{"results", json::array({runningEvent("A")})}});
    EXPECT_TRUE(accessory->isVisible());
    EXPECT_EQ(accessory->getTipTitleLbl()->getString(), "Khuyến mãi");
    tapNode(accessory);
    EXPECT_NE(testsupport::findFirst<ZQEventsView>(scene), nullptr);
}

}  // namespace
