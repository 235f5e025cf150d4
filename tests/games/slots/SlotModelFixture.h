/*
 * Gives tests of the slot models a signed-in player, one model per skin and a text journal of what
 * the models report. SetUp takes the three models from the game manager and registers one recorder
 * with each of them; a notification then passes through the skin's observer callback into write(),
 * which appends a line to the journal. Server traffic is played by hand: a test reads what was
 * sent with lastParams() and replies with answerLast().
 */
#pragma once

#include "support/GameManagerFixture.h"

#include "games/slots/ZQMyNhanSlotGame.h"
#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQQueenSlotGame.h"

// Writes every notification of the three skins as "<game code>/<currency> game|jackpot".
class RecordingSlotObserver : public ZQPokerSlotGameObserver,
                              public ZQQueenSlotGameObserver,
                              public ZQMyNhanSlotGameObserver {
public:
    explicit RecordingSlotObserver(std::vector<std::string>* journal, std::string name = "")
        : journal_(journal), name_(std::move(name)) {}

    void gameDidChange(ZQPokerSlotGame* game) override { write(game, "game"); }
    void jackpotDidChange(ZQPokerSlotGame* game) override { write(game, "jackpot"); }
    void queenSlotGameDidChange(ZQQueenSlotGame* game) override { write(game, "game"); }
    void queenSlotJackpotDidChange(ZQQueenSlotGame* game) override { write(game, "jackpot"); }
    void myNhanSlotGameDidChange(ZQMyNhanSlotGame* game) override { write(game, "game"); }
    void myNhanSlotJackpotDidChange(ZQMyNhanSlotGame* game) override { write(game, "jackpot"); }

    std::function<void()> onNotify;

private:
    void write(ZQSlotGame* game, const char* what) {
        // An observer named "a" writes "a poker_slot/money game"; an unnamed one leaves out the
        // prefix and its space.
        journal_->push_back((name_.empty() ? "" : name_ + " ") + game->getGameCode().asString() + "/" +
                            game->getCurrencyType() + " " + what);
        // Runs after the entry is written, so the callback already finds its own notification at
        // the end of the journal. An empty function is skipped.
        if (onNotify) onNotify();
    }

    std::vector<std::string>* journal_;
    std::string name_;
};

// The game manager's slot models with the signed-in player 7 holding `balance` in "money", and a
// recording observer on the poker model of "money".
class SlotModelTest : public GameManagerTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the manager and the sign-in below depend on it.
        GameManagerTest::SetUp();
        me = signIn(7);
        me->setMoney(1000000, "money");
        poker = dynamic_cast<ZQPokerSlotGame*>(manager->getMinigame("poker_slot", "money"));
        queen = dynamic_cast<ZQQueenSlotGame*>(manager->getMinigame("queen_slot", "money"));
        myNhan = dynamic_cast<ZQMyNhanSlotGame*>(manager->getMinigame("mntq_slot", "money"));
        ASSERT_NE(poker, nullptr);
        ASSERT_NE(queen, nullptr);
        ASSERT_NE(myNhan, nullptr);
        poker->addObserver(&recorder);
        queen->addObserver(&recorder);
        myNhan->addObserver(&recorder);
    }

    void TearDown() override {
        // The models hold the address of a fixture member, so the recorder is taken off while the
        // model pointers can still be used, before the base teardown.
        poker->removeObserver(&recorder);
        queen->removeObserver(&recorder);
        myNhan->removeObserver(&recorder);
        GameManagerTest::TearDown();
    }

    static json configuration(const char* code, const char* version = "1") {
        return {{"currency_type", "money"},       {"game_code", code},          {"chip_values", {100, 500, 1000}},
                {"bigwin_values", {5000, 25000}}, {"trial_player_money", 2000000}, {"help_page", 3},
                {"assets_version", version}};
    }

    // The answer of the last request of that name, through the platform layer.
    void answerLast(const std::string& requestName, const json& response, const json& error = json()) {
        answer(lastRequestId(requestName), response, error);
    }

    json lastParams(const std::string& requestName) const {
        std::vector<json> sent = peer.getSentRequests(requestName);
        // Gives a null value both when no such request was sent and when the last one carried no
        // "params".
        return sent.empty() ? json() : sent.back().value("params", json());
    }

    ZQPlayer* me = nullptr;
    ZQPokerSlotGame* poker = nullptr;
    ZQQueenSlotGame* queen = nullptr;
    ZQMyNhanSlotGame* myNhan = nullptr;
    RecordingSlotObserver recorder{&journal};
};
