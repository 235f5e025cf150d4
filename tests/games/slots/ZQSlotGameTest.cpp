/*
 * Drives the slot models through a simulated server: a test calls a model method, reads the
 * request it sent, feeds back an answer or a push, then checks the model's members and the journal
 * of observer notifications. The models, the signed-in player, the journal and the log come from
 * the fixture, so a test that looks at one step clears the journal or log just before it. Real
 * play and test play keep separate members, and several tests fill both sides to show that one
 * mode leaves the other alone. Spin answers start from one well-formed object, which a test then
 * alters for its special or malformed case.
 */
#include "games/slots/SlotModelFixture.h"

#include "engine/platform/FileUtils.h"
#include "net/ZQBatchDownload.h"
#include "net/ZQImageManager.h"
#include "net/ZQServerConfig.h"

#include <algorithm>

namespace {

json cell(const std::string& card, bool scatter = false) {
    return {{"card", card}, {"is_scatter", scatter}};
}

// Five reels of three cells, every cell of reel r, row i named "h <r+3>" with row 1 a scatter.
json fullGrid() {
    json reels = json::array();
    for (int r = 0; r < 5; ++r) {
        json reel = json::array();
        for (int row = 0; row < 3; ++row) reel.push_back(cell("h " + std::to_string(r + 3), row == 1));
        reels.push_back(reel);
    }
    return reels;
}

// The player part is the session object applied along with the result, so a test passes its
// free-spin or money members here. The default is an empty object, which still counts as present;
// an answer without the key is treated as malformed.
json spinAnswer(json player = json::object()) {
    json line = {{"betline", "betline4"},
                 {"hand_type", "flush"},
                 {"has_joker", false},
                 {"reel_highlight", {true, true, true, true, true}}};
    // The win of 6000000000 does not fit in 32 bits, so a test that reads it back also shows that
    // totalWin keeps 64 bits.
    return {{"reels", {{"reels", fullGrid()}, {"slot_lines", {line}}}},
            {"total_win", 6000000000LL},
            {"total_jackpot_win", 120},
            {"free_spins", 0},
            {"player", std::move(player)}};
}

// Flattens the held grid reel by reel, so row i of reel r lands at index 3 * r + i, with an
// asterisk added for a scatter. From fullGrid, index 1 reads "h 3*" (reel 0, row 1) and index 14
// reads "h 7" (reel 4, row 2).
std::vector<std::string> gridCards(const ZQSlotGame* game) {
    std::vector<std::string> cards;
    for (const auto& reel : game->reels) {
        for (ZQPokerSlotSquareSlot* cell : reel) cards.push_back(cell->getCard() + (cell->getIsScatter() ? "*" : ""));
    }
    return cards;
}

}  // namespace

// The models have had no configuration yet: the 20 lines are preset, while the chip stays at 0 and
// there is no picture download until chip values and an assets version arrive.
TEST_F(SlotModelTest, EachSkinHasItsIdentityAndStartsInRealPlayRegisteredWithTheSocketClient) {
    struct Case {
        ZQSlotGame* game;
        const char* code;
        const char* name;
        const char* icon;
    };
    const Case cases[] = {{poker, "poker_slot", "POKER SLOT", "icon/poker_slot_mini_icon.png"},
                          {queen, "queen_slot", "XÈNG HOA QUẢ", "icon/queen_slot_mini_icon.png"},
                          {myNhan, "mntq_slot", "MỸ NHÂN", "icon/mntq.png"}};
    // One copy of the list serves all three cases, because the loop neither creates nor destroys a
    // model.
    std::vector<ZQSocketClientObserver*> socketObservers = ZQSocketClient::getInstance()->getObservers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.game->getGameCode().asString(), c.code);
        EXPECT_EQ(c.game->getName().asString(), c.name);
        EXPECT_EQ(c.game->getMiniIconFile().asString(), c.icon);
        EXPECT_EQ(c.game->betLine, 20);
        EXPECT_EQ(c.game->bet, 0);
        EXPECT_FALSE(c.game->isTestMode);
        EXPECT_FALSE(c.game->hasNewResult);
        EXPECT_EQ(c.game->getBatchDownload(), nullptr);
        EXPECT_NE(std::find(socketObservers.begin(), socketObservers.end(), c.game), socketObservers.end());
    }
}

TEST_F(SlotModelTest, ADestroyedModelLeavesTheSocketClient) {
    ZQSocketClient* client = ZQSocketClient::getInstance();
    size_t before = client->getObservers().size();
    {
        // The model registers itself while it is created, which is why the count is already one
        // higher inside the scope.
        engine::RefPtr<ZQQueenSlotGame> extra(ZQQueenSlotGame::create());
        EXPECT_EQ(client->getObservers().size(), before + 1);
    }
    // Leaving the scope drops the RefPtr's reference, but the autorelease pool may still hold one.
    // Clearing it lets the destructor run before the observers are counted again.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(client->getObservers().size(), before);
}

