#include "TableFixture.h"

#include "model/ZQGameManager.h"
#include "model/ZQMinigame.h"
#include "model/ZQRoom.h"
#include "screen/ZQScene.h"
#include "table/ZQGameScene.h"
#include "table/ZQMinigameScene.h"

#include "engine/scene/Director.h"

#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A table or a minigame board as a scene of its own over the fixture's running scene.
class GuardedPopTest : public TableFixture {
protected:
    engine::Director* director() const { return engine::Director::getInstance(); }

    ZQScene* tableScene() {
        room_ = ZQRoom::create(game("tienlen"));
        return ZQGameScene::createScene(room_->getGame(), room_.get());
    }

    ZQScene* minigameScene() {
        ZQMinigame* sicbo = ZQGameManager::getInstance()->getMinigame("sicbo", "money");
        auto* scene = dynamic_cast<ZQScene*>(ZQGameManager::getInstance()->getMinigameScene(sicbo));
        EXPECT_NE(scene, nullptr);
        EXPECT_NE(dynamic_cast<ZQMinigameScene*>(scene ? scene->getMainLayer() : nullptr), nullptr);
        return scene;
    }

    engine::RefPtr<ZQRoom> room_;
};

TEST_F(GuardedPopTest, ATableOrABoardOnTopPopsItsOwnSceneOnce) {
    const std::function<ZQScene*()> screens[] = {[this] { return tableScene(); }, [this] { return minigameScene(); }};
    for (const auto& make : screens) {
        ZQScene* screen = make();
        ASSERT_NE(screen, nullptr);
        director()->pushScene(screen);
        testsupport::nextFrame();
        ASSERT_EQ(director()->getSceneCount(), 2u);

        // A double tap on the way out: the second press finds another scene on top.
        EXPECT_TRUE(screen->getMainLayer()->popOwnScene());
        EXPECT_FALSE(screen->getMainLayer()->popOwnScene());
        EXPECT_EQ(director()->getSceneCount(), 1u);
        EXPECT_EQ(director()->getNextScene(), scene_);
        testsupport::nextFrame();
    }
}

TEST_F(GuardedPopTest, ATableUnderAnotherSceneOnTheRootOrAsAnOverlayPopsNothing) {
    // Pushed in the same frame as the scene above it: the table still runs, but is not on top.
    ZQScene* table = tableScene();
    director()->pushScene(table);
    testsupport::nextFrame();
    engine::Scene* dialog = engine::Scene::create();
    director()->pushScene(dialog);
    EXPECT_FALSE(table->getMainLayer()->popOwnScene());
    EXPECT_EQ(director()->getNextScene(), dialog);
    director()->popScene();
    testsupport::nextFrame();

    // The Tài Xỉu table floats over the running scene; leaving it must not take that scene away.
    ZQGameScene* overlay = ZQGameScene::create(room_->getGame(), room_.get());
    table->addChild(overlay);
    EXPECT_FALSE(overlay->popOwnScene());
    EXPECT_EQ(director()->getNextScene(), table);

    director()->popScene();
    testsupport::nextFrame();
    ZQScene* root = tableScene();
    director()->replaceScene(root);
    testsupport::nextFrame();
    ASSERT_EQ(director()->getSceneCount(), 1u);
    EXPECT_FALSE(root->getMainLayer()->popOwnScene());
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

}  // namespace
