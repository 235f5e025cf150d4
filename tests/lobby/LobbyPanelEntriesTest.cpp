/*
 * Taps the buttons of the lobby's and the room lists' bars and checks which entry function each
 * tap calls and with what arguments. ZQLobbyEntries holds replaceable functions: recordOpenings
 * swaps in recorders, open runs one of three screens, and buttonsOf pairs each button with the
 * Opening its tap should record. The recorders therefore have to be in place before a tap, and
 * TearDown takes them out again. Two further tests read the top bar's labels after the player
 * changes and measure the bar's parts at two screen sizes.
 */
#include "LobbyFixture.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "app/ZQAppHooks.h"
#include "lobby/RoomListScene.h"
#include "lobby/StartMenuScene.h"
#include "lobby/ZQLobbyEntries.h"
#include "lobby/ZQLobbyTimeBonus.h"
#include "lobby/ZQLobbyTopBar.h"
#include "lobby/ZQQuickRoomListScene.h"
#include "lobby/ZQRoomListLayer.h"
#include "model/ZQGame.h"
#include "engine/ui/TableView.h"
#include "support/ScreenBoxes.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQModalView.h"

#include <functional>
#include <ostream>

namespace {

// One call of an entry: which panel, at what size, for whom (a player or a game) and from where (the
// node the panel goes on, or the modal's delegate).
struct Opening {
    // The recorders and buttonsOf both write this label by hand, so the two spellings have to
    // match exactly for an opening to compare equal.
    std::string panel;
    engine::Size size;
    // Compared by address and not dereferenced. Both sides have to convert to void from the same
    // pointer type, since an object with several base classes can have a different address for
    // each of them.
    const void* subject = nullptr;
    const void* from = nullptr;
    bool operator==(const Opening& other) const {
        return panel == other.panel && size == other.size && subject == other.subject && from == other.from;
    }
};

// Test failures print openings through this operator. It leaves out subject and from, so two
// openings that differ in those pointers alone look the same in the message.
std::ostream& operator<<(std::ostream& out, const Opening& opening) {
    return out << opening.panel << " " << opening.size.width << "x" << opening.size.height;
}

// The lobby and the room lists of a signed-in player in Vietnam whose pictures are downloaded.
class LobbyPanelEntriesTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        player = signInInVietnam();
        // The same game object is handed to both room list screens, which lets the recorded
        // subject be compared with it by address.
        game = ZQGameManager::getInstance()->getGame("xocdia", "money");
    }

    void TearDown() override {
        // The entries are one shared instance and the recorders capture this fixture, so they are
        // dropped before the fixture is destroyed and a later test can't call into it.
        ZQLobbyEntries::get() = ZQLobbyEntries();
        LobbyTest::TearDown();
    }

    void recordOpenings() {
        ZQLobbyEntries& entries = ZQLobbyEntries::get();
        entries.openProfile = [this](const engine::Size& size, ZQPlayer* who, ZQModalViewDelegate* opener) {
            opened.push_back({"profile", size, who, opener});
        };
        entries.openTopPlayers = [this](const engine::Size& size) { opened.push_back({"top players", size}); };
        entries.openLeaderboard = [this](engine::Node* node, const engine::Size& size, ZQGame* of) {
            opened.push_back({"leaderboard", size, of, node});
        };
        entries.openHelp = [this](const engine::Size& size, ZQGame* of) { opened.push_back({"help", size, of}); };
        // This entry is given no size, so the recorder reads the layer's content size, the same
        // value that buttonsOf expects.
        entries.openSettings = [this](engine::Node* layer) {
            opened.push_back({"settings", layer->getContentSize(), nullptr, layer});
        };
    }

    // The screens that show the top bar, by name.
    ZQLayer* open(const std::string& screen) {
        if (screen == "lobby") {
            runScene(StartMenuScene::createScene());
            return runningLayer<StartMenuScene>();
        }
        // A name other than "lobby" or "room list" ends up at the quick room list.
        runScene(screen == "room list" ? RoomListScene::createScene(game) : ZQQuickRoomListScene::createScene(game));
        return runningLayer<ZQLayer>();
    }

    // Gives null for a layer of neither kind. buttonsOf uses the bar without a check, so a caller
    // should make sure of it first.
    static ZQLobbyTopBar* topBarOf(ZQLayer* layer) {
        if (auto* lobby = dynamic_cast<StartMenuScene*>(layer)) return lobby->getTopBar();
        auto* list = dynamic_cast<ZQRoomListLayer*>(layer);
        return list ? list->getTopBar() : nullptr;
    }

    // Each button of the screen's bars with what it should ask its entry for.
    std::vector<std::pair<engine::Node*, Opening>> buttonsOf(ZQLayer* layer) {
        ZQLobbyTopBar* bar = topBarOf(layer);
        const engine::Size size = layer->getContentSize();
        // The bar is cast to ZQModalViewDelegate and the layer to Node before they become void
        // pointers, because those are the types the recorders receive.
        std::vector<std::pair<engine::Node*, Opening>> buttons = {
            {bar->getAvatar(), {"profile", size, player, static_cast<ZQModalViewDelegate*>(bar)}},
            {bar->getTopPlayersBtn(), {"top players", size}},
            {bar->getSettingsBtn(), {"settings", size, nullptr, static_cast<engine::Node*>(layer)}},
        };
        // The leaderboard and help buttons belong to the list layer and not to the top bar, so the
        // lobby yields three buttons and a room list five.
        if (auto* list = dynamic_cast<ZQRoomListLayer*>(layer)) {
            buttons.push_back({list->getLeaderboardBtn(), {"leaderboard", size, game, list}});
            buttons.push_back({list->getHelpBtn(), {"help", size, game}});
        }
        return buttons;
    }

    static const std::vector<std::string>& screens() {
        static const std::vector<std::string> names = {"lobby", "room list", "quick room list"};
        return names;
    }

    ZQPlayer* player = nullptr;
    ZQGame* game = nullptr;
    std::vector<Opening> opened;
};

