/*
 * Opens the profile of the signed-in player or of someone else and checks its figures, its
 * own-player controls and the dialogs and pickers reached from it. Changes go as a request to the
 * fake server, and answerLast returns the result, which reaches the view through the player
 * manager. A refusal goes to errors and leaves the player as he was. Views that the code may take
 * off the scene are held by a RefPtr where a test reads them afterwards, and dialogs are found by
 * searching the scene, so only displayed ones count.
 */
#include "SocialFixture.h"

#include "social/ZQAvatarOptionView.h"
#include "social/ZQProfileView.h"
#include "social/ZQSocialLinks.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQExpBarView.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQProfileMoneyBoxView.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

class ProfileViewTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        me = signIn(1, "lan");
    }
    // Displays the profile and runs one frame before handing it back, so taps and scene searches
    // meet a view that is already in place. Tests that only read labels create the profile
    // directly instead.
    ZQProfileView* show(ZQPlayer* shown) {
        ZQProfileView* profile = ZQProfileView::create(engine::Size(1136, 640), shown);
        EXPECT_NE(profile, nullptr);
        profile->display();
        testsupport::nextFrame();
        return profile;
    }
    // Shapes a server answer for get_player_data, with the balances nested under "currency" by
    // their names.
    static json playerData(int id, const std::string& name, int64_t money, int64_t vipPoints = 0) {
        return {{"id", id}, {"username", name}, {"currency", {{"money", money}, {"test_money", 0}, {"vip_point", vipPoints}}}};
    }
    // Gives null when no dialog is displayed, which the tests use to show that a tap opened
    // nothing.
    ZQDialogView* dialogOnScreen() { return testsupport::findFirst<ZQDialogView>(scene); }

    ZQPlayer* me = nullptr;
};

// The signed-in player's VIP figure comes from his vip_point balance, and his money is ignored.
// Another player's is estimated from his money, rounded down to a multiple of 5000: 123456789
// becomes 24691 × 5000 = 123455000, and 4999 becomes 0. The bar stands at ten times the level, so
// level 6 gives 60.
TEST_F(ProfileViewTest, VipFiguresOfTheOwnAndOfAnotherPlayer) {
    struct Case {
        const char* name;
        bool own;
        int64_t money, vipPoints;
        const char* label;
        float bar;
    };
    const Case cases[] = {
        {"another player just under one step", false, 4999, 0, "VIP 0 (Đã nạp 0)", 0},
        {"another rich player, rounded down to 5000", false, 123456789, 0, "VIP 10 (Đã nạp 123.455.000)", 100},
        {"own points of level 1", true, 999999999, 50000, "VIP 1 (Đã nạp 50.000)", 10},
        {"own points of level 6", true, 0, 2000000, "VIP 6 (Đã nạp 2.000.000)", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZQPlayer* shown = c.own ? me : player(2, "binh");
        shown->setMoney(c.money, "money");
        shown->setMoney(c.vipPoints, "vip_point");
        ZQProfileView* profile = ZQProfileView::create(engine::Size(1136, 640), shown);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->getVipLbl()->getString(), c.label);
        EXPECT_FLOAT_EQ(profile->getExpBar()->getProgress(), c.bar);
    }
}

TEST_F(ProfileViewTest, AnotherPlayersProfileAsksForHisDataAndRefillsOnlyForHim) {
    ZQPlayer* other = player(2, "binh");
    ZQProfileView* profile = show(other);
    // The controls for editing, camera, history and phone are not created at all for another
    // player, so code that uses them must expect null.
    EXPECT_EQ(profile->getEditBtn(), nullptr);
    EXPECT_EQ(profile->getCameraBtn(), nullptr);
    EXPECT_EQ(profile->getHistoryBtn(), nullptr);
    EXPECT_EQ(profile->getPhoneLbl(), nullptr);
    ASSERT_EQ(sent("get_player_data").size(), 1u);
    EXPECT_EQ(sent("get_player_data").back().value("player_id", 0), 2);

    answerLast("get_player_data", playerData(2, "binh_moi", 7500000));
    EXPECT_EQ(profile->getTitleLbl()->getString(), "binh_moi");
    EXPECT_EQ(profile->getVipLbl()->getString(), "VIP 7 (Đã nạp 7.500.000)");
    // The money label is read only after this stretch of frames, which gives it time to arrive at
    // the new balance.
    testsupport::advance(1.1);
    EXPECT_EQ(profile->getMoneyBox()->getMoneyLabel()->getMoney(), 7500000);

    // Answers for any player reach the manager. This one carries another id, so the open profile
    // must ignore it.
    ZQPlayerManager::getInstance()->fetchPlayerData(3);
    answerLast("get_player_data", playerData(3, "khac", 1));
    EXPECT_EQ(profile->getTitleLbl()->getString(), "binh_moi");

    // Title and avatar of another player open nothing.
    tapNode(profile->getTitleLbl());
    tapNode(profile->getAvatar());
    EXPECT_EQ(dialogOnScreen(), nullptr);
    EXPECT_EQ(testsupport::findFirst<ZQAvatarOptionView>(scene), nullptr);

    // Keeps the profile alive after it leaves its parent, so its title can still be read. The
    // answer that follows carries the matching id 2, so only the removal can be what keeps the old
    // name in place.
    engine::RefPtr<ZQProfileView> held(profile);
    profile->removeFromParent();
    testsupport::nextFrame();
    ZQPlayerManager::getInstance()->fetchPlayerData(2);
    answerLast("get_player_data", playerData(2, "sau_khi_dong", 1));
    EXPECT_EQ(profile->getTitleLbl()->getString(), "binh_moi");
}

