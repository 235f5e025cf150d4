/*
 * Follows the activity text of one player record as updates arrive: offline, in the lobby, or in a
 * room with its game and stake. The steps build on each other, since a record keeps what an update
 * leaves out. The room of an activity is its own object, but its game is the one the manager
 * holds.
 */
#include "support/GameManagerFixture.h"

#include "model/ZQCurrentActivity.h"

namespace {

// Builds an activity with one room in the "money" currency; the code decides whether the manager
// knows the game.
json activityIn(const char* code, int32_t requirement) {
    return {{"room", {{"id", 3}, {"game_code", code}, {"currency_type", "money"}, {"requirement", requirement}}}};
}

}  // namespace

TEST_F(GameManagerTest, TheCurrentActivityTellsWhereAPlayerIs) {
    engine::RefPtr<ZQPlayer> friendRecord = ZQPlayer::create();
    EXPECT_EQ(friendRecord->getCurrentActivityString(), "Offline");

    friendRecord->updateData({{"is_online", true}});
    ASSERT_TRUE(friendRecord->getIsOnline());
    EXPECT_EQ(friendRecord->getCurrentActivityString(), "Sảnh chờ");

    friendRecord->updateData({{"current_activity", activityIn("bacay", 1000)}});
    ZQCurrentActivity* first = friendRecord->getCurrentActivity();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getRoom(), nullptr);
    EXPECT_EQ(first->getRoom()->getGame(), manager->getGame("bacay", "money"));
    EXPECT_EQ(friendRecord->getCurrentActivityString(), "Cào Ba Cây 1.000");

    // Missing or null keeps it; the same object again makes a new room, never the manager's own.
    friendRecord->updateData({{"current_activity", nullptr}});
    friendRecord->updateData(json::object());
    EXPECT_EQ(friendRecord->getCurrentActivity(), first);
    // Holding the first room keeps its address in use. Without this, a new room could be placed at
    // the same address and the comparison below would fail by chance.
    engine::RefPtr<ZQRoom> firstRoom = first->getRoom();
    friendRecord->updateData({{"current_activity", activityIn("bacay", 1000)}});
    ASSERT_NE(friendRecord->getCurrentActivity()->getRoom(), nullptr);
    EXPECT_NE(friendRecord->getCurrentActivity()->getRoom(), firstRoom.get());
    EXPECT_NE(friendRecord->getCurrentActivity()->getRoom(), manager->getCurrentRoom());

    // Being offline outranks the activity, which this update does not mention.
    friendRecord->updateData({{"is_online", false}});
    EXPECT_EQ(friendRecord->getCurrentActivityString(), "Offline");

    // An empty object clears the activity, where null or a missing member kept it.
    friendRecord->updateData({{"current_activity", json::object()}, {"is_online", true}});
    EXPECT_EQ(friendRecord->getCurrentActivity(), nullptr);
    EXPECT_EQ(friendRecord->getCurrentActivityString(), "Sảnh chờ");
}

// The activity itself is kept and only its room is missing, so the text falls back to the lobby.
TEST_F(GameManagerTest, AnActivityInAnUnknownGameHasNoRoom) {
    engine::RefPtr<ZQPlayer> friendRecord = ZQPlayer::create();
    friendRecord->updateData({{"is_online", true}, {"current_activity", activityIn("poker", 500)}});
    ASSERT_NE(friendRecord->getCurrentActivity(), nullptr);
    EXPECT_EQ(friendRecord->getCurrentActivity()->getRoom(), nullptr);
    EXPECT_EQ(friendRecord->getCurrentActivityString(), "Sảnh chờ");
    EXPECT_TRUE(logged("current activity in a room of an unknown game dropped"));
    // Looking up "poker" must not add a game object to the manager.
    EXPECT_EQ(manager->getGames().size(), startTableGameObjects());
}