TEST_F(SlotModelTest, TheGetGameAnswerConfiguresTheModelOfItsCodeAndCurrency) {
    manager->fetchGames();
    std::string requestId;
    // Fetching the games asks for more than one configuration, so the request is picked by game
    // code and currency together. Taking the newest request instead could answer for another
    // model.
    for (const json& sent : peer.getSentRequests("get_game")) {
        const json params = sent.value("params", json());
        if (params.value("game_code", "") == "poker_slot" && params.value("currency_type", "") == "money") {
            requestId = sent.value("requestId", "");
        }
    }
    ASSERT_FALSE(requestId.empty());
    // The balance has to be in place before the answer arrives, since the default chip depends on
    // it. With 20 lines, 15000 covers chip 500 (500 * 20 = 10000) but not chip 1000 (20000), so
    // 500 is expected below; the tests that start with 1000000 get chip 1000.
    me->setMoney(15000, "money");
    answer(requestId, configuration("poker_slot", "7"));

    EXPECT_EQ(poker->chipValues, (std::vector<int64_t>{100, 500, 1000}));
    EXPECT_EQ(poker->bigwinValues, (std::vector<int64_t>{5000, 25000}));
    EXPECT_EQ(poker->trialPlayerMoney, 2000000);
    EXPECT_EQ(poker->helpPage, 3);
    EXPECT_EQ(poker->assetsVersion, "7");
    EXPECT_EQ(poker->bet, 500);
    EXPECT_EQ(poker->totalBet, 10000);
    EXPECT_EQ(poker->getCurrentAssetsVersion(), "7");
    // The stored version's key carries both game code and currency, so the two currencies of one
    // game keep their versions apart.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("poker_slot_assets_version_key_money"), "7");
    // The model with the same code but the other currency got no answer, so it must still be
    // without a download.
    EXPECT_TRUE(manager->getMinigame("poker_slot", "test_money")->getBatchDownload() == nullptr);
}

TEST_F(SlotModelTest, ThePictureListsOfTheSkins) {
    poker->updateData(configuration("poker_slot"));
    myNhan->updateData(configuration("mntq_slot"));
    queen->updateData(configuration("queen_slot"));

    // The list has three runs in a fixed order: indexes 0 to 50 are the skin's own pictures, 51 to
    // 102 the cards, and 103 to 105 the help pages, as many as the configured helpPage of 3.
    ASSERT_EQ(poker->assetFiles.size(), 51u + 52u + 3u);
    EXPECT_EQ(poker->assetFiles.front(), "icon/poker_slot/auto_spin_select_bg.png");
    EXPECT_EQ(poker->assetFiles[50], "icon/poker_slot/poker_slot_bigwin_lbl_bg.png");
    // Each suit takes 13 entries and runs from 3 up to 2, so spades fill 51 to 63, clubs begin at
    // 64, and the two of hearts closes the cards at 51 + 52 - 1 = 102.
    EXPECT_EQ(poker->assetFiles[51], "icon/poker_slot/card/s_3.png");
    EXPECT_EQ(poker->assetFiles[63], "icon/poker_slot/card/s_2.png");
    EXPECT_EQ(poker->assetFiles[64], "icon/poker_slot/card/c_3.png");
    EXPECT_EQ(poker->assetFiles[102], "icon/poker_slot/card/h_2.png");
    EXPECT_EQ(poker->assetFiles.back(), "icon/poker_slot/poker_slot_help3.png");
    EXPECT_NE(dynamic_cast<ZQBatchDownload*>(poker->getBatchDownload()), nullptr);

    ASSERT_EQ(myNhan->assetFiles.size(), 44u);
    // This skin also loads pictures from the poker folder; index 34 is the last one before its own
    // help pages begin at 35.
    EXPECT_EQ(myNhan->assetFiles[34], "icon/poker_slot/poker_slot_bigwin_lbl_bg.png");
    EXPECT_EQ(myNhan->assetFiles[35], "icon/mntq_slot/mntq_help_1.png");
    EXPECT_EQ(myNhan->assetFiles.back(), "icon/mntq_slot/potion.png");
    EXPECT_EQ(myNhan->getCurrentAssetsVersion(), "1");
    EXPECT_NE(myNhan->getBatchDownload(), nullptr);

    // This skin lists no pictures, so a configuration starts no download for it, and saving a
    // version has no effect: the current version stays empty.
    EXPECT_TRUE(queen->assetFiles.empty());
    EXPECT_EQ(queen->getBatchDownload(), nullptr);
    queen->saveAssetsVersion("9");
    EXPECT_EQ(queen->getCurrentAssetsVersion(), "");
}