// The verified mark shows even with an empty phone number. The offer needs a reward not yet
// received and a player valid for it: starting from the second case, flipping either flag hides
// it.
TEST_F(ProfileViewTest, OwnProfileShowsVerifiedWithOrWithoutAPhoneAndTheOfferOnlyWhenDue) {
    struct Case {
        const char* name;
        const char* phone;
        bool received, valid;
        bool offer;
    };
    const Case cases[] = {
        {"no phone", "", false, false, false},
        {"phone, offer due", "0912345678", false, true, true},
        {"reward already received", "0912345678", true, true, false},
        {"not valid for the offer", "0912345678", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        me->setPhoneNumber(engine::Value(c.phone));
        me->setAlreadyReceiveFirstPurchaseReward(c.received);
        me->setValidForFPR(c.valid);
        // Created after the player's fields are set, because the labels are checked without any
        // later refresh.
        ZQProfileView* profile = ZQProfileView::create(engine::Size(1136, 640), me);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->getPhoneLbl()->getString(), c.phone);
        EXPECT_TRUE(profile->getVerifiedLbl()->isVisible());
        EXPECT_EQ(profile->getVerifiedLbl()->getString(), "Đã xác nhận");
        EXPECT_EQ(profile->getOfferLbl()->isVisible(), c.offer);
    }
}

TEST_F(ProfileViewTest, OwnProfileAsksForOwnDataWithoutReopeningTheTaixiuRoom) {
    show(me);
    ASSERT_EQ(sent("get_player_data").size(), 1u);
    // The own request leaves out player_id, while the request for another player names him.
    EXPECT_FALSE(sent("get_player_data").back().contains("player_id"));
    // Loading the own data for the profile must not raise the flag that asks for the mini game.
    EXPECT_FALSE(ZQPlayerManager::getInstance()->getShouldShowMiniGame());
}

// The client neither trims nor checks the name: surrounding blanks, an empty text and 40 letters
// all go out unchanged, and the server decides.
TEST_F(ProfileViewTest, RenameSendsTheNameAsTypedAndShowsTheServersRefusal) {
    ZQProfileView* profile = show(me);
    for (const std::string& typed : {std::string("Lan Anh"), std::string("  Đức Hưng \t"), std::string(),
                                     std::string("   "), std::string(40, 'a')}) {
        SCOPED_TRACE(typed);
        // Forgets the requests of the previous round, so the size check below counts this rename
        // alone.
        peer.clearOutgoing();
        tapNode(profile->getEditBtn());
        ZQDialogView* dialog = dialogOnScreen();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getPurpose(), ZQProfileView::kRenamePurpose);
        dialog->setTextForTextBox(typed);
        dialog->okPressed();
        testsupport::nextFrame();
        ASSERT_EQ(sent("update_username").size(), 1u);
        EXPECT_EQ(sent("update_username").back().value("username", "-"), typed);
    }
    // The server's refusal is shown and the name stays.
    answerLast("update_username", nullptr, {{"message", "err:invalid_username"}});
    EXPECT_EQ(errors.back(), "err:invalid_username");
    EXPECT_EQ(me->getUsername().asString(), "lan");
    peer.clearOutgoing();
    // Another dialog's answer is not a rename.
    ZQDialogView* other = ZQDialogView::createAsTextField(engine::Size(1136, 640), engine::Value("x"),
                                                          engine::Value(""), engine::Value("Huỷ"), engine::Value("Ok"));
    // The dialog carries a usable text, so only its purpose keeps didPressOk from treating it as a
    // rename.
    other->setPurpose("something_else");
    other->setTextForTextBox("kẻ lạ");
    profile->didPressOk(other);
    EXPECT_TRUE(sent("update_username").empty());
}

