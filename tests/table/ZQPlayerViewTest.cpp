/*
 * Checks the view of one player's seat: placeholder, name plate, balance, bet chip, avatar,
 * results, money call-outs, text tag and chat bubble. Most tests fill a seat through setData with
 * a player, game, room, stand-by flag and turn seconds, then read its child nodes directly.
 * Counting, flipping and floating run on scene time and are checked after stepping the clock. Taps
 * either reach the recording delegate or open the room owner's buttons, depending on the current
 * room held by the game manager. A shown result stays until cleanupViewAfterGame, and the last
 * test has a seat outlive the managers it observes.
 */
#include "SeatFixture.h"

#include <cstdint>

#include "table/ZQOwnerBtnsGroupView.h"
#include "table/ZQPlayerCardsViewGameDataSource.h"
#include "table/ZQPlayerView.h"
#include "table/ZQPlayerViewDelegate.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQResultView.h"
#include "table/ZQTurnTimeDisplayView.h"

#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"
#include "games/tienlen/ZQTienLenGame.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQMessage.h"
#include "model/ZQPlayer.h"
#include "util/ZQViewUtils.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQMoneyLabel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace {

struct RecordingSeatDelegate : ZQPlayerViewDelegate {
    void didPressBtn(ZQPlayerView*) override { calls.push_back("btn"); }
    void didPressInfo(ZQPlayerView*) override { calls.push_back("info"); }
    void didPressKick(ZQPlayerView*) override { calls.push_back("kick"); }
    std::vector<std::string> calls;
};

class PlayerViewTest : public SeatFixture {
protected:
    void SetUp() override {
        SeatFixture::SetUp();
        game_ = makeGame("tienlen");
        other_ = makePlayer(2, "Lan", 25000);
        // Bets are keyed by player id, so the 1500 belongs to other_, whose id is 2. The room
        // names no owner.
        room_ = makeRoom(game_.get(), R"({"id": 5, "currency_type": "money", "bets": {"2": 1500}})");
    }

    // The seat is 200 by 200 at (400, 200), so a place in the seat becomes a place in the scene by
    // adding that offset. Several tests use these numbers.
    ZQPlayerView* seat(ZQPlayerViewSide side = ZQPlayerViewSideLeft) {
        ZQPlayerView* view = ZQPlayerView::create(side, engine::Size(200, 200), game_.get());
        view->setPosition(400, 200);
        view->setDelegate(&delegate_);
        scene_->addChild(view);
        return view;
    }

    engine::RefPtr<ZQGame> game_;
    engine::RefPtr<ZQPlayer> other_;
    engine::RefPtr<ZQRoom> room_;
    RecordingSeatDelegate delegate_;
};

// Its result can be changed between calls, so one source serves for both a lost and a won look.
// The id in the result data is that of other_.
class LosingSource : public ZQPlayerCardsViewGameDataSource {
public:
    engine::Value getResult() const override { return engine::Value(result); }
    nlohmann::json getResultData() const override { return {{"result", result}, {"id", 2}}; }
    std::string result = "lose";
};

}  // namespace

TEST_F(PlayerViewTest, EmptySeatShowsOnlyThePlaceholderAndItsTapDoesNothing) {
    ZQPlayerView* view = seat();
    EXPECT_TRUE(view->extraBtn->isVisible());
    EXPECT_FALSE(view->avatarView->isVisible());
    EXPECT_FALSE(view->getInfoView()->isVisible());
    EXPECT_FALSE(view->readyBetView->isVisible());
    // Without setOwnerBtn the placeholder is mere decoration, and its tap makes no delegate call.
    tapNode(view->extraBtn);
    EXPECT_TRUE(delegate_.calls.empty());
}