TEST_F(SlotModelTest, ANewPictureVersionClearsTheCachedPicturesAndTheSameVersionKeepsThem) {
    const std::string url = ZQServerConfig::getHttpBaseUrl() + "/icon/poker_slot/gold_topbar.png";
    ZQImageManager* images = ZQImageManager::getInstance();
    // Writes a file at the path where the image manager looks for this address, which is enough
    // for isImageInCache to report it without any network traffic.
    auto cachePicture = [&] {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->writeStringToFile("png", files->getWritablePath() + images->getPathToCacheFile(engine::Value(url)).asString());
    };
    cachePicture();
    ASSERT_TRUE(images->isImageInCache(engine::Value(url)));

    // Version "2" differs from what is stored, so the model empties the picture cache as part of
    // applying the configuration.
    poker->updateData(configuration("poker_slot", "2"));
    EXPECT_FALSE(images->isImageInCache(engine::Value(url)));
    EXPECT_TRUE(logged("clean it up assets"));

    cachePicture();
    // The message of the first update is still in the log and would make the last check of this
    // test fail, so it is dropped here.
    log.clear();
    poker->updateData(configuration("poker_slot", "2"));
    EXPECT_TRUE(images->isImageInCache(engine::Value(url)));
    EXPECT_FALSE(logged("clean it up assets"));
    ZQImageManager::destroyInstance();
}

// The loop does not restore the model between cases: each bad configuration must leave everything
// as it was, so the same expected values hold after every one.
TEST_F(SlotModelTest, AConfigurationOfWrongTypesKeepsWhatTheModelHolds) {
    poker->updateData(configuration("poker_slot"));
    const int64_t bet = poker->bet;
    // The first three are not objects at all. The last is an object whose members each have the
    // wrong type, so every member has to be checked on its own and skipped.
    for (const json& bad : {json(nullptr), json("text"), json::array(),
                            json({{"chip_values", "x"}, {"bigwin_values", 3}, {"trial_player_money", "lots"},
                                  {"help_page", json::array()}, {"assets_version", 4}, {"game_code", nullptr}})}) {
        SCOPED_TRACE(bad.dump());
        poker->updateData(bad);
        EXPECT_EQ(poker->chipValues, (std::vector<int64_t>{100, 500, 1000}));
        EXPECT_EQ(poker->bigwinValues, (std::vector<int64_t>{5000, 25000}));
        EXPECT_EQ(poker->trialPlayerMoney, 2000000);
        EXPECT_EQ(poker->helpPage, 3);
        EXPECT_EQ(poker->getGameCode().asString(), "poker_slot");
        EXPECT_EQ(poker->getCurrencyType(), "money");
        EXPECT_EQ(poker->bet, bet);
    }
}

// The journal records notifications in the order they were sent, so comparing the whole vector
// fixes the order as well as the number: the game change comes first, then the jackpot change.
TEST_F(SlotModelTest, APingAnswerAppliesTheSessionAndTellsGameThenJackpot) {
    poker->ping();
    EXPECT_EQ(lastParams("slot_ping"), json({{"currency_type", "money"}, {"game_code", "poker_slot"}}));
    answerLast("slot_ping", {{"jackpot_data", {{"rapid", 10}, {"major", 20}, {"mega", 30}}},
                             {"freespins_num", 0},
                             {"freespins_multiple", 3},
                             {"freespins_bet", 700}});
    EXPECT_EQ(poker->jackpotData, (std::map<std::string, int64_t>{{"major", 20}, {"mega", 30}, {"rapid", 10}}));
    EXPECT_EQ(poker->freeSpinsMultiple, 3);
    EXPECT_EQ(poker->freeSpinsBet, 700);
    EXPECT_EQ(journal, (std::vector<std::string>{"poker_slot/money game", "poker_slot/money jackpot"}));

    journal.clear();
    queen->ping();
    // An error instead of a response is shown to the player and ends there: the single journal
    // entry means that neither a game nor a jackpot notification followed.
    answerLast("slot_ping", json(), {{"message", "err:player_not_in_room"}});
    ASSERT_EQ(journal.size(), 1u);
    // A result of 0 from rfind with start position 0 means that the entry begins with this text;
    // what follows is left open.
    EXPECT_EQ(journal[0].rfind("displayError", 0), 0u);
    EXPECT_TRUE(queen->jackpotData.empty());
}

