// The settings that must survive the process dying right after they change: each is on disk when
// the call that writes it returns, before any frame ends (no frame is stepped here).
#include "SessionFixture.h"

#include "engine/platform/FileUtils.h"
#include "games/slots/ZQSlotGame.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// What the settings file holds now, as the next start of the application reads it.
json settingsOnDisk() {
    // Reads the file itself and not the values UserDefault holds in memory, so a setting that has
    // not been written out does not count. A missing file is the same as no settings.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = engine::UserDefault::getInstance()->getFilePath();
    if (!files->isFileExist(path)) return json::object();
    return json::parse(files->getStringFromFile(path), nullptr, false);
}

json pushOf(const char* method, json data) {
    return {{"method", method}, {"data", std::move(data)}};
}

}  // namespace

class SettingsOnDiskTest : public SessionTest {
protected:
    // Null if the minigame is missing or has another type. The test checks this once before its
    // loop, because the last case uses the pointer directly.
    ZQSlotGame* pokerSlot() {
        return dynamic_cast<ZQSlotGame*>(ZQGameManager::getInstance()->getMinigame("poker_slot", "money"));
    }
};

TEST_F(SettingsOnDiskTest, EachWriteIsOnDiskBeforeTheFrameEnds) {
    struct Case {
        const char* name;
        std::function<void()> before;  // its effects are flushed before the write
        std::function<void()> write;
        const char* key;
        json stored;
    };
    const Case cases[] = {
        {"saving the login", nullptr, [this] { saveLogin(); }, kPlayerId, 7},
        {"the last bet level of a new room", nullptr,
         [this] { players->setLastSetRequirement(25000); }, kLastSetRequirement, 25000},
        {"signing out", [this] { saveLogin(); },
         [this] { players->logoutPlayer(); }, kPlayerId, 0},
        {"a new friend", nullptr,
         [this] {
             // The counter goes up by one per push and does not add the numbers sent: 4 and then 5
             // leave it at 2.
             players->socketClientDidReceiveRequest(
                 pushOf("player_number_of_friends_increase", {{"number_of_friends", 4}}));
             players->socketClientDidReceiveRequest(
                 pushOf("player_number_of_friends_increase", {{"number_of_friends", 5}}));
         },
         kFriendsNumberIncreaseCounter, 2},
        {"the friend list resetting the new friends",
         [] { engine::UserDefault::getInstance()->setIntegerForKey(kFriendsNumberIncreaseCounter, 3); },
         [this] {
             // The request has to go out first, because the answer below is addressed with its
             // request id.
             players->fetchFriendList();
             players->socketClientDidReceiveResponse(engine::Value(lastRequestId("get_friend_list")),
                                                       {{"friends", json::array()}}, json::object());
         },
         kFriendsNumberIncreaseCounter, 0},
        {"the device's country", nullptr, [] { ZQSoundUtils::getInstance()->setGeoTarget("TH"); },
         "geo_target", "TH"},
        {"a slot's picture version", nullptr, [this] { pokerSlot()->saveAssetsVersion("7"); },
         "poker_slot_assets_version_key_money", "7"},
    };
    ASSERT_NE(pokerSlot(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) c.before();
        ASSERT_TRUE(engine::UserDefault::getInstance()->flush());
        // The file must not hold the expected value yet, or the check after the write would prove
        // nothing. For signing out, the saved login puts 7 there first and the write turns it into
        // 0. A missing key reads as null, which differs from every stored value.
        ASSERT_NE(settingsOnDisk().value(c.key, json()), c.stored);

        c.write();
        // Nothing is flushed between the write and this read, so the value can be in the file only
        // if the write put it there itself.
        EXPECT_EQ(settingsOnDisk().value(c.key, json()), c.stored);
    }
}
