/*
 * Checks the message banner: when it appears, how long it stays, how it follows screen changes and
 * what happens to the callback of an invitation or friend request. One banner view is reused for
 * successive messages, so tests tell them apart by searching it for text. A banner closes by
 * timer, by its buttons or by a tap, but the callback has a life of its own: it stays pending
 * until a press, a dismissal or a newer request uses it up. Times are stepped with advance, so
 * they must be read as sums since the last show.
 */
#include "screen/LayersFixture.h"

#include "app/ZQAppHooks.h"
#include "model/ZQCurrency.h"
#include "model/ZQGame.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBannerView.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQIconTextBtn.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include "engine/base/Value.h"
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

using layerstest::LayersFixture;
using testsupport::advance;
using testsupport::findByText;
using testsupport::nextFrame;

namespace {

class MessageBannerTest : public LayersFixture {
protected:
    void SetUp() override {
        LayersFixture::SetUp();
        manager = ZQMessageManager::getInstance();
        ASSERT_NE(manager, nullptr);
        banner = manager->getBannerView();
    }

    // The callback refers to the fixture and may still be pending when a test ends. TearDown
    // destroys the manager while the fixture is still alive.
    ZQMessageManager::Callback recorder() {
        return [this](ZQMessageBannerAction action) { actions.push_back(action); };
    }

    // Room and player are left null because the tests that use this look at the callback and not
    // at the texts.
    void showInvitation(engine::Ref* target = nullptr) {
        manager->showInviteToRoomMessage(nullptr, nullptr, target, recorder());
    }

    bool bannerShowsOn(engine::Node* scene) const {
        return banner->getParent() == scene;
    }

    // The resting place of the banner once it has slid in: its lower edge lies one banner height
    // below the top of the screen.
    float topEdgeY() const {
        return engine::Director::getInstance()->getVisibleSize().height - banner->getContentSize().height;
    }