TEST_F(SlotModelTest, ARealSessionObject) {
    struct Case {
        const char* label;
        json session;
        int32_t num, total;
        int64_t bet, totalBet;
        size_t pools;
    };
    // Before each case: chip 500 with 20 lines, a series of 10 of which 6 left, and three pools.
    const Case cases[] = {
        {"no free-spin count", json::object(), 6, 10, 500, 10000, 0},
        {"series over", {{"freespins_num", 0}, {"freespins_bet", 900}}, 0, 0, 500, 10000, 0},
        {"series goes on", {{"freespins_num", 5}, {"freespins_bet", 900}}, 5, 10, 900, 18000, 0},
        {"empty pools", {{"jackpot_data", json::object()}}, 6, 10, 500, 10000, 0},
        {"pools", {{"jackpot_data", {{"rapid", 1}, {"major", 2}}}}, 6, 10, 500, 10000, 2},
        {"wrong types", {{"freespins_num", "x"}, {"jackpot_data", 5}, {"freespins_bet", "y"}}, 6, 10, 500, 10000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // All the members are set again for every row, because the rows change them and would
        // otherwise depend on their order.
        poker->bet = 500;
        poker->betLine = 20;
        poker->freeSpinsNum = 6;
        poker->freeSpinsTotal = 10;
        poker->totalBet = 10000;
        poker->jackpotData = {{"rapid", 1}, {"major", 2}, {"mega", 3}};
        poker->updateSessionData(c.session);
        EXPECT_EQ(poker->freeSpinsNum, c.num);
        EXPECT_EQ(poker->freeSpinsTotal, c.total);
        EXPECT_EQ(poker->bet, c.bet);
        EXPECT_EQ(poker->totalBet, c.totalBet);
        EXPECT_EQ(poker->jackpotData.size(), c.pools);
    }
}

TEST_F(SlotModelTest, AFreeSpinSeriesTakesItsBetAndKeepsItsFirstTotal) {
    poker->bet = 100;
    // A free-spin bet is played on 20 lines whatever was chosen before: the expected stake is 2000
    // * 20 = 40000, where the 7 lines set here would give 14000.
    poker->betLine = 7;
    poker->updateSessionData({{"freespins_num", 5}, {"freespins_bet", 2000}});
    EXPECT_EQ(poker->bet, 2000);
    EXPECT_EQ(poker->totalBet, 40000);
    EXPECT_EQ(poker->freeSpinsTotal, 5);
    // The total is taken from the count when a series begins and then stays, so observers can show
    // 4 left of 5. Copying each new count into the total would lose the length of the series.
    poker->updateSessionData({{"freespins_num", 4}, {"freespins_bet", 2000}});
    EXPECT_EQ(poker->freeSpinsNum, 4);
    EXPECT_EQ(poker->freeSpinsTotal, 5);
}

// The mode at the time of the call decides which set of members is written, so test mode is
// entered before the session object is applied.
TEST_F(SlotModelTest, ATestSessionObjectChangesOnlyTheTestMembers) {
    poker->updateData(configuration("poker_slot"));
    poker->jackpotData = {{"rapid", 1}};
    poker->freeSpinsNum = 2;
    poker->enterTestMode();
    json freeSpins = {{{"bet", 10000}, {"amount", 3}}};
    poker->updateSessionData({{"money", 1500000},
                              {"jackpot_value", 99},
                              {"freespins", freeSpins},
                              {"freespins_num", 3},
                              {"freespins_multiple", 4},
                              {"freespins_bet", 20000},
                              {"jackpot_data", json::object()}});
    EXPECT_EQ(poker->testPlayerMoney, 1500000);
    EXPECT_EQ(poker->testJackpotValue, 99);
    EXPECT_EQ(json(poker->testFreeSpins), freeSpins);
    EXPECT_EQ(poker->testFreeSpinsNum, 3);
    EXPECT_EQ(poker->testFreeSpinsTotal, 3);
    EXPECT_EQ(poker->testFreeSpinsMultiple, 4);
    EXPECT_EQ(poker->testFreeSpinsBet, 20000);
    // In real play the empty jackpot_data above would have cleared the pools. In test play the
    // pool and the real count of 2 must both survive.
    EXPECT_EQ(poker->jackpotData.size(), 1u);
    EXPECT_EQ(poker->freeSpinsNum, 2);

    // A count of 0 ends the test series and clears its total, while the money member, absent this
    // time, keeps its earlier value.
    poker->updateSessionData({{"freespins_num", 0}});
    EXPECT_EQ(poker->testFreeSpinsTotal, 0);
    EXPECT_EQ(poker->testPlayerMoney, 1500000);
}

TEST_F(SlotModelTest, ARealSpinSendsTheBetAndTheAnswerFillsTheResult) {
    poker->updateData(configuration("poker_slot"));
    poker->autoSpinNum = 3;
    poker->spin();
    // The bet sent is the chip for one line, not the stake: 1000 here, with the line count of 20
    // written into the betline text. The balance of 1000000 covers the largest chip, 1000 * 20 =
    // 20000.
    EXPECT_EQ(lastParams("slot_spin"),
              json({{"betline", "betline20"}, {"bet", 1000}, {"currency_type", "money"}, {"game_code", "poker_slot"}}));
    answerLast("slot_spin", spinAnswer({{"freespins_multiple", 2}}));

    EXPECT_TRUE(poker->hasNewResult);
    std::vector<std::string> cards = gridCards(poker);
    ASSERT_EQ(cards.size(), 15u);
    EXPECT_EQ(cards[0], "h 3");
    EXPECT_EQ(cards[1], "h 3*");
    EXPECT_EQ(cards[14], "h 7");
    ASSERT_EQ(poker->slotLines.size(), 1u);
    EXPECT_EQ(poker->slotLines[0].value("betline", ""), "betline4");
    EXPECT_EQ(poker->totalWin, 6000000000LL);
    EXPECT_EQ(poker->totalJackpotWin, 120);
    EXPECT_EQ(poker->freeSpinsMultiple, 2);
    // An accepted spin uses up one automatic spin, so the counter goes from 3 to 2.
    EXPECT_EQ(poker->autoSpinNum, 2);
    EXPECT_EQ(journal, std::vector<std::string>{"poker_slot/money game"});

    // Returns the model to the state before a result: flag, grid, lines and win are all cleared,
    // so the next round cannot show the previous one.
    poker->resetDataForGame();
    EXPECT_FALSE(poker->hasNewResult);
    EXPECT_TRUE(poker->reels.empty());
    EXPECT_TRUE(poker->slotLines.empty());
    EXPECT_EQ(poker->totalWin, 0);
}

// The poker answers go to the platform's crash report, the other skins' to the engine log, each as
// the JSON text the server sent.
TEST_F(SlotModelTest, EachSkinLogsTheSpinAnswersJsonText) {
    struct Case {
        ZQSlotGame* game;
        bool toCrashLog;
    };
    // The second answer lacks every member and cannot be used as a result. It has to be logged all
    // the same, so logging must not depend on the answer being well formed.
    const json answers[] = {spinAnswer({{"freespins_num", 0}}), json::object()};
    for (const Case& c : {Case{poker, true}, Case{queen, false}, Case{myNhan, false}}) {
        for (const json& answer : answers) {
            SCOPED_TRACE(c.game->getGameCode().asString() + " " + answer.dump().substr(0, 20));
            log.clear();
            // The list of crash-log calls keeps growing through the test, so its length is noted
            // before the spin and the check is for one more entry, or none.
            const size_t crashLines = peer.getOutgoing("logToCrashLog").size();
            c.game->spin();
            answerLast("slot_spin", answer);
            std::vector<json> crashLog = peer.getOutgoing("logToCrashLog");
            const bool engineLogged = std::find(log.begin(), log.end(), answer.dump()) != log.end();
            EXPECT_EQ(engineLogged, !c.toCrashLog);
            ASSERT_EQ(crashLog.size(), crashLines + (c.toCrashLog ? 1 : 0));
            if (c.toCrashLog) {
                EXPECT_EQ(crashLog.back().at("calling_method_params").value("message", ""),
                          "pokerslotresult " + answer.dump());
            }
        }
    }
}

TEST_F(SlotModelTest, TheFruitAndMyNhanSkinsIgnoreTheScatterMark) {
    // The casts give both elements one pointer type, which the initializer list needs to deduce
    // its own.
    for (ZQSlotGame* game : {static_cast<ZQSlotGame*>(queen), static_cast<ZQSlotGame*>(myNhan)}) {
        SCOPED_TRACE(game->getGameCode().asString());
        game->updateResultData(spinAnswer());
        std::vector<std::string> cards = gridCards(game);
        ASSERT_EQ(cards.size(), 15u);
        // The answer marks row 1 of each reel, five cells in all, so a skin that read the mark
        // would give 5 here instead of 0.
        EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [](const std::string& c) { return c.back() == '*'; }), 0);
    }
}

