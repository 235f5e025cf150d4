/*
 * Checks the dice-history figures and the views that show them, then a bare minigame screen. A
 * JSON answer in the server's shape is turned into percentages, colours and round classes by the
 * stats object, and the same kind of answer builds the panel and the wheel variant, whose rows and
 * cells are counted and searched by text. The view tests run on the shared fixture, which supplies
 * the game model, records requests and errors, and lets a test answer the last request by name.
 * Country is a process-wide setting, so a test sets it before creating the view that depends on
 * it.
 */
#include "SicboViewFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "table/ZQMinigameScene.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboHistoryStats.h"
#include "games/sicbo/ZQSicboHistoryView.h"
#include "games/sicbo/ZQSicboResultView.h"
#include "games/sicbo/ZQSicboWheelHistoryView.h"
#include "games/sicbo/ZQSicboWheelResultView.h"
#include "kit/YWLabel.h"
#include "screen/ZQScene.h"
#include "table/ZQGamePopoverView.h"
#include "util/ZQSoundUtils.h"
#include "widgets/ZQBtn.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

#include <limits>

using nlohmann::json;

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
// Sized so that the products overflow while the counts still fit: 3 × 10^17 times 100 is 3 ×
// 10^19, above the 64-bit limit of about 9.22 × 10^18.
constexpr int64_t kTenToThe17 = 100000000000000000;
// Four times this still fits in 64 bits, but three times that total, the divisor of a face's
// share, does not.
constexpr int64_t kTenToThe18 = 10 * kTenToThe17;

// Passed to faceColour as the fallback, so white in an expectation means the face was neither the
// most frequent nor the rarest.
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGreen(133, 255, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);

// Alpha is left out of the comparison; two colours that differ in opacity alone count as the same.
bool sameColour(const engine::Color4B& a, const engine::Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A minigame screen of the base and its frame alone.
class PlainMinigameScreen : public ZQMinigameScene {
public:
    // The base's factory template is given this class, so it builds the subclass and the overrides
    // below are the ones that run.
    static ZQScene* createScene(ZQMinigame* minigame) { return createBoardScene<PlainMinigameScreen>(minigame); }
    std::vector<std::string> options;
    // Records the option first, then hands it to the base, so the test sees both that the tap
    // arrived and what the base did with it.
    void handleOptionPressed(std::string option) override {
        options.push_back(option);
        ZQMinigameScene::handleOptionPressed(option);
    }

protected:
    // init is protected here, and the factory in the base needs access to call it.
    friend class ZQMinigameScene;
    bool init(ZQMinigame* minigame) override { return initWithFrame(minigame); }
};

using HistoryTest = SicboViewFixture;

}  // namespace