// The profile opens the history through a replaceable function and passes its own size along. With
// no function set, the tap does nothing, so the list still holds one entry after the second tap.
TEST_F(ProfileViewTest, HistoryOpensThroughItsHookAtTheProfilesSize) {
    std::vector<engine::Size> opened;
    ZQSocialLinks::shared().openMoneyHistory = [&](const engine::Size& size) { opened.push_back(size); };
    ZQProfileView* profile = show(me);
    tapNode(profile->getHistoryBtn());
    // The hook is shared by the whole process and captures a local vector by reference, so it has
    // to be removed before this test returns.
    ZQSocialLinks::shared().openMoneyHistory = nullptr;
    tapNode(profile->getHistoryBtn());
    EXPECT_EQ(opened, (std::vector<engine::Size>{engine::Size(1136, 640)}));
}

// Reaches the picker the way a user does, from the own profile through its camera button.
class AvatarPickerTest : public ProfileViewTest {
protected:
    ZQAvatarOptionView* openPicker() {
        ZQProfileView* profile = show(me);
        tapNode(profile->getCameraBtn());
        ZQAvatarOptionView* picker = testsupport::findFirst<ZQAvatarOptionView>(scene);
        EXPECT_NE(picker, nullptr);
        return picker;
    }
    // Pictures are named after their avatar value inside the scrolled container. A number beyond
    // the last picture gives null.
    static engine::Node* picture(ZQAvatarOptionView* picker, int n) {
        return testsupport::findByName(picker->getScrollView()->getContainer(), ZQAvatarOptionView::avatarValue(n));
    }
    // Converts the node's lower and upper edges into the scroll view's space and compares them
    // with the visible height, allowing half a unit for rounding. Horizontal position is not
    // considered.
    static bool isInView(ZQAvatarOptionView* picker, engine::Node* node) {
        engine::ScrollView* view = picker->getScrollView();
        engine::Vec2 bottom = view->convertToNodeSpace(node->convertToWorldSpace(engine::Vec2::ZERO));
        engine::Vec2 top = view->convertToNodeSpace(
            node->convertToWorldSpace(engine::Vec2(0, node->getContentSize().height)));
        return bottom.y >= -0.5f && top.y <= view->getViewSize().height + 0.5f;
    }
};

// Six pictures to a row put 62 of them in ten full rows and an eleventh with two. Number 61 is 10
// × 6 + 1 and thus shares the first column with 55, which is 9 × 6 + 1. As y grows upward the last
// row sits at 0, so the view has to open scrolled to the top of its content to show picture 1.
TEST_F(AvatarPickerTest, GridOfElevenRowsOpensOnItsFirstRow) {
    ZQAvatarOptionView* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    for (int n = 1; n <= 62; ++n) ASSERT_NE(picture(picker, n), nullptr) << n;
    EXPECT_EQ(picture(picker, 63), nullptr);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FLOAT_EQ(picture(picker, n)->getPositionY(), picture(picker, 1)->getPositionY());
        EXPECT_TRUE(isInView(picker, picture(picker, n))) << n;
    }
    EXPECT_FALSE(isInView(picker, picture(picker, 62)));
    // The last row holds 61 and 62 at the left, under 55 and 56.
    EXPECT_FLOAT_EQ(picture(picker, 61)->getPositionX(), picture(picker, 55)->getPositionX());
    EXPECT_FLOAT_EQ(picture(picker, 62)->getPositionX(), picture(picker, 56)->getPositionX());
    EXPECT_FLOAT_EQ(picture(picker, 61)->getPositionY(), 0);
    EXPECT_LT(picture(picker, 61)->getPositionY(), picture(picker, 55)->getPositionY());
}

TEST_F(AvatarPickerTest, ATapSendsTheChoiceAndTheServersAnswerClosesThePicker) {
    ZQAvatarOptionView* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // The successful answer removes the picker from the scene, and its parent is read after that.
    engine::RefPtr<ZQAvatarOptionView> held(picker);
    engine::Node* seventh = picture(picker, 7);
    // A drag that ends on a picture chooses nothing.
    engine::Vec2 start = seventh->convertToWorldSpace(engine::Vec2(50, 50));
    // Starts 80 units below the picture and moves up onto it, so the release lands on the picture
    // but counts as scrolling, not as a choice.
    testsupport::drag(start + engine::Vec2(0, -80), start, 6);
    testsupport::nextFrame();
    EXPECT_TRUE(sent("update_avatar").empty());

    tapNode(picture(picker, 7));
    ASSERT_EQ(sent("update_avatar").size(), 1u);
    EXPECT_EQ(sent("update_avatar").back().value("avatar_url", ""), "avatar7.png");

    answerLast("update_avatar", nullptr, {{"message", "err:avatar"}});
    EXPECT_EQ(errors.back(), "err:avatar");
    // A refusal leaves the picker open, so the next tap can try again.
    EXPECT_NE(picker->getParent(), nullptr);

    tapNode(picture(picker, 7));
    answerLast("update_avatar", {{"avatar_url", "avatar7.png"}});
    EXPECT_EQ(picker->getParent(), nullptr);
    // The player's avatar changes only with the server's answer, not with the tap.
    EXPECT_EQ(me->getAvatarImageUrl().asString(), "avatar7.png");
}

}  // namespace