TEST_F(LobbyPanelEntriesTest, EachBarButtonAsksItsEntryForItsPanel) {
    recordOpenings();
    for (const std::string& screen : screens()) {
        SCOPED_TRACE(screen);
        ZQLayer* layer = open(screen);
        ASSERT_NE(topBarOf(layer), nullptr);
        for (const auto& [button, expected] : buttonsOf(layer)) {
            // With the record emptied before the tap, the comparison fails if the tap opens
            // nothing, opens twice or reaches another panel's entry.
            opened.clear();
            tapNode(button);
            EXPECT_EQ(opened, std::vector<Opening>{expected});
        }
    }
}

TEST_F(LobbyPanelEntriesTest, ButtonsWithoutAnInstalledEntryOpenNothing) {
    for (const std::string& screen : screens()) {
        SCOPED_TRACE(screen);
        ZQLayer* layer = open(screen);
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // An opened panel would show up as an extra child of the scene or of the layer, so both
        // counts are taken before the first tap and compared after each one.
        const std::size_t sceneChildren = running->getChildrenCount();
        const std::size_t layerChildren = layer->getChildrenCount();
        for (const auto& [button, expected] : buttonsOf(layer)) {
            tapNode(button);
            EXPECT_EQ(running->getChildrenCount(), sceneChildren) << expected.panel;
            EXPECT_EQ(layer->getChildrenCount(), layerChildren) << expected.panel;
        }
    }
}

// The room lists show the bar too, and it follows the player while it is on screen and when the
// profile it opened closes.
TEST_F(LobbyPanelEntriesTest, TheTopBarOfARoomListFollowsThePlayer) {
    auto* list = dynamic_cast<ZQRoomListLayer*>(open("room list"));
    ASSERT_NE(list, nullptr);
    ZQLobbyTopBar* bar = list->getTopBar();
    EXPECT_EQ(bar->getNameLabel()->getString(), "an");
    player->updateData({{"currency", {{"money", 4200000}, {"test_money", 12}}}});
    ZQPlayerManager::getInstance()->notifyPlayerChange(player);
    EXPECT_EQ(bar->getMoneyLabel()->getString(), "4.200.000 GEM");
    EXPECT_EQ(bar->getTestMoneyLabel()->getString(), "12 XU");

    // No notifyPlayerChange follows the rename, so the new name has to be on the label by the time
    // didDismiss returns.
    player->setUsername(engine::Value("an_moi"));
    bar->didDismiss(nullptr);
    EXPECT_EQ(bar->getNameLabel()->getString(), "an_moi");
}