TEST_F(HistoryTest, SharesOfFacesAndClassesAreWholePercentsOfTheServersCounts) {
    // Expected texts are listed by face 1 to 6, and by class in the order xiu, triplet, tai, which
    // must match the enum values 0 to 2 used in the loop below.
    struct Case { json answer; std::vector<std::string> faces; std::vector<std::string> classes; };
    // Divisions drop the fraction: 5 of 10 rounds gives 500 / 30 = 16.67, shown as 16%. Faces
    // divide by three times the total because each round shows three dice. Keys that are absent or
    // of the wrong type count as 0.
    const Case cases[] = {
        {{{"counter", {{"1", 5}, {"2", 5}, {"3", 3}, {"4", 9}, {"5", 5}, {"6", 3}}}, {"total", 10},
          {"group", {{"xiu", 7}, {"triplet", 0}, {"tai", 3}}}},
         {"16%", "16%", "10%", "30%", "16%", "10%"}, {"70%", "0%", "30%"}},
        {{{"counter", {{"1", 7}}}, {"total", 10}}, {"23%", "0%", "0%", "0%", "0%", "0%"}, {"0%", "0%", "0%"}},
        // Nothing counted yet: every share is 0 % rather than a division by zero.
        {{{"counter", {{"1", 4}}}, {"total", 0}, {"group", {{"xiu", 3}}}}, {"0%", "0%", "0%", "0%", "0%", "0%"},
         {"0%", "0%", "0%"}},
        {{{"counter", "many"}, {"total", "ten"}, {"group", nullptr}}, {"0%", "0%", "0%", "0%", "0%", "0%"},
         {"0%", "0%", "0%"}},
        // Counts near the 64-bit limit share without overflowing, whatever their signs: a face's share
        // is count × 100 / (total × 3), a class's count × 100 / total.
        {{{"counter", {{"1", kMax}, {"2", kMin}, {"3", 3 * kTenToThe17}}}, {"total", kTenToThe17},
          {"group", {{"xiu", kMax}, {"triplet", kMin}, {"tai", kTenToThe17}}}},
         {"3074%", "-3074%", "100%", "0%", "0%", "0%"}, {"9223%", "-9223%", "100%"}},
        {{{"counter", {{"1", kMax}, {"6", kMax / 2}}}, {"total", kMax}, {"group", {{"xiu", kMax}}}},
         {"33%", "0%", "0%", "0%", "0%", "16%"}, {"100%", "0%", "0%"}},
        {{{"counter", {{"1", 4 * kTenToThe18}}}, {"total", 4 * kTenToThe18}}, {"33%", "0%", "0%", "0%", "0%", "0%"},
         {"0%", "0%", "0%"}},
        {{{"counter", {{"1", 30}, {"2", -30}}}, {"total", -10}, {"group", {{"xiu", -5}, {"triplet", 3}}}},
         {"-100%", "100%", "0%", "0%", "0%", "0%"}, {"50%", "-30%", "0%"}},
        // A share beyond the 64-bit range stops at the limit of its sign.
        {{{"counter", {{"1", kMin}, {"2", kMax}}}, {"total", -1}, {"group", {{"xiu", kMin}, {"tai", kMax}}}},
         {"9223372036854775807%", "-9223372036854775808%", "0%", "0%", "0%", "0%"},
         {"9223372036854775807%", "0%", "-9223372036854775808%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        // The stats are built from the raw answer, so the cases with text or null in place of
        // numbers also prove that construction does not throw.
        const ZQSicboHistoryStats stats(c.answer);
        for (int face = 1; face <= 6; ++face) EXPECT_EQ(stats.facePercentText(face), c.faces[face - 1]) << face;
        // The cast relies on the enum running from 0 to 2 without gaps.
        for (int kind = 0; kind < 3; ++kind) {
            EXPECT_EQ(stats.classPercentText(static_cast<ZQSicboHistoryStats::RoundClass>(kind)), c.classes[kind]);
        }
    }
}

TEST_F(HistoryTest, TheMostFrequentFacesAreGreenAndTheRarestRed) {
    // Face 6 has no entry and counts as 0, which makes it the rarest. Face 3, with 3, is above
    // that and keeps the fallback, as do the three faces with 5.
    const ZQSicboHistoryStats stats(json({{"counter", {{"1", 5}, {"2", 5}, {"3", 3}, {"4", 9}, {"5", 5}}}, {"total", 10}}));
    const engine::Color4B expected[] = {kWhite, kWhite, kWhite, kGreen, kWhite, kRed};
    for (int face = 1; face <= 6; ++face) {
        EXPECT_TRUE(sameColour(stats.faceColour(face, kWhite), expected[face - 1])) << face;
    }
    // With all counts equal each face is both the highest and the lowest; green takes precedence.
    // No total is given, so the colours must come from the counts alone.
    const ZQSicboHistoryStats even(json({{"counter", {{"1", 2}, {"2", 2}, {"3", 2}, {"4", 2}, {"5", 2}, {"6", 2}}}}));
    for (int face = 1; face <= 6; ++face) EXPECT_TRUE(sameColour(even.faceColour(face, kWhite), kGreen)) << face;
}

TEST_F(HistoryTest, RoundsAreToldApartAsSmallTripleOrBig) {
    struct Case { std::vector<int> faces; ZQSicboHistoryStats::RoundClass kind; const char* row; const char* sum; };
    // Two of these plus 8 make 4294967302. Wrapped to 32 bits that would be 6, and the round would
    // wrongly be classed as small.
    constexpr int kIntMax = std::numeric_limits<int>::max();
    // The triple comes first although its sum, 6, lies in the small range: equal faces decide
    // before the sum does. Sums 10 and 11 sit on either side of the border between small and big.
    for (const Case& c : {Case{{2, 2, 2}, ZQSicboHistoryStats::TRIPLE, "BỘ BA", "6"},
                          Case{{1, 4, 5}, ZQSicboHistoryStats::SMALL, "XỈU", "10"},
                          Case{{1, 4, 6}, ZQSicboHistoryStats::BIG, "TÀI", "11"},
                          // Faces the server should never send still add up without wrapping.
                          Case{{kIntMax, kIntMax, 8}, ZQSicboHistoryStats::BIG, "TÀI", "4294967302"}}) {
        EXPECT_EQ(ZQSicboHistoryStats::classOf(c.faces), c.kind);
        ZQSicboResultView* row = ZQSicboResultView::create(c.faces);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(testsupport::findByText(row, c.row), nullptr);
        EXPECT_NE(testsupport::findByText(row, c.sum), nullptr);
    }
}

TEST_F(HistoryTest, ThePanelsListTheRoundsAndAskAgainWhenTheyComeOnScreen) {
    // Four rounds, the second of them a triple; the wheel cells further down are indexed in this
    // order.
    const json answer = {{"10_values", {{1, 2, 3}, {6, 6, 6}, {4, 5, 6}, {1, 1, 2}}},
                         {"counter", {{"1", 4}, {"2", 2}, {"3", 1}, {"4", 1}, {"5", 1}, {"6", 4}}},
                         {"total", 4},
                         {"group", {{"xiu", 2}, {"triplet", 1}, {"tai", 1}}}};
    ZQSicboHistoryView* panel = ZQSicboHistoryView::create(sicbo(), answer);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(testsupport::findAll<ZQSicboResultView>(panel).size(), 4u);
    EXPECT_NE(testsupport::findByText(panel, "LỊCH SỬ 10 PHIÊN GẦN NHẤT"), nullptr);
    // Created with an answer in hand, the panel still sends a request of its own once it is
    // displayed and a frame has run.
    panel->display();
    testsupport::nextFrame();
    EXPECT_EQ(lastParams("sicbo_history"), json({{"currency_type", "money"}}));
    // A failed refresh is reported once and leaves the panel on screen.
    answerLast("sicbo_history", json(), {{"message", "err:server_error"}});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(panel->getParent(), nullptr);

    for (const char* country : {"VN", "US"}) {
        SCOPED_TRACE(country);
        ZQSoundUtils::getInstance()->setGeoTarget(country);
        // The wheel view has two sets of texts, and this flag picks the one expected for each
        // country.
        const bool abroad = std::string(country) == "US";
        ZQSicboWheelHistoryView* wheel = ZQSicboWheelHistoryView::create(sicbo(), answer);
        ASSERT_NE(wheel, nullptr);
        std::vector<ZQSicboWheelResultView*> cells = testsupport::findAll<ZQSicboWheelResultView>(wheel);
        ASSERT_EQ(cells.size(), 4u);
        // Centred as a group, 2 apart.
        EXPECT_FLOAT_EQ(cells[0]->getPositionX(), (1136 - 4 * 97 - 3 * 2) / 2.f);
        // One cell width of 97 plus the gap of 2. The four cells and three gaps take 394 of 1136,
        // so the first cell starts at 371.
        EXPECT_FLOAT_EQ(cells[1]->getPositionX() - cells[0]->getPositionX(), 99);
        EXPECT_EQ(wheel->getTitleLbl()->getString(), abroad ? "TOP 10 ROUNDS RECENTLY" : "LỊCH SỬ 10 PHIÊN GẦN NHẤT");
        EXPECT_EQ(testsupport::findByText(wheel, "NUMBER") != nullptr, abroad);
        EXPECT_EQ(testsupport::findByText(wheel, "XỈU - BỘ BA - TÀI") != nullptr, !abroad);
        // Cell 1 holds the round 6, 6, 6, the one that can carry the triple caption.
        EXPECT_EQ(testsupport::findByText(cells[1], "Bộ Ba") != nullptr, !abroad);
        EXPECT_EQ(wheel->getCloseBtn(), nullptr);
    }
}

TEST_F(HistoryTest, OnTheBaseLayerAloneCloseAndTheMenuOptionsDoNothingButTheMenuStillOpens) {
    ZQMinigame* game = sicbo();
    // The count is taken before the screen exists, so the later checks measure just what the
    // screen adds.
    const unsigned references = game->getReferenceCount();
    engine::Director::getInstance()->pushScene(PlainMinigameScreen::createScene(game));
    testsupport::nextFrame();
    auto* screen = dynamic_cast<PlainMinigameScreen*>(ZQScene::getRunningMainLayer());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(game->getReferenceCount(), references + 1);
    // Setting the game it already holds must neither retain it again nor drop the reference it
    // has.
    screen->setGame(game);
    EXPECT_EQ(game->getReferenceCount(), references + 1);

    tapNode(screen->getCloseBtn());
    testsupport::nextFrame();
    EXPECT_EQ(ZQScene::getRunningMainLayer(), screen);

    tapNode(screen->getMenuBtn());
    ZQGamePopoverView* menu = screen->getPopoverView();
    ASSERT_EQ(menu->getParent(), screen);
    tapNode(testsupport::findByText(menu, "XẾP HẠNG"));
    // The option reached the handler, yet the menu stays attached: the base acts on none of its
    // options and does not close the menu.
    EXPECT_EQ(screen->options, (std::vector<std::string>{"leaderboard"}));
    EXPECT_EQ(menu->getParent(), screen);
    // The menu covers the button: the next tap there closes it.
    tapNode(screen->getMenuBtn());
    EXPECT_EQ(menu->getParent(), nullptr);
    tapNode(screen->getMenuBtn());
    EXPECT_EQ(menu->getParent(), screen);

    // Covered by another screen, the layer does not pop what lies over it.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    testsupport::nextFrame();
    // Popping here would remove the covering scene instead of the layer's own, so the call refuses
    // and reports false.
    EXPECT_FALSE(screen->popOwnScene());
    // The fixture's scene, the minigame screen and the cover are all still stacked.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 3u);
}