TEST_F(SlotModelTest, AwardedFreeSpinsGrowTheSeriesBeforeTheSessionIsApplied) {
    poker->freeSpinsTotal = 10;
    poker->freeSpinsNum = 4;
    json answer = spinAnswer({{"freespins_num", 6}, {"freespins_bet", 500}});
    answer["free_spins"] = 3;
    poker->updateResultData(answer);
    // The award is added first, 10 + 3 = 13. The session then sets the count to 6 and leaves the
    // total alone, since a series is already running.
    EXPECT_EQ(poker->freeSpinsWon, 3);
    EXPECT_EQ(poker->freeSpinsTotal, 13);
    EXPECT_EQ(poker->freeSpinsNum, 6);

    poker->enterTestMode();
    poker->updateResultData(answer);
    // This is the part that depends on the order. The test total starts at 0, the award makes it
    // 3, and the session's count of 6 then finds a running series. With the session first, the
    // total would become 6 and then 9.
    EXPECT_EQ(poker->testFreeSpinsTotal, 3);
    EXPECT_EQ(poker->testFreeSpinsNum, 6);
    EXPECT_EQ(poker->freeSpinsTotal, 13);
}

TEST_F(SlotModelTest, AwardsOfFreeSpinsNearTheLimitHoldTheSeriesAtTheLimit) {
    json answer = spinAnswer({{"freespins_num", 6}, {"freespins_bet", 500}});
    answer["free_spins"] = INT32_MAX;
    poker->updateResultData(answer);
    // The first award already brings the total to INT32_MAX. Adding the second in plain 32-bit
    // arithmetic would overflow, so the total has to stop at the limit.
    poker->updateResultData(answer);
    EXPECT_EQ(poker->freeSpinsTotal, INT32_MAX);
}

