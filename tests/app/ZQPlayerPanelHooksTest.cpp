/*
 * Checks that, once the hooks are installed, a seat at the table and a tapped player in the grid
 * both bring up a profile of the right player. The fixture runs an empty scene, installs the hooks
 * and prepares player 7. Each test then opens its panel in its own way and looks for the profile
 * through the same search.
 */
#include "app/ZQPlayerPanelHooks.h"

#include "social/ZQProfileView.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerGridView.h"
#include "table/ZQPlayerView.h"

#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/ClientFixture.h"
#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

namespace {

class PlayerPanelHooksTest : public testsupport::ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ZQViewUtils::setScreenSize(engine::Size(1136, 640));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        testsupport::nextFrame();
        ZQPlayerPanelHooks::install();
        seated = ZQPlayerManager::getInstance()->getPlayer(7);
        seated->setUsername(engine::Value("lan"));
    }
    // The current room and the two hooks live outside the fixture and would carry over into later
    // tests. The manager lets go of the room before the fixture drops its reference, so it is not
    // left naming a room already given up.
    void releaseTestObjects() override {
        ZQGameManager::getInstance()->setCurrentRoom(nullptr);
        room.reset();
        ZQGameScene::setSeatPanelHooks({});
        ZQPlayerGridView::setProfileOpener(nullptr);
    }
    // Steps one frame before searching the scene, so call it after the action under test; the
    // tests check the result for null.
    ZQProfileView* profileOnScreen() {
        testsupport::nextFrame();
        return testsupport::findFirst<ZQProfileView>(scene);
    }
    engine::Scene* scene = nullptr;
    ZQPlayer* seated = nullptr;
    // Keeps the room referenced beyond the test body, until releaseTestObjects resets it.
    engine::RefPtr<ZQRoom> room;
};

TEST_F(PlayerPanelHooksTest, ASeatOpensTheProfileOfItsPlayer) {
    ZQGame* game = ZQGameManager::getInstance()->getGame("tienlen", "money");
    room.reset(ZQRoom::create(game));
    room->addPlayer(seated, 0);
    ZQGameManager::getInstance()->setCurrentRoom(room.get());
    ZQGameScene* table = ZQGameScene::create(game, room.get());
    ASSERT_NE(table, nullptr);
    table->setContentSize(engine::Size(1136, 640));
    scene->addChild(table);
    // Asks by the player's number 7, not by the seat, which is 0 here, so mixing up the two would
    // show.
    table->openSeatInfo(7);
    ZQProfileView* profile = profileOnScreen();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getPlayer(), seated);
}

TEST_F(PlayerPanelHooksTest, TheStandingPlayersGridOpensTheProfileOfATappedPlayer) {
    engine::Vector<ZQPlayer*> standing;
    standing.pushBack(seated);
    ZQPlayerGridView* grid =
        ZQPlayerGridView::create("Người xem", ZQGameManager::getInstance()->getGame("tienlen", "money"), standing);
    ASSERT_NE(grid, nullptr);
    grid->display();
    testsupport::nextFrame();
    ZQPlayerView* seat = grid->getSeats().at(0);
    const engine::Size& size = seat->getContentSize();
    // The middle is worked out in the seat's own space, (50, 40) for a seat of 100 by 80, and must
    // become a world point before the tap.
    testsupport::tapAtScreenPoint(seat->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    ZQProfileView* profile = profileOnScreen();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getPlayer(), seated);
}

}  // namespace
