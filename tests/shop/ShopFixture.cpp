/*
 * Puts a 1136x640 view, a running scene and signed-in player 1001 in place before a shop test, and
 * gives the tests short ways to tap, type, wait and answer requests. Tapping and waiting go
 * through peer.flush(), so a test can look at the sent requests right after a tap. Errors the app
 * would present go into shownErrors instead.
 */
#include "ShopFixture.h"

#include "app/ZQAppGames.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQErrorMessage.h"
#include "util/ZQJson.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBannerView.h"

#include "kit/YWLabel.h"

#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

#include "support/TouchInjection.h"

void ShopTest::SetUp() {
    ClientFixture::SetUp();
    ZQAppGames::install();
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("shop test", engine::Rect(0, 0, 1136, 640)));
    // The visible size comes from the director, so the view has to be set before this line.
    ZQViewUtils::setScreenSize(director->getVisibleSize());
    // Kept before the next statement overwrites it.
    appErrorPresenter = ZQUtilLinks::shared().presentError;
    ZQUtilLinks::shared().presentError = [this](const ZQErrorMessage&, const nlohmann::json& error) {
        shownErrors.push_back(ZQJson::getString(error, "message"));
    };
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    ZQGameManager::getInstance();
    // Signed in: the connection check puts no loading screen over the panels.
    ZQSocketClient::getInstance()->setIsAuth(true);
    player = players->getPlayer(1001);
    player->setUsername(engine::Value("lan_nguyen"));
    players->setPlayer(player);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    peer.flush();
}

void ShopTest::tapNode(engine::Node* node) {
    // A failed ASSERT leaves this helper, not the calling test, which goes on with its next line.
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    testsupport::tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    peer.flush();
}

void ShopTest::run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 1.3 s gives 78.5, cut to 78, even if the product
    // comes out just under 78.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) peer.flush();
}

void ShopTest::type(engine::EditBox* box, const std::string& text) {
    ASSERT_NE(box, nullptr);
    box->injectText(text);
    box->injectReturn();
}

nlohmann::json ShopTest::lastParams(const std::string& requestName) const {
    // Null stands both for no such request and for a request without params, so a comparison with
    // expected params fails cleanly.
    std::vector<nlohmann::json> requests = sent(requestName);
    return requests.empty() ? nlohmann::json() : requests.back().value("params", nlohmann::json());
}

void ShopTest::answerLast(const std::string& requestName, const nlohmann::json& response,
                          const nlohmann::json& error) {
    answer(lastRequestId(requestName), response, error);
}

std::string ShopTest::bannerTitle() {
    // hasInstance() comes first, so a test without a message manager gets "" here.
    if (!ZQMessageManager::hasInstance() || !ZQMessageManager::getInstance()->getBannerView()) return "";
    return ZQMessageManager::getInstance()->getBannerView()->getTitleLabel()->getString();
}
