/*
 * Runs the application's launch, background and foreground hooks against the fixture's peer and
 * checks what they create, request and save. SetUp removes the singletons that the base fixture
 * leaves, so each test starts like a new process and launches the app itself. The checks then read
 * the peer's record of calls, the screen on top or the settings file.
 */
#include "model/SessionFixture.h"

#include "app/ZQApplication.h"
#include "engine/platform/FileUtils.h"
#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "net/ZQHttpClient.h"

namespace {

// The real launch, with the fixture's start screen in place of the sign-in screen and the stand-in
// lobby in place of the lobby.
class TestApplication : public ZQApplication {
protected:
    engine::Scene* createStartScene() override {
        // Both links are cleared while the launch asks for its first screen, so a value set before
        // that moment no longer decides which lobby is built.
        ZQScreenLinks::shared().createLobbyScene = nullptr;
        ZQScreenLinks::shared().isLobbyLayer = nullptr;
        ZQLayer* layer = ZQLayer::create();
        layer->setName("start");
        return ZQScene::createWithMainLayer(layer);
    }
};

}  // namespace

class LaunchTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // Launch from nothing: no manager, socket client or HTTP client yet.
        ZQPlayerManager::destroyInstance();
        ZQGameManager::destroyInstance();
        ZQSocketClient::destroyInstance();
        ZQHttpClient::destroyInstance();
        engine::Director::getInstance()->reset();
        // Calls recorded during the base set-up would otherwise count as the launch's own, and the
        // first test compares the list exactly.
        peer.clearOutgoing();
    }
    void TearDown() override {
        ZQHttpClient::destroyInstance();
        SessionTest::TearDown();
    }
    TestApplication app;
};

TEST_F(LaunchTest, LaunchCreatesTheManagersAndTheConnectionObjectsButDoesNotConnect) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_TRUE(ZQPlayerManager::hasInstance());
    EXPECT_NE(ZQSocketClient::getInstance()->getSocketManager(), nullptr);
    EXPECT_NE(ZQSocketClient::getInstance()->getLoadingView(), nullptr);
    std::vector<std::string> created;
    for (const json& envelope : peer.getOutgoing()) {
        const std::string name = envelope.value("calling_method_name", "");
        // A match at position 0 means "starts with": getAppVersion and createNativeHttpClient are
        // kept, while startSocketConnection is left out and checked on its own below.
        if (name.rfind("createNative", 0) == 0 || name.rfind("get", 0) == 0) created.push_back(name);
    }
    // The player manager comes first: it asks for the device data, then brings the socket client.
    EXPECT_EQ(created, (std::vector<std::string>{"getDeviceIdentifier", "getAppVersion", "getDeviceCodeAndType",
                                                 "createNativeSocketManager", "createNativeHttpClient"}));
    EXPECT_TRUE(sent("startSocketConnection").empty());
    // The identifier is an answer from the peer, so it is read only after the queue has been
    // flushed.
    peer.flush();
    EXPECT_EQ(ZQPlayerManager::getInstance()->getDeviceIdentifier().asString(), "dev-42");
}

TEST_F(LaunchTest, BackgroundAndForegroundReachThePlayerManager) {
    app.applicationDidFinishLaunching();
    // SetUp destroyed the earlier instances, so the fixture's pointers are moved to those the
    // launch made before the sign-in helper is used.
    players = ZQPlayerManager::getInstance();
    client = ZQSocketClient::getInstance();
    signInWithPassword();
    ASSERT_EQ(screen(), "lobby");
    engine::Director::getInstance()->pushScene(ZQScene::createWithMainLayer(NotPersistingLayer::create("slot")));
    settle();
    ASSERT_EQ(screen(), "slot");
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    settle();
    EXPECT_EQ(screen(), "lobby");
    // The exact number is not fixed, only that it is at least two; it is kept as the baseline for
    // the second trip to the background.
    const size_t fetched = peer.getSentRequests("get_player_data").size();
    EXPECT_GE(fetched, 2u);

    // With the socket closed, coming back must ask for nothing: a count of 2 before the trip has
    // to be 2 after it.
    peer.reportSocketClose();
    peer.flush();
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(peer.getSentRequests("get_player_data").size(), fetched);
}

TEST_F(LaunchTest, GoingToTheBackgroundWritesTheSettingsAtOnce) {
    app.applicationDidFinishLaunching();
    // One frame runs before the change and none after it, so the value found on disk cannot have
    // been written by a later frame.
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    engine::UserDefault::getInstance()->setStringForKey("geo_target", "vn-south");
    app.applicationDidEnterBackground();
    // What a process ended in the background, with no frame run meanwhile, leaves on disk.
    const std::string onDisk = engine::FileUtils::getInstance()->getStringFromFile(
        engine::UserDefault::getInstance()->getFilePath());
    EXPECT_NE(onDisk.find("vn-south"), std::string::npos);
    app.applicationWillEnterForeground();
}