TEST_F(SlotModelTest, NotEnoughMoneyOnATestSpinStopsTestAutoSpinAndStillEndsTheSpin) {
    poker->updateData(configuration("poker_slot"));
    // Gives the model a grid to hold, so that the later count of 15 cells shows that the refusal
    // did not clear it.
    poker->updateResultData(spinAnswer());
    poker->hasNewResult = false;
    poker->enterTestMode();
    poker->testAutoSpinNum = 5;
    poker->autoSpinNum = 2;
    journal.clear();
    poker->spin();
    json params = lastParams("slot_spin_test");
    // Test play sends its own state with the request: the trial money from the configuration, the
    // starting test jackpot, and the free spins as an empty array. The null default given to value
    // would differ from that array if the key were absent.
    EXPECT_EQ(params.value("player_money", 0), 2000000);
    EXPECT_EQ(params.value("jackpot_value", 0), 100000000);
    EXPECT_EQ(params.value("freespins", json()), json::array());
    EXPECT_EQ(params.value("betline", ""), "betline20");
    answerLast("slot_spin_test", json(), {{"message", "err:not_enough_money"}});

    // The spin was sent in test play, so the test counter goes to 0 and the real one keeps its 2.
    EXPECT_EQ(poker->testAutoSpinNum, 0);
    EXPECT_EQ(poker->autoSpinNum, 2);
    // A refusal raises the flag and notifies the observers just like a result, after the error is
    // shown. Without that, whoever waits for the spin to end would go on waiting.
    EXPECT_TRUE(poker->hasNewResult);
    EXPECT_EQ(gridCards(poker).size(), 15u);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].rfind("displayError", 0), 0u);
    EXPECT_EQ(journal[1], "poker_slot/money game");
}

// Only a want of money ends automatic spinning, and only in the mode the spin was sent in; any other
// refusal leaves the counter as it was (a refused spin is not counted).
TEST_F(SlotModelTest, OnlyARefusalForWantOfMoneyEndsAutomaticSpinning) {
    poker->updateData(configuration("poker_slot"));
    struct Case {
        const char* message;
        bool testPlay;
        int32_t testAutoSpinsLeft;
        int32_t realAutoSpinsLeft;
    };
    // The first row is the one that stops spinning, and in real play it clears just the real
    // counter. An error with an empty message is still a refusal, and it leaves both counters as
    // they were.
    const Case cases[] = {
        {"err:not_enough_money", false, 5, 0},
        {"err:server_busy", false, 5, 2},
        {"err:server_busy", true, 5, 2},
        {"", true, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + (c.testPlay ? " in test play" : " in real play"));
        if (c.testPlay) {
            poker->enterTestMode();
        } else {
            poker->enterNormalMode();
        }
        // Both counters are set again for each row, because the first row leaves the real one at
        // 0.
        poker->testAutoSpinNum = 5;
        poker->autoSpinNum = 2;
        poker->spin();
        answerLast(c.testPlay ? "slot_spin_test" : "slot_spin", json(), {{"message", c.message}});
        EXPECT_EQ(poker->testAutoSpinNum, c.testAutoSpinsLeft);
        EXPECT_EQ(poker->autoSpinNum, c.realAutoSpinsLeft);
        EXPECT_TRUE(poker->hasNewResult);
    }
}

// Spinning and taking the stake off the shown balance are two calls, made in this order. The
// answer then settles the stake: 1000000 - 20000 = 980000 goes back to 1000000 after a refusal and
// stays at 980000 after an accepted spin.
TEST_F(SlotModelTest, ARefusedSpinGivesTheStakeBack) {
    poker->updateData(configuration("poker_slot"));
    ASSERT_EQ(poker->totalBet, 20000);
    poker->spin();
    poker->fakeDecreasePlayerMoneyBeforeSpin();
    EXPECT_EQ(me->getMoney("money"), 980000);
    answerLast("slot_spin", json(), {{"message", "err:server_busy"}});
    EXPECT_EQ(me->getMoney("money"), 1000000);

    // A spin the server took keeps its stake off the shown balance until the player data says more.
    poker->spin();
    poker->fakeDecreasePlayerMoneyBeforeSpin();
    answerLast("slot_spin", spinAnswer());
    EXPECT_EQ(me->getMoney("money"), 980000);

    poker->enterTestMode();
    poker->spin();
    poker->fakeDecreasePlayerMoneyBeforeSpin();
    // In test play the same calls work on the trial money, 2000000 - 20000 = 1980000, and the real
    // balance keeps the 980000 left by the accepted spin.
    EXPECT_EQ(poker->testPlayerMoney, 1980000);
    answerLast("slot_spin_test", json(), {{"message", "err:server_busy"}});
    EXPECT_EQ(poker->testPlayerMoney, 2000000);
    EXPECT_EQ(me->getMoney("money"), 980000);

    // A balance the server raised to the limit meanwhile stays there with the stake back.
    poker->spin();
    poker->fakeDecreasePlayerMoneyBeforeSpin();
    // Set after the stake was taken, so returning 20000 would pass the 64-bit limit. The sum has
    // to stop at INT64_MAX instead of wrapping to a negative balance.
    poker->testPlayerMoney = INT64_MAX;
    answerLast("slot_spin_test", json(), {{"message", "err:server_busy"}});
    EXPECT_EQ(poker->testPlayerMoney, INT64_MAX);
    poker->enterNormalMode();
    poker->spin();
    poker->fakeDecreasePlayerMoneyBeforeSpin();
    me->setMoney(INT64_MAX, "money");
    answerLast("slot_spin", json(), {{"message", "err:server_busy"}});
    EXPECT_EQ(me->getMoney("money"), INT64_MAX);
}