TEST_F(LobbyPanelEntriesTest, TheBarsLayTheirPartsOutApartAndOnScreenAtBothPhoneSizes) {
    player->setUsername(engine::Value(std::string("nguyen_van_an_1990_hn")));
    // The first amount is the largest 64-bit signed value. Its 19 digits with dots between the
    // thousands take 25 characters before the currency name, which tests the label at its widest.
    player->updateData({{"currency", {{"money", 9223372036854775807LL}, {"test_money", 123456789012345LL}}}});
    // The shop's free bonus stands in the lobby's bar.
    ZQAppHooks::install();
    for (const engine::Size& screen : {engine::Size(1136, 640), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height)));
        engine::Director* director = engine::Director::getInstance();
        // The new size has to reach the director and ZQViewUtils before open builds a screen, so
        // that the layout is made for the size under test.
        director->reset();
        director->setOpenGLView(engine::GLView::createWithRect("lobby test", engine::Rect(0, 0, screen.width, screen.height)));
        ZQViewUtils::setScreenSize(director->getVisibleSize());
        for (const std::string& name : screens()) {
            SCOPED_TRACE(name);
            ZQLayer* layer = open(name);
            ZQLobbyTopBar* bar = topBarOf(layer);
            std::vector<testsupport::NodeBox> boxes = {
                testsupport::NodeBox::of(bar->getAvatar(), "avatar"),
                testsupport::NodeBox::of(bar->getNameLabel(), "name"),
                testsupport::NodeBox::of(bar->getMoneyLabel(), "GEM"),
                testsupport::NodeBox::of(bar->getTestMoneyLabel(), "XU"),
                testsupport::NodeBox::of(bar->getTopUpBtn(), "top-up"),
                testsupport::NodeBox::of(bar->getTopPlayersBtn(), "top players"),
                testsupport::NodeBox::of(bar->getSettingsBtn(), "settings")};
            if (auto* lobby = dynamic_cast<StartMenuScene*>(layer)) {
                ASSERT_NE(lobby->getTimeBonus(), nullptr);
                boxes.push_back(testsupport::NodeBox::of(lobby->getTimeBonus(), "free bonus"));
            }
            if (auto* list = dynamic_cast<ZQRoomListLayer*>(layer)) {
                // At this point the boxes are still the top bar's own parts; the list's buttons
                // join them afterwards and aren't held to this limit. The half unit allows for
                // rounding: with a bar bottom at 540, a part may reach down to 539.5.
                for (const testsupport::NodeBox& part : boxes) {
                    EXPECT_GE(part.bottom + 0.5f, testsupport::NodeBox::of(bar).bottom) << part.what << " is in the bar";
                }
                boxes.push_back(testsupport::NodeBox::of(list->getBackBtn(), "back"));
                boxes.push_back(testsupport::NodeBox::of(list->getLeaderboardBtn(), "leaderboard"));
                boxes.push_back(testsupport::NodeBox::of(list->getHelpBtn(), "help"));
                boxes.push_back(testsupport::NodeBox::of(list->getTitle(), "title"));
            }
            if (auto* rooms = dynamic_cast<RoomListScene*>(layer)) {
                boxes.push_back(testsupport::NodeBox::of(rooms->getRefreshBtn(), "refresh"));
                boxes.push_back(testsupport::NodeBox::of(rooms->getQuickJoinBtn(), "quick join"));
                boxes.push_back(testsupport::NodeBox::of(rooms->getCreateRoomBtn(), "create room"));
                boxes.push_back(testsupport::NodeBox::of(rooms->getTableView(), "rooms"));
            }
            testsupport::expectApartAndOnScreen(boxes, screen);
        }
    }
}

}  // namespace