TEST_F(PlayerViewTest, BankerPlaceholderOffersLamCaiWhileEmpty) {
    ZQPlayerView* view = seat();
    // The button is set up first and updateView then decides whether it shows, by whether a player
    // sits here.
    view->setOwnerBtn();
    view->updateView();
    ASSERT_NE(view->getOwnerBtn(), nullptr);
    EXPECT_EQ(view->getOwnerBtn()->getText(), "Làm Cái");
    EXPECT_TRUE(view->getOwnerBtn()->isVisible());
    EXPECT_TRUE(view->extraBtn->isVisible());
    EXPECT_FLOAT_EQ(view->extraBtn->getContentSize().width, 82);
    tapNode(view->getOwnerBtn());
    EXPECT_EQ(delegate_.calls, std::vector<std::string>{"btn"});

    view->setData(other_.get(), game_.get(), room_.get(), false, 0);
    EXPECT_FALSE(view->getOwnerBtn()->isVisible());
    EXPECT_FALSE(view->extraBtn->isVisible());
}

TEST_F(PlayerViewTest, SeatedPlayerShowsNameBalanceAndChip) {
    ZQPlayerView* view = seat();
    view->setData(other_.get(), game_.get(), room_.get(), false, 0);
    EXPECT_EQ(view->getNameLbl()->getString(), "Lan");
    EXPECT_EQ(view->getBet(), 1500);
    EXPECT_FALSE(view->getOwnerIcon()->isVisible());
    EXPECT_TRUE(view->readyBetView->isVisible());
    EXPECT_EQ(view->readyBetView->getBetLbl()->getString(), "1.500");
    // The name plate is 136 wide, and the name is centred on it as long as no owner icon needs
    // room.
    const float centred = (136 - view->getNameLbl()->getContentSize().width) / 2;
    EXPECT_FLOAT_EQ(view->getNameLbl()->getPositionX(), centred);
    // The balance is animated, so its final text is read after 1.1 seconds.
    testsupport::advance(1.1);
    EXPECT_EQ(view->getMoneyLbl()->getString(), "25.000");
    // Left side: the chip right of the avatar (gap 10), above the info panel.
    EXPECT_FLOAT_EQ(view->readyBetView->getPositionX(), view->avatarView->getPositionX() + 125 + 10);
    EXPECT_FLOAT_EQ(view->readyBetView->getPositionY(),
                    view->getInfoView()->getPositionY() + view->getInfoView()->getContentSize().height);
}

TEST_F(PlayerViewTest, ALargeBalanceKeepsToTheNamePlate) {
    struct Case {
        int64_t money;
        const char* shown;
        bool narrowed;
    };
    // The plate leaves 136 - 8 = 128 units for the text. A short balance keeps its scale, and
    // longer ones are narrowed, up to the largest 64-bit amount.
    const Case cases[] = {{25000, "25.000", false},
                          {71729999, "71.729.999", true},
                          {INT64_MAX, "9.223.372.036.854.775.807", true}};
    for (const Case& c : cases) {
        ZQPlayerView* view = seat();
        engine::RefPtr<ZQPlayer> player(makePlayer(3, "Minh", c.money));
        view->setData(player.get(), game_.get(), room_.get(), false, 0);
        testsupport::advance(1.1);
        const ZQMoneyLabel* money = view->getMoneyLbl();
        EXPECT_EQ(money->getString(), c.shown);
        const float plate = view->getInfoView()->getContentSize().width;
        // The content size ignores the scale, so the width on screen is their product; 0.01 allows
        // for float rounding.
        EXPECT_LE(money->getContentSize().width * money->getScaleX(), plate - 8 + 0.01f) << c.shown;
        EXPECT_EQ(money->getScaleX() < 1, c.narrowed) << c.shown;
        // The place is checked with the unscaled width: narrowing must not move the label's box
        // off the middle of the plate.
        EXPECT_NEAR(money->getPositionX() + money->getContentSize().width / 2, plate / 2, 0.01f) << c.shown;
        // Taken out so that the next case has the place to itself.
        view->removeFromParent();
    }
}