TEST_F(SlotModelTest, ATestSpinAnsweredAfterLeavingTouchesNeitherPlayMode) {
    poker->updateData(configuration("poker_slot"));
    poker->jackpotData = {{"rapid", 4}};
    poker->enterTestMode();
    poker->spin();
    poker->fakeDecreasePlayerMoneyBeforeSpin();
    // Leaving ends test play while the spin is still unanswered, so the answer arrives when the
    // model is back in real play. It must be judged by the visit it was sent in, not by the mode
    // at arrival.
    poker->cleanupGame();
    const int64_t defaultBet = poker->bet;
    journal.clear();

    // Each player member here would show if it were applied as real play: three free spins, a chip
    // of 10000, and pools emptied because jackpot_data is absent.
    json late = spinAnswer({{"money", 5}, {"freespins_num", 3}, {"freespins_bet", 10000}, {"jackpot_value", 1}});
    answerLast("slot_spin_test", late);
    EXPECT_FALSE(poker->isTestMode);
    EXPECT_EQ(poker->freeSpinsNum, 0);
    EXPECT_EQ(poker->bet, defaultBet);
    EXPECT_EQ(poker->jackpotData, (std::map<std::string, int64_t>{{"rapid", 4}}));
    // The late answer does not even end a spin: no flag, no grid and no notification, since nobody
    // in the present visit is waiting for it.
    EXPECT_FALSE(poker->hasNewResult);
    EXPECT_TRUE(poker->reels.empty());
    EXPECT_TRUE(journal.empty());

    // A real spin of the next visit is answered as usual.
    poker->spin();
    answerLast("slot_spin", spinAnswer({{"freespins_num", 2}, {"freespins_bet", 700}}));
    EXPECT_EQ(poker->freeSpinsNum, 2);
    EXPECT_EQ(poker->bet, 700);
}

TEST_F(SlotModelTest, AmountsBeyondThirtyTwoBitsAndAStakeThatWouldOverflow) {
    poker->updateData({{"chip_values", {100, 5000000000LL}}, {"trial_player_money", 9000000000LL}});
    poker->updateSessionData({{"jackpot_data", {{"mega", 3000000000LL}}}});
    EXPECT_EQ(poker->jackpotData.at("mega"), 3000000000LL);
    poker->enterTestMode();
    EXPECT_EQ(poker->testPlayerMoney, 9000000000LL);
    // The stake is the chip of 5000000000 times 20 lines, which needs 64 bits in the
    // multiplication as well as in the result.
    EXPECT_EQ(poker->totalBet, 100000000000LL);
    poker->updateSessionData({{"money", 7000000000LL}, {"jackpot_value", 4000000000LL}});
    EXPECT_EQ(poker->testPlayerMoney, 7000000000LL);
    EXPECT_EQ(poker->testJackpotValue, 4000000000LL);

    poker->enterNormalMode();
    // A third of the limit times 20 lines is more than six times INT64_MAX, so the stake is held
    // at the limit.
    poker->updateSessionData({{"freespins_num", 1}, {"freespins_bet", INT64_MAX / 3}});
    EXPECT_EQ(poker->totalBet, INT64_MAX);
    EXPECT_FALSE(poker->isEnoughMoneyToSpin() && poker->freeSpinsNum == 0);
}

