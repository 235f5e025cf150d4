/*
 * Taps through the settings panel and checks the effect where it lands: in the sound settings, the
 * stored values, the shared links, the messages to the platform and the running scene. Unlike the
 * chat tests, every opening here makes a new panel, so a value seen after reopening must have come
 * from outside the old one.
 */
#include "SocialFixture.h"

#include "social/settings/ZQPartialSettingsView.h"

#include "social/ZQSocialLinks.h"

#include "app/ZQAppHooks.h"
#include "kit/YWLabel.h"
#include "lobby/ZQAuthScene.h"
#include "model/ZQPlayerManager.h"
#include "screen/ZQScene.h"
#include "util/ZQSoundUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQSwitchView.h"

#include "engine/base/Ref.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

namespace {

class SettingsViewTest : public SocialFixture {
protected:
    void TearDown() override {
        // The callback set by a test captures a local counter by reference, and that counter is
        // gone once the test body ends. The link is shared, so it is emptied before the rest is
        // torn down.
        ZQSocialLinks::shared().openChangePassword = nullptr;
        SocialFixture::TearDown();
    }
    // Keeps no reference for the caller: a test that looks at the panel after it has closed must
    // hold one itself.
    ZQPartialSettingsView* openPanel() {
        ZQPartialSettingsView* panel = ZQPartialSettingsView::create(scene->getContentSize());
        scene->addChild(panel);
        testsupport::nextFrame();
        return panel;
    }
    // A key that was never written reads as true, so only a false result proves by itself that
    // something was stored.
    static bool stored(const char* key) { return engine::UserDefault::getInstance()->getBoolForKey(key, true); }
};

TEST_F(SettingsViewTest, SwitchesStoreTheirValueAtOnceAndANewPanelShowsIt) {
    ZQPartialSettingsView* panel = openPanel();
    EXPECT_TRUE(panel->getSoundEffectSwitch()->getState());
    EXPECT_TRUE(panel->getBackgroundMusicSwitch()->getState());
    // One tap turns the effects off and must leave the music alone. The music switch is then
    // tapped twice, off and on again, so it ends where it began.
    tapNode(panel->getSoundEffectSwitch());
    EXPECT_FALSE(ZQSoundUtils::getInstance()->getSoundEffectStatus());
    EXPECT_TRUE(ZQSoundUtils::getInstance()->getBackgroundMusicStatus());
    tapNode(panel->getBackgroundMusicSwitch());
    tapNode(panel->getBackgroundMusicSwitch());
    testsupport::nextFrame();
    EXPECT_FALSE(stored("sound_effect"));
    EXPECT_TRUE(stored("background_music"));

    panel->removeFromParent();
    ZQPartialSettingsView* reopened = openPanel();
    EXPECT_FALSE(reopened->getSoundEffectSwitch()->getState());
    EXPECT_TRUE(reopened->getBackgroundMusicSwitch()->getState());
}

TEST_F(SettingsViewTest, TheTitleAndTheButtonOpenTheSameFormAndTheVersionTogglesWithEachTap) {
    int opened = 0;
    ZQSocialLinks::shared().openChangePassword = [&] { ++opened; };
    // Set before the panel is made, as the label's text is checked without any later update.
    ZQPlayerManager::getInstance()->setAppVersion(engine::Value("2.4.0"));
    ZQPartialSettingsView* panel = openPanel();
    tapNode(panel->getChangePasswordTitle());
    tapNode(panel->getChangePasswordBtn());
    EXPECT_EQ(opened, 2);

    EXPECT_EQ(panel->getVersionLabel()->getString(), "Quenvary 2.4.0");
    // The label already carries its text while hidden; a tap changes only whether it is seen.
    EXPECT_FALSE(panel->getVersionLabel()->isVisible());
    tapNode(panel->getVersionArea());
    EXPECT_TRUE(panel->getVersionLabel()->isVisible());
    tapNode(panel->getVersionArea());
    EXPECT_FALSE(panel->getVersionLabel()->isVisible());
}

TEST_F(SettingsViewTest, ATapBesideTheWindowClosesItAndATapOnItDoesNot) {
    ZQPartialSettingsView* panel = openPanel();
    // Closing takes the panel off the scene, and without this reference the last check could read
    // a freed object.
    engine::RefPtr<ZQPartialSettingsView> held(panel);
    tapNode(panel->getContentNode());
    EXPECT_EQ(panel->getParent(), scene);
    tapNode(panel->getOutsideArea());
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(SettingsViewTest, LogOutSignsOutOnTheDeviceAndOpensTheStartScene) {
    // ClientFixture::SetUp empties the scene links after installing the hooks. Installing them
    // again gives the logout a start scene to open.
    ZQAppHooks::install();
    signIn(1001, "lan_nguyen");
    ZQPartialSettingsView* panel = openPanel();
    tapNode(panel->getLogoutBtn());
    for (const char* message : {"logout", "logoutFacebook"}) {
        // lastOutgoing gives null when no envelope of that name went out, so this asks only
        // whether each message was sent.
        EXPECT_FALSE(peer.lastOutgoing(message).is_null()) << message;
    }
    // The platform's logout ends the socket; the client does not ask for a close of its own.
    EXPECT_TRUE(peer.lastOutgoing("closeSocket").is_null());
    EXPECT_EQ(ZQPlayerManager::getInstance()->getPlayer(), nullptr);
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("player_id", -1), 0);
    // The scene switch takes effect in a frame, so one has to run before the running scene is
    // read.
    testsupport::nextFrame();
    auto* running = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(running, nullptr);
    EXPECT_NE(dynamic_cast<ZQAuthScene*>(running->getMainLayer()), nullptr);
}

}  // namespace