TEST_F(PlayerViewTest, OwnerSeatShowsTheOwnerIconWithTheNameMoved) {
    engine::RefPtr<ZQRoom> owned = makeRoom(game_.get(), R"({"id": 6, "currency_type": "money", "owner_id": 2})");
    ZQPlayerView* view = seat();
    view->setData(other_.get(), game_.get(), owned.get(), false, 0);
    EXPECT_TRUE(view->getIsOwner());
    EXPECT_TRUE(view->getOwnerIcon()->isVisible());
    // For the owner the name moves from the centre to x 8, which leaves the right end of the plate
    // to the icon at 136 - 26 = 110.
    EXPECT_FLOAT_EQ(view->getNameLbl()->getPositionX(), 8);
    EXPECT_FLOAT_EQ(view->getOwnerIcon()->getPositionX(), 136 - 26);
    // This room has no bets, so the chip's background is not drawn.
    EXPECT_FALSE(view->readyBetView->getBgView()->isVisible());
}

TEST_F(PlayerViewTest, AvatarFlipsOnlyWhenATurnBegins) {
    ZQPlayerView* view = seat();
    // Feeds the seat a series of turn times as repeated room updates would, and leaves each update
    // 0.4 seconds, enough for a flip to end.
    auto turns = [&](std::initializer_list<double> seconds) {
        for (double s : seconds) {
            view->setData(other_.get(), game_.get(), room_.get(), false, s);
            testsupport::advance(0.4);
        }
    };
    // Three updates within one turn flip the avatar once, to 180 degrees. The 0 below ends the
    // turn, so the 5 after it begins a new one and adds the second half turn.
    turns({5, 5, 5});
    EXPECT_FLOAT_EQ(view->avatarView->getRotationY(), 180);
    EXPECT_TRUE(view->turnTimeView->getIsRunning());
    turns({0, 5});
    EXPECT_FLOAT_EQ(view->avatarView->getRotationY(), 360);
}

TEST_F(PlayerViewTest, StandByAndBaiXiToLooks) {
    ZQPlayerView* view = seat();
    view->setData(other_.get(), game_.get(), room_.get(), true, 0);
    EXPECT_FALSE(view->getMoneyLbl()->isVisible());
    EXPECT_FALSE(view->readyBetView->isVisible());
    // Stand-by dims the plate to 153 of 255, which is 60 percent, and leaving it must bring back
    // both the full opacity and the chip.
    EXPECT_EQ(view->getInfoView()->getOpacity(), 153);
    view->setData(other_.get(), game_.get(), room_.get(), false, 0);
    EXPECT_TRUE(view->readyBetView->isVisible());
    EXPECT_EQ(view->getInfoView()->getOpacity(), 255);

    engine::RefPtr<ZQGame> xito = makeGame("baixito");
    engine::RefPtr<ZQRoom> xitoRoom = makeRoom(xito.get(), R"({"id": 9, "currency_type": "money"})");
    // In this game the chip stays hidden in all three steps. The last one matters most, because
    // leaving stand-by shows the chip again in the game above.
    for (bool standBy : {false, true, false}) {
        view->setData(other_.get(), xito.get(), xitoRoom.get(), standBy, 0);
        EXPECT_FALSE(view->readyBetView->isVisible()) << standBy;
    }
    // The reset must not bring the chip back either.
    view->resetViewToStartingState();
    EXPECT_FALSE(view->readyBetView->isVisible());
}

