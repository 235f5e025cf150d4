/*
 * Checks how the help view turns a game or minigame into the address of its help page. The views
 * are built from game objects, and `helpUrl` is also called directly with a base, code and
 * currency. An address is made just for known values under a web base; otherwise the result is an
 * empty string and nothing is loaded.
 */
#include "SocialFixture.h"

#include "social/ZQGameHelpView.h"

#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQMinigame.h"
#include "net/ZQServerConfig.h"

#include "engine/ui/WebView.h"

#include <gtest/gtest.h>

namespace {

class GameHelpTest : public SocialFixture {};

TEST_F(GameHelpTest, RoomGamesAndMinigamesAskForThePageOfTheirCodeAndCurrency) {
    const std::string base = ZQServerConfig::getHttpBaseUrl();
    struct Case {
        const char* name;
        ZQGameHelpView* view;
        std::string url;
    };
    // The minigame is looked up by code and currency together, and its page address carries both.
    ZQMinigame* sicbo = ZQGameManager::getInstance()->getMinigame("sicbo", "test_money");
    ASSERT_NE(sicbo, nullptr);
    const Case cases[] = {
        {"room game for GEM", ZQGameHelpView::create(engine::Size(1136, 640), game("tienlen", "money")),
         base + "/game/tienlen/help?currency_type=money"},
        {"the same game for XU", ZQGameHelpView::create(engine::Size(1136, 640), game("tienlen", "test_money")),
         base + "/game/tienlen/help?currency_type=test_money"},
        {"a minigame", ZQGameHelpView::create(engine::Size(1136, 640), sicbo),
         base + "/game/sicbo/help?currency_type=test_money"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.view, nullptr);
        EXPECT_EQ(c.view->getWebView()->getURL(), c.url);
        // The page is requested once while the view is created, with no frame stepped or second
        // call needed.
        EXPECT_EQ(c.view->getWebView()->getLoadCount(), 1);
    }
    // Without a game there is no view at all. The cast picks the `ZQGame` overload, as a bare null
    // would fit the minigame one too.
    EXPECT_EQ(ZQGameHelpView::create(engine::Size(1136, 640), static_cast<ZQGame*>(nullptr)), nullptr);
}

TEST_F(GameHelpTest, OnlyKnownCodesAndCurrenciesUnderAWebBaseMakeAnAddress) {
    struct Case {
        const char* name;
        const char* base;
        const char* code;
        const char* currency;
        const char* url;
    };
    // The trailing slash of the second base is not doubled in the address. Each refused case
    // spoils one part and keeps the others valid, so a failure names the check that let it
    // through.
    const Case cases[] = {
        {"known", "http://game.test:2086", "baucua", "money", "http://game.test:2086/game/baucua/help?currency_type=money"},
        {"base with a trailing slash", "https://game.test/", "xocdia", "test_money",
         "https://game.test/game/xocdia/help?currency_type=test_money"},
        {"a path in the code", "http://game.test", "../../admin", "money", ""},
        {"a query in the code", "http://game.test", "tienlen?x=1", "money", ""},
        {"a script address as code", "http://game.test", "javascript:alert(1)", "money", ""},
        {"an unknown currency", "http://game.test", "tienlen", "money&debug=1", ""},
        {"vip points are no table currency", "http://game.test", "tienlen", "vip_point", ""},
        {"an empty code", "http://game.test", "", "money", ""},
        {"a base that is no web address", "file:///etc", "tienlen", "money", ""},
        {"no base", "", "tienlen", "money", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZQGameHelpView::helpUrl(c.base, c.code, c.currency), c.url);
    }
}

TEST_F(GameHelpTest, AGameOfAnUnknownCodeLoadsNothing) {
    ZQGame* odd = game("tienlen");
    // Changes the code on the game object itself. The view is still created, unlike with a null
    // game, but its web view stays without an address.
    odd->setGameCode(engine::Value("<script>"));
    ZQGameHelpView* view = ZQGameHelpView::create(engine::Size(1136, 640), odd);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getWebView()->getURL(), "");
    // Puts the known code back, so the game object is not left with the odd one.
    odd->setGameCode(engine::Value("tienlen"));
}

}  // namespace