    ZQMessageManager* manager = nullptr;
    ZQBannerView* banner = nullptr;
    std::vector<ZQMessageBannerAction> actions;
};

TEST_F(MessageBannerTest, NothingHappensWithoutARunningScene) {
    manager->showMessage(engine::Value("Xin chào"));
    manager->showMessage(engine::Value("Tiêu đề"), engine::Value("Phụ đề"));
    showInvitation();
    manager->showFriendRequest(nullptr, nullptr, recorder());

    // Requests made without a running scene are dropped, not queued: no text is set and no
    // callback is kept. The later message must therefore not set off the recorder either.
    EXPECT_EQ(banner->getParent(), nullptr);
    EXPECT_EQ(findByText(banner, "Xin chào"), nullptr);
    EXPECT_FALSE(manager->hasPendingCallback());

    runFirst(makeScreen());
    manager->showMessage(engine::Value("Sau"));
    advance(3);
    EXPECT_TRUE(actions.empty());
}

TEST_F(MessageBannerTest, SlidesInAtTheTopAndClosesByItselfAfterTwoAndAHalfSeconds) {
    ZQScene* screen = runFirst(makeScreen());
    manager->showMessage(engine::Value("Nạp GEM thành công!!!"));

    ASSERT_TRUE(bannerShowsOn(screen));
    EXPECT_NE(findByText(banner, "Nạp GEM thành công!!!"), nullptr);
    advance(0.2);
    EXPECT_FLOAT_EQ(banner->getPosition().y, topEdgeY());
    // This makes 2.4 seconds since the message, just before the close time. The next step ends at
    // 2.7 and covers the slide out as well.
    advance(2.2);
    EXPECT_TRUE(bannerShowsOn(screen));
    advance(0.3);
    EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(MessageBannerTest, ANewMessageReplacesTheOneOnScreenAndRestartsTheTimer) {
    runFirst(makeScreen());
    manager->showMessage(engine::Value("Một"));
    advance(2);
    manager->showMessage(engine::Value("Hai"), engine::Value("Ba"));

    EXPECT_EQ(findByText(banner, "Một"), nullptr);
    EXPECT_NE(findByText(banner, "Hai"), nullptr);
    EXPECT_NE(findByText(banner, "Ba"), nullptr);
    // The first message is 4.3 seconds old by now and would have closed long ago, so the banner
    // can only be up because the second one restarted the timer. At 2.7 seconds after the second
    // message it is gone.
    advance(2.3);
    EXPECT_NE(banner->getParent(), nullptr);
    advance(0.4);
    EXPECT_EQ(banner->getParent(), nullptr);
}

class MessageBannerSceneChangeTest : public MessageBannerTest, public ::testing::WithParamInterface<layerstest::SceneChange> {};

TEST_P(MessageBannerSceneChangeTest, ComesBackOnTheNextScreenWithoutSlidingAndWithAFreshCloseTime) {
    ZQScene* bottom = runFirst(makeScreen());
    engine::Director::getInstance()->pushScene(makeScreen());
    nextFrame();
    manager->showMessage(engine::Value("Theo người chơi"));
    // Most of the 2.5 seconds is used up on the old screen, so that the 2.3 seconds waited on the
    // next one prove that the close time starts afresh.
    advance(2);

    ZQScene* next = GetParam().change(bottom);
    nextFrame();

    ASSERT_EQ(runningScene(), next);
    ASSERT_TRUE(bannerShowsOn(next));
    // The banner has to stand in its final place as soon as the new screen runs. A leftover slide
    // action would move it again, hence the check by tag.
    EXPECT_EQ(banner->getPosition(), engine::Vec2(0, topEdgeY()));
    EXPECT_EQ(banner->getActionByTag(ZQBannerView::kSlideActionTag), nullptr);
    EXPECT_NE(findByText(banner, "Theo người chơi"), nullptr);
    advance(2.3);
    EXPECT_TRUE(bannerShowsOn(next));
    advance(0.4);
    EXPECT_EQ(banner->getParent(), nullptr);
}

// A join from the invitation's button changes the screen while the banner still slides out.
TEST_P(MessageBannerSceneChangeTest, ABannerClosedJustBeforeTheScreenChangesStaysClosed) {
    ZQScene* bottom = runFirst(makeScreen());
    engine::Director::getInstance()->pushScene(makeScreen());
    nextFrame();
    showInvitation();
    advance(0.2);
    // The tap starts the slide out but the banner keeps its parent until that ends. The screen
    // changes in between, so having a parent is not enough to decide that a banner should be
    // carried over.
    tapOn(banner->getActionBtn());
    ASSERT_NE(banner->getParent(), nullptr) << "still sliding out";

    ZQScene* next = GetParam().change(bottom);
    nextFrame();
    advance(0.5);

    ASSERT_EQ(runningScene(), next);
    EXPECT_EQ(banner->getParent(), nullptr);
    EXPECT_EQ(actions, std::vector<ZQMessageBannerAction>{ZQMessageBannerActionPressBtn});

    manager->showMessage(engine::Value("Sau"));
    EXPECT_TRUE(bannerShowsOn(next)) << "the next banner shows as usual";
}

INSTANTIATE_TEST_SUITE_P(Changes, MessageBannerSceneChangeTest, ::testing::ValuesIn(layerstest::kSceneChanges),
                         layerstest::sceneChangeName);

TEST_F(MessageBannerTest, ABannerThatClosedBeforeTheScreenChangedStaysClosed) {
    runFirst(makeScreen());
    manager->showMessage(engine::Value("Đã đóng"));
    advance(3);
    engine::Director::getInstance()->pushScene(makeScreen());
    advance(0.5);
    EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(MessageBannerTest, RemovingAnOverlayLayerTakesTheBannerOffUntilTheNextLayerEnters) {
    ZQScene* first = runFirst(makeScreen());
    manager->showMessage(engine::Value("Tài Xỉu"));
    ZQLayer* overlay = ZQLayer::create();
    first->addChild(overlay);
    EXPECT_TRUE(bannerShowsOn(first));

    // The scene itself stays, yet the exit of any layer on it takes the banner down. The message
    // is not lost: it comes back when the next layer enters, here with the pushed screen.
    overlay->removeFromParent();
    EXPECT_EQ(banner->getParent(), nullptr);

    ZQScene* next = makeScreen();
    engine::Director::getInstance()->pushScene(next);
    nextFrame();
    EXPECT_TRUE(bannerShowsOn(next));
}

TEST_F(MessageBannerTest, AnOverlayLayerThatStaysKeepsTheBannerAcrossItsOwnEntry) {
    ZQScene* first = runFirst(makeScreen());
    manager->showMessage(engine::Value("Vẫn đây"));
    first->addChild(ZQLayer::create());
    advance(0.5);
    EXPECT_TRUE(bannerShowsOn(first));
}

class TableGame : public ZQGame {};

TEST_F(MessageBannerTest, InvitationAndFriendRequestTexts) {
    runFirst(makeScreen());
    engine::RefPtr<ZQGame> game(new TableGame());
    // The object starts with one reference from new and RefPtr has added another. This release
    // gives up the first, which leaves RefPtr as the sole owner.
    game->release();
    game->setUppercaseFirstCharName(engine::Value("Tiến lên"));
    engine::RefPtr<ZQRoom> room(ZQRoom::create(game.get()));
    room->setRequirement(50000);
    engine::RefPtr<ZQPlayer> player(ZQPlayer::create());
    player->setUsername(engine::Value("minh"));
    player->getCurrency()->setMoney(1234567);

    manager->showInviteToRoomMessage(room.get(), player.get(), nullptr, recorder());
    EXPECT_NE(findByText(banner, "minh MỜI BẠN VÀO BÀN"), nullptr);
    // Amounts are shown with dots between groups of three digits, so 50000 becomes 50.000.
    EXPECT_NE(findByText(banner, "Tiến lên 50.000"), nullptr);
    EXPECT_NE(findByText(banner, "VÀO NHANH"), nullptr);

    manager->showFriendRequest(player.get(), nullptr, recorder());
    EXPECT_NE(findByText(banner, "BẠN CÓ MỘT LỜI MỜI KẾT BẠN"), nullptr);
    EXPECT_NE(findByText(banner, "minh 1.234.567"), nullptr);
    EXPECT_NE(findByText(banner, "ĐỒNG Ý"), nullptr);
    // The one dismissal belongs to the invitation, which the friend request pushed aside. The
    // friend request's own callback has not run yet.
    EXPECT_EQ(actions, std::vector<ZQMessageBannerAction>{ZQMessageBannerActionDismiss});
}

// --- The pending callback ---

TEST_F(MessageBannerTest, TheActionButtonDeliversPressOnceAndTheBannerHides) {
    runFirst(makeScreen());
    showInvitation();
    advance(0.2);

    ASSERT_NE(banner->getActionBtn(), nullptr);
    tapOn(banner->getActionBtn());
    EXPECT_EQ(actions, std::vector<ZQMessageBannerAction>{ZQMessageBannerActionPressBtn});
    EXPECT_FALSE(manager->hasPendingCallback());

    // These calls stand for late events on a banner that was already answered. They must find no
    // callback, so the count of actions stays at one.
    manager->didPressCloseBtn(banner);
    manager->didTapView(banner);
    advance(0.5);
    EXPECT_EQ(actions.size(), 1u);
    EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(MessageBannerTest, TheCloseButtonAndATapOnTheBannerDismiss) {
    runFirst(makeScreen());
    manager->showFriendRequest(nullptr, nullptr, recorder());
    advance(0.2);
    tapOn(banner->getCloseBtn());
    EXPECT_EQ(actions, std::vector<ZQMessageBannerAction>{ZQMessageBannerActionDismiss});

    // Gives the first banner time to slide out before the invitation is shown.
    advance(0.5);
    showInvitation();
    advance(0.2);
    manager->didTapView(banner);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(actions, (std::vector<ZQMessageBannerAction>{ZQMessageBannerActionDismiss, ZQMessageBannerActionDismiss}));
}

TEST_F(MessageBannerTest, ANewInvitationDismissesThePendingOneAtOnce) {
    runFirst(makeScreen());
    std::vector<ZQMessageBannerAction> second;
    showInvitation();
    manager->showInviteToRoomMessage(nullptr, nullptr, nullptr,
                                     [&second](ZQMessageBannerAction action) { second.push_back(action); });

    // The old callback hears of its dismissal during the call that replaces it, without a frame
    // being stepped. From then on a press belongs to the second invitation alone.
    EXPECT_EQ(actions, std::vector<ZQMessageBannerAction>{ZQMessageBannerActionDismiss});
    EXPECT_TRUE(second.empty());
    manager->didPressBtn(banner);
    EXPECT_EQ(second, std::vector<ZQMessageBannerAction>{ZQMessageBannerActionPressBtn});
}

TEST_F(MessageBannerTest, ACallbackOutlivesTheTimerAndGoesToTheNextClosedBanner) {
    runFirst(makeScreen());
    showInvitation();
    // Closing by timer counts as no answer: the banner goes, but nothing is reported and the
    // callback stays pending.
    advance(3);
    EXPECT_EQ(banner->getParent(), nullptr);
    EXPECT_TRUE(manager->hasPendingCallback());

    // A plain message has no callback of its own and leaves the pending one alone, so closing this
    // message dismisses the earlier invitation.
    manager->showMessage(engine::Value("Tin nhắn"));
    advance(0.2);
    tapOn(banner->getCloseBtn());
    EXPECT_EQ(actions, std::vector<ZQMessageBannerAction>{ZQMessageBannerActionDismiss});
}

TEST_F(MessageBannerTest, TheTargetStaysAliveWhileItsCallbackIsPending) {
    runFirst(makeScreen());
    engine::RefPtr<engine::Node> target(engine::Node::create());
    unsigned before = target->getReferenceCount();

    showInvitation(target.get());
    // The manager holds exactly one reference to the target while the callback waits and gives it
    // back once the callback has run.
    EXPECT_EQ(target->getReferenceCount(), before + 1);
    manager->didPressBtn(banner);
    EXPECT_EQ(target->getReferenceCount(), before);
}

// The manager has to let go of the old callback before running it. If it cleared the slot
// afterwards, it would erase the invitation stored from inside the callback, and chained would
// stay 0.
TEST_F(MessageBannerTest, ACallbackThatShowsTheNextInvitationKeepsIt) {
    runFirst(makeScreen());
    int chained = 0;
    manager->showInviteToRoomMessage(nullptr, nullptr, nullptr, [this, &chained](ZQMessageBannerAction) {
        manager->showInviteToRoomMessage(nullptr, nullptr, nullptr, [&chained](ZQMessageBannerAction) { ++chained; });
    });
    manager->didPressBtn(banner);
    EXPECT_TRUE(manager->hasPendingCallback());
    manager->didPressCloseBtn(banner);
    EXPECT_EQ(chained, 1);
}

TEST_F(MessageBannerTest, AnEmptyCallbackIsNotStored) {
    runFirst(makeScreen());
    engine::RefPtr<engine::Node> target(engine::Node::create());
    unsigned before = target->getReferenceCount();
    // With no callback there is nothing to keep the target alive for, so it must not be retained
    // either.
    manager->showInviteToRoomMessage(nullptr, nullptr, target.get(), nullptr);
    EXPECT_FALSE(manager->hasPendingCallback());
    EXPECT_EQ(target->getReferenceCount(), before);
}

// An error's message key selects the text and its details fill the gaps: a need of 15000 appears
// as 15.000, and a duration is inserted as given. The second error puts a title and a subtitle on
// the banner.
TEST_F(MessageBannerTest, ServerErrorsShowOnTheBanner) {
    runFirst(makeScreen());
    nlohmann::json oneLine = {{"message", "err:requirement_not_meet"}, {"details", {{"need", 15000}}}};
    ZQUtils::displayError(oneLine);
    EXPECT_NE(findByText(banner, "BẠN CẦN NẠP 15.000 GEM ĐỂ THAM GIA ĐẶT CƯỢC"), nullptr);

    nlohmann::json twoLines = {{"message", "err:maintenance_start_soon"}, {"details", {{"duration", "5 phút"}}}};
    ZQUtils::displayError(twoLines);
    EXPECT_NE(findByText(banner, "Hệ thống sẽ bảo trì sau 5 phút nữa"), nullptr);
    EXPECT_NE(findByText(banner, "Bạn không thể thực hiện hành động này"), nullptr);
}

}  // namespace

namespace {

// Built on LayersFixture directly because the SetUp of MessageBannerTest already creates the
// message manager, which these checks need to be absent at first.
class ErrorPresenterTest : public LayersFixture {};

TEST_F(ErrorPresenterTest, AnErrorBeforeTheFirstBannerCreatesTheManagerAndShowsTheText) {
    ZQAppHooks::install();
    runFirst(makeScreen());
    // Running a screen must not create the manager by itself, or the check after displayError
    // would prove nothing.
    ASSERT_FALSE(ZQMessageManager::hasInstance());

    ZQUtils::displayError({{"message", "err:requirement_not_meet"}, {"details", {{"second_message", "Chưa đủ GEM"}}}});

    ASSERT_TRUE(ZQMessageManager::hasInstance());
    ZQBannerView* banner = ZQMessageManager::getInstance()->getBannerView();
    EXPECT_EQ(banner->getParent(), runningScene());
    EXPECT_NE(findByText(banner, "Chưa đủ GEM"), nullptr);
}

}  // namespace