TEST_F(PlayerViewTest, ChipPlaceByIndexAndOutsideTheTable) {
    struct Case {
        int index;
        float x;
    };
    // Avatar x = (200 - 125) / 2 = 37.5 in a 200-wide seat; the chip is 90 wide until its first amount.
    const std::vector<Case> cases = {{2, 27}, {3, 55}, {4, 200 - 27 - 90}, {6, 37.5f - 14 - 90}};
    // Index 2 puts the chip 27 from the left edge and index 4 mirrors that: 200 - 27 - 90 = 83.
    // Index 3 centres it at (200 - 90) / 2 = 55, and index 6 puts it left of the avatar at -66.5,
    // outside the seat's own box.
    for (const Case& c : cases) {
        ZQPlayerView* view = ZQPlayerView::createPositionByIndex(c.index, engine::Size(200, 200), game_.get());
        EXPECT_FLOAT_EQ(view->readyBetView->getPositionX(), c.x) << c.index;
    }
    // An index with no place of its own is accepted and leaves the chip at the origin.
    ZQPlayerView* outside = ZQPlayerView::createPositionByIndex(8, engine::Size(200, 200), game_.get());
    EXPECT_EQ(outside->readyBetView->getPosition(), engine::Vec2(0, 0));
}

TEST_F(PlayerViewTest, AvatarTapsGoToInfoOrTheOwnerButtons) {
    ZQPlayerView* view = seat();
    view->setData(other_.get(), game_.get(), room_.get(), false, 0);
    tapNode(view->avatarView);
    EXPECT_EQ(delegate_.calls, std::vector<std::string>{"info"});

    ZQPlayerView* mine = seat(ZQPlayerViewSideBottom);
    // The first seat reaches from x 400 to 600, so at 700 the second one cannot catch its taps.
    mine->setPosition(700, 200);
    mine->setData(me_.get(), game_.get(), room_.get(), false, 0);
    tapNode(mine->avatarView);
    // Still the one call from before: a tap on the user's own avatar reports nothing.
    EXPECT_EQ(delegate_.calls.size(), 1u);

    view->setIsEnable(false);
    tapNode(view->avatarView);
    EXPECT_EQ(delegate_.calls.size(), 1u);
    view->setIsEnable(true);

    // With can_kick set and a current room owned by player 1, the same avatar tap opens the
    // owner's buttons and no longer reports info.
    game_->setProperties({"can_kick"});
    engine::RefPtr<ZQRoom> myRoom = makeRoom(game_.get(), R"({"id": 7, "currency_type": "money", "owner_id": 1})");
    ZQGameManager::getInstance()->setCurrentRoom(myRoom.get());
    tapNode(view->avatarView);
    ASSERT_NE(view->getOwnerBtnsGroupView(), nullptr);
    EXPECT_EQ(view->getOwnerBtnsGroupView()->getType(), ZQOwnerBtnsGroupViewTypeNormal);
    EXPECT_EQ(delegate_.calls.size(), 1u);
    // A second tap closes the group again, so the test has to reopen it before it can press kick.
    tapNode(view->avatarView);
    EXPECT_EQ(view->getOwnerBtnsGroupView(), nullptr);

    tapNode(view->avatarView);
    tapNode(view->getOwnerBtnsGroupView()->getKickBtn());
    EXPECT_EQ(delegate_.calls, (std::vector<std::string>{"info", "kick"}));
    // Pressing kick reports to the delegate and also closes the group.
    EXPECT_EQ(view->getOwnerBtnsGroupView(), nullptr);
    // The manager is shared, so the room is taken out before the local reference to it ends.
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);
}