TEST_F(SlotModelTest, AMalformedSpinAnswerKeepsTheGridHeldBeforeAndNoCrash) {
    // A well-formed session goes into most of the bad answers. If an answer were applied piece by
    // piece, its pool of 9, count of 4 or chip of 900 would turn up in the checks below; a bad
    // answer has to be refused whole.
    const json player = {{"jackpot_data", {{"rapid", 9}}}, {"freespins_num", 4}, {"freespins_bet", 900}};
    json shortReel = spinAnswer(player);
    // Removing one cell leaves a reel of two, and the next case leaves four reels. Both break the
    // five by three shape that a grid must have.
    shortReel["reels"]["reels"][2].erase(0);
    json fourReels = spinAnswer(player);
    fourReels["reels"]["reels"].erase(4);
    json textCell = spinAnswer(player);
    textCell["reels"]["reels"][0][0] = "h a";
    json numberCard = spinAnswer(player);
    numberCard["reels"]["reels"][1][1]["card"] = 7;
    json noPlayer = spinAnswer();
    noPlayer.erase("player");
    json textWin = spinAnswer(player);
    textWin["total_win"] = "1000";
    json linesObject = spinAnswer(player);
    // A single key and value in double braces makes a JSON object, not an array, so the lines have
    // the wrong container type here.
    linesObject["reels"]["slot_lines"] = {{"betline", "betline1"}};
    json badMembers = {{"reels", 3}, {"total_win", "x"}, {"free_spins", "y"}, {"player", "z"}};
    poker->updateData(configuration("poker_slot"));
    for (const json& answer : {shortReel, fourReels, textCell, numberCard, noPlayer, textWin, linesObject, badMembers,
                               json("text"), json::array({1})}) {
        SCOPED_TRACE(answer.dump());
        // A good answer comes first in every round, to give the model a grid, one line and a win
        // to hold. The members set after it must come later, because applying that answer changes
        // them too.
        poker->updateResultData(spinAnswer());
        const std::vector<std::string> held = gridCards(poker);
        poker->hasNewResult = false;
        poker->jackpotData = {{"rapid", 4}};
        poker->freeSpinsNum = 0;
        poker->autoSpinNum = 3;
        const int64_t bet = poker->bet;
        poker->updateResultData(answer);
        // The spin still ends, so the flag is raised over the old result, and automatic spinning
        // stops: the counter drops from 3 to 0, not to 2.
        EXPECT_TRUE(poker->hasNewResult);
        EXPECT_EQ(gridCards(poker), held);
        EXPECT_EQ(poker->slotLines.size(), 1u);
        EXPECT_EQ(poker->totalWin, 6000000000LL);
        EXPECT_EQ(poker->jackpotData, (std::map<std::string, int64_t>{{"rapid", 4}}));
        EXPECT_EQ(poker->freeSpinsNum, 0);
        EXPECT_EQ(poker->bet, bet);
        EXPECT_EQ(poker->autoSpinNum, 0);
        EXPECT_EQ(me->getMoney("money"), 1000000);
    }
}

TEST_F(SlotModelTest, TheJackpotPushReachesOnlyTheModelOfItsCodeAndCurrency) {
    // Each of the three pushes misses in one respect: the currency, the game code, or the name of
    // the event. The real-money model must stay untouched by all of them.
    push("slot_jackpot_change",
         {{"currency_type", "test_money"}, {"game_code", "poker_slot"}, {"jackpot_data", {{"rapid", 5}}}});
    push("slot_jackpot_change", {{"currency_type", "money"}, {"game_code", "tienlen"}, {"jackpot_data", {{"rapid", 5}}}});
    push("slot_change", {{"currency_type", "money"}, {"game_code", "poker_slot"}, {"jackpot_data", {{"rapid", 5}}}});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(poker->jackpotData.empty());

    push("slot_jackpot_change",
         {{"currency_type", "money"}, {"game_code", "queen_slot"}, {"jackpot_data", {{"mega", 8}, {"rapid", 5}}}});
    EXPECT_EQ(queen->jackpotData, (std::map<std::string, int64_t>{{"mega", 8}, {"rapid", 5}}));
    // Pools of the wrong type count as none, so the earlier two are dropped. Observers are still
    // told, which gives the second journal entry.
    push("slot_jackpot_change", {{"currency_type", "money"}, {"game_code", "queen_slot"}, {"jackpot_data", "x"}});
    EXPECT_TRUE(queen->jackpotData.empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"queen_slot/money jackpot", "queen_slot/money jackpot"}));
    EXPECT_TRUE(manager->getMinigame("queen_slot", "test_money") != nullptr);
}

TEST_F(SlotModelTest, ObserversAreListedOnceAndMayLeaveDuringANotification) {
    // The recorder is already on the list, so adding it again is refused; removing an observer
    // that is not listed also returns false. The list keeps the order of adding.
    EXPECT_FALSE(poker->addObserver(&recorder));
    RecordingSlotObserver second(&journal, "second");
    RecordingSlotObserver third(&journal, "third");
    EXPECT_FALSE(poker->removeObserver(&second));
    EXPECT_TRUE(poker->addObserver(&second));
    EXPECT_TRUE(poker->addObserver(&third));
    EXPECT_EQ(poker->getObservers(),
              (std::vector<ZQPokerSlotGameObserver*>{&recorder, &second, &third}));

    // The second observer takes itself and the third off the list from its callback.
    second.onNotify = [&] {
        poker->removeObserver(&second);
        poker->removeObserver(&third);
    };
    poker->notifyGameChange();
    EXPECT_EQ(journal, (std::vector<std::string>{"poker_slot/money game", "second poker_slot/money game"}));
    // The second and third observers are local objects, and the model keeps bare pointers to them,
    // so they have to be off the list before the test returns.
    EXPECT_EQ(poker->getObservers(), std::vector<ZQPokerSlotGameObserver*>{&recorder});
}