TEST_F(PlayerViewTest, MoneyChangeCallOuts) {
    struct Case {
        int64_t change;
        const char* text;
    };
    // INT64_MIN has no positive counterpart in 64 bits, so its digits cannot be had by plain
    // negation. Gains carry a plus sign, and 999 gets no separator.
    const std::vector<Case> cases = {{1500, "+1.500"},
                                     {-1500, "-1.500"},
                                     {INT64_MIN, "-9.223.372.036.854.775.808"},
                                     {INT64_MAX, "+9.223.372.036.854.775.807"},
                                     {999, "+999"}};
    ZQPlayerView* view = seat();
    view->setData(other_.get(), game_.get(), room_.get(), false, 0);
    for (const Case& c : cases) {
        view->runChangeMoneyAnimation(c.change, "", nullptr);
        EXPECT_EQ(view->getChangeMoneyLbl()->getString(), c.text);
        EXPECT_EQ(view->getChangeMoneyLbl()->getParent(), view);
        // An empty message leaves the second label without a parent, so nothing but the amount
        // appears.
        EXPECT_EQ(view->getChangeMoneyMessageLbl()->getParent(), nullptr);
    }
    // The runs above took no frame, so this is the starting height of the last one. The label
    // rises 125 units within 0.3 seconds at full opacity and has faded out 2.5 seconds after the
    // start.
    const float startY = view->getChangeMoneyLbl()->getPositionY();
    testsupport::advance(0.3);
    EXPECT_NEAR(view->getChangeMoneyLbl()->getPositionY(), startY + 125, 0.01);
    EXPECT_EQ(view->getChangeMoneyLbl()->getOpacity(), 255);
    testsupport::advance(2.2);
    EXPECT_EQ(view->getChangeMoneyLbl()->getOpacity(), 0);

    // A change of 0 starts no call-out, so the text of the one before is still there.
    view->runChangeMoneyAnimation(0, "win", nullptr);
    EXPECT_EQ(view->getChangeMoneyLbl()->getString(), "+999");
}

TEST_F(PlayerViewTest, AMoneyChangeOfASeatAtTheTopFloatsNoFurtherThanTheRuleLine) {
    ZQPlayerView* view = seat();
    view->setData(other_.get(), game_.get(), room_.get(), false, 0);
    const float screenTop = engine::Director::getInstance()->getWinSize().height;
    // The table's rule line: 15 units under the screen's top, in 24-point text.
    YWLabel* rule = YWLabel::createWithTTF("Luật: XÌ DÁCH | Mệnh giá: 1K/10K", "fonts/MyriadPro-Regular.otf",
                                           ZQViewUtils::fontSizeForSize(24));
    rule->sizeToFit();
    // The rule text is built and measured with the real font, because its height sets the limit
    // and depends on the font and size.
    const float ruleBottom = screenTop - ZQViewUtils::sizeForXSize(15) - rule->getContentSize().height;
    // The seat's top edge now touches the rule line, so a full rise of 125 units would carry the
    // label across it.
    view->setPositionY(ruleBottom - view->getContentSize().height);
    view->runChangeMoneyAnimation(1500, "win", nullptr);
    YWLabel* label = view->getChangeMoneyLbl();
    const float startY = label->getPositionY();
    testsupport::advance(0.3);
    // The label's upper edge is turned into scene coordinates, since its own position is relative
    // to the seat.
    const float top = label->convertToWorldSpace(engine::Vec2(0, label->getContentSize().height)).y;
    EXPECT_LE(top, ruleBottom);
    EXPECT_GT(label->getPositionY(), startY) << "it still rises as far as there is room";
}

TEST_F(PlayerViewTest, MoneyChangeInAnAncestorKeepsTheScreenPlace) {
    ZQPlayerView* view = seat();
    view->setData(other_.get(), game_.get(), room_.get(), false, 0);
    view->runChangeMoneyAnimation(-200, "no_key_text", nullptr);
    // Copied by value, because the next call moves the same label to another parent.
    const engine::Vec2 inSeat = view->getChangeMoneyLbl()->getPosition();
    view->runChangeMoneyAnimation(-200, "no_key_text", scene_);
    EXPECT_EQ(view->getChangeMoneyLbl()->getParent(), scene_);
    // The label changes parent but must look unmoved, so its position grows by the seat's own
    // offset of (400, 200).
    EXPECT_EQ(view->getChangeMoneyLbl()->getPosition(), inSeat + engine::Vec2(400, 200));
    EXPECT_EQ(view->getChangeMoneyMessageLbl()->getParent(), scene_);
    // A message without a translation is shown as it was passed in.
    EXPECT_EQ(view->getChangeMoneyMessageLbl()->getString(), "no_key_text");
}

TEST_F(PlayerViewTest, ResultsOncePerGameAndTheirLooks) {
    ZQPlayerView* view = seat();
    // Five turn seconds start the timer, so that the check below can see the result stop it.
    view->setData(other_.get(), game_.get(), room_.get(), false, 5);
    view->displayResult(engine::Value("lose"), -500, 1000);
    EXPECT_TRUE(view->resultView->isVisible());
    EXPECT_EQ(view->resultView->getCaption()->getString(), "THUA");
    EXPECT_EQ(view->getInfoView()->getOpacity(), 153);
    EXPECT_FALSE(view->turnTimeView->getIsRunning());
    EXPECT_EQ(view->readyBetView->getBetLbl()->getString(), "1.000");
    // The first result of a game stands: a second one is ignored until the cleanup, so the caption
    // still reads as lost.
    view->displayResult(engine::Value("win"), 500, 1000);
    EXPECT_EQ(view->resultView->getCaption()->getString(), "THUA");

    view->cleanupViewAfterGame();
    EXPECT_FALSE(view->resultView->isVisible());
    view->displayResult(engine::Value("draw"), 0, 1000);
    EXPECT_EQ(view->resultView->getCaption()->getString(), "HOÀ");
    // A draw leaves the plate at full opacity, unlike the loss above.
    EXPECT_EQ(view->getInfoView()->getOpacity(), 255);

    engine::RefPtr<LosingSource> source(new LosingSource());
    source->release();
    // No cleanup comes between, yet the caption changes from the draw to the loss: this overload,
    // which reads from a source, replaces a result already shown.
    view->displayResult(source.get(), 4, false);
    EXPECT_EQ(view->resultView->getCaption()->getString(), "THUA");
    EXPECT_EQ(view->getInfoView()->getOpacity(), 153);
    source->result = "win";
    view->displayResult(source.get(), 4, false);
    // A win after a loss must also undo the dimming.
    EXPECT_EQ(view->getInfoView()->getOpacity(), 255);
}

TEST_F(PlayerViewTest, NguLinhFlashesThreeTimesAndEndsBold) {
    ZQPlayerView* view = seat();
    view->setData(other_.get(), game_.get(), room_.get(), false, 0);
    view->setAdditionalText("Ngũ linh");
    YWLabel* tag = view->getAdditionalTextLbl();
    EXPECT_TRUE(tag->isVisible());
    // The tag is 58 wide, so x = 142 sets it flush with the right edge of the seat.
    EXPECT_FLOAT_EQ(tag->getPositionX(), 200 - 58);
    EXPECT_FLOAT_EQ(tag->getPositionY(), view->avatarView->getPositionY() + 14);
    EXPECT_EQ(tag->getString(), "Ngũ linh");
    // The flashing runs as an action on the seat itself and must have ended by now; one left
    // running would go on changing the tag.
    testsupport::advance(2.2);
    EXPECT_EQ(view->getNumberOfRunningActions(), 0);
    // Other texts start no flashing, so the number of actions stays at zero.
    view->setAdditionalText("9 điểm");
    EXPECT_EQ(view->getNumberOfRunningActions(), 0);
    view->hideAdditionalText();
    EXPECT_FALSE(tag->isVisible());
}

TEST_F(PlayerViewTest, TagTextStaysOnTheTagAndAShortTextKeepsItsSize) {
    ZQPlayerView* view = seat();
    view->setData(other_.get(), game_.get(), room_.get(), false, 0);
    YWLabel* tag = view->getAdditionalTextLbl();
    view->setAdditionalText("Non");
    // Measured with a text that fits, as the reference for the last check.
    const float fullSize = tag->getLabel()->getFontSize();
    for (const char* text : {"16 điểm", "Ngũ linh", "Xì bàng"}) {
        SCOPED_TRACE(text);
        view->setAdditionalText(text);
        // A long text gets a smaller font instead of a wider tag, so the inner label stays within
        // the 58 units and the outer box keeps its width.
        EXPECT_LE(tag->getLabel()->getContentSize().width, 58.0f);
        EXPECT_FLOAT_EQ(tag->getContentSize().width, 58.0f);
    }
    view->setAdditionalText("Non");
    // The size is worked out anew for each text; shrinking from the last size instead would leave
    // a short text small after a long one.
    EXPECT_FLOAT_EQ(tag->getLabel()->getFontSize(), fullSize);
}

TEST_F(PlayerViewTest, ChatBubbleOnlyOnTheSendersSeat) {
    ZQPlayerView* sender = seat();
    ZQPlayerView* empty = seat(ZQPlayerViewSideRight);
    sender->setData(other_.get(), game_.get(), room_.get(), false, 0);
    engine::RefPtr<ZQMessage> message = ZQMessage::create();
    message->setPlayer(me_.get());
    room_->addMessage(message.get());
    // The callback is called directly in place of the manager. The message comes from me_, who
    // does not sit here, so the bubble gets no parent.
    sender->gameManagerRoomDidReceiveMessage(game_.get(), room_.get());
    EXPECT_EQ(sender->getMessageBubbleView()->getParent(), nullptr);

    // The room holds this same message object, so changing its sender is enough for the next
    // callback to see another author.
    message->setPlayer(other_.get());
    sender->gameManagerRoomDidReceiveMessage(game_.get(), room_.get());
    empty->gameManagerRoomDidReceiveMessage(game_.get(), room_.get());
    // The bubble hangs in the scene and not in the seat, so its position has to be worked out in
    // scene coordinates.
    EXPECT_EQ(sender->getMessageBubbleView()->getParent(), scene_);
    EXPECT_EQ(empty->getMessageBubbleView()->getParent(), nullptr);
    const engine::Node* bubble = sender->getMessageBubbleView();
    // The bubble is centred over the avatar: the seat's x of 400, the avatar's x within the seat,
    // and half its width of 125.
    EXPECT_FLOAT_EQ(bubble->getPositionX() + bubble->getContentSize().width / 2,
                    400 + sender->avatarView->getPositionX() + 62.5f);
}

// A seat and a game object may go after the managers they observe, as they do when a screen or a test
// tears down: leaving then must bring no manager back.
TEST_F(PlayerViewTest, ASeatOrAGameObjectGoingAfterTheManagersBringsNoneBack) {
    // These references keep the seat and the game alive beyond the managers; the seat would
    // otherwise go with its parent.
    engine::RefPtr<ZQPlayerView> view(seat());
    engine::RefPtr<ZQGame> tienlen(ZQTienLenGame::create());
    view->setPlayer(other_.get());
    // Both managers must exist beforehand, or their absence at the end would prove nothing.
    ASSERT_TRUE(ZQGameManager::hasInstance());
    ASSERT_TRUE(ZQSocketClient::hasInstance());

    // The managers go first, so the seat and the game are destroyed when there is nothing left to
    // unregister from.
    ZQPlayerManager::destroyInstance();
    ZQGameManager::destroyInstance();
    ZQSocketClient::destroyInstance();
    view->removeFromParent();
    view = nullptr;
    tienlen = nullptr;
    // References waiting in the pool are dropped here, so that the destructors run before the
    // checks and not after the test.
    engine::AutoreleasePool::getInstance()->clear();

    // hasInstance() asks without creating; getInstance() would bring back the very object whose
    // absence is tested.
    EXPECT_FALSE(ZQGameManager::hasInstance());
    EXPECT_FALSE(ZQPlayerManager::hasInstance());
    EXPECT_FALSE(ZQSocketClient::hasInstance());
}
