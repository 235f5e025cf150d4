#pragma once

#include "games/slots/SlotModelFixture.h"

#include "engine/scene/Director.h"
#include "games/slots/ZQPokerSlotGameScene.h"
#include "games/slots/ZQSlotGameScene.h"
#include "support/FrameStepping.h"
#include "support/TouchInjection.h"
#include "util/ZQViewUtils.h"

// The slot models configured as the server sends them, on the 1136x640 design screen, with the lobby
// running; openSlot() pushes a skin's screen.
class SlotScreenTest : public SlotModelTest {
protected:
    void SetUp() override {
        SlotModelTest::SetUp();
        ZQViewUtils::setScreenSize(engine::Size(1136, 640));
        poker->updateData(configuration("poker_slot"));
        queen->updateData(configuration("queen_slot"));
        myNhan->updateData(configuration("mntq_slot"));
        runLobby();
    }

    void TearDown() override {
        peer.waitIdle();
        engine::Director::getInstance()->reset();
        SlotModelTest::TearDown();
    }

    ZQSlotGameScene* openSlot(ZQSlotGame* game) {
        engine::Scene* scene = manager->getMinigameScene(game);
        if (!scene) return nullptr;
        engine::Director::getInstance()->pushScene(scene);
        testsupport::nextFrame();
        return dynamic_cast<ZQSlotGameScene*>(dynamic_cast<ZQScene*>(scene)->getMainLayer());
    }

    // A tap in the middle of the node, wherever it stands on screen.
    static void tapNode(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        testsupport::tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    // Five reels of three "h <value>" cells and the lines given.
    static json spinAnswer(std::vector<json> lines = {}, int64_t totalWin = 0, json player = json::object()) {
        json reels = json::array();
        for (const char* value : {"3", "4", "5", "6", "7"}) {
            reels.push_back({{{"card", std::string("s ") + value}, {"is_scatter", false}},
                             {{"card", std::string("c ") + value}, {"is_scatter", false}},
                             {{"card", std::string("h ") + value}, {"is_scatter", false}}});
        }
        return {{"reels", {{"reels", reels}, {"slot_lines", lines}}},
                {"total_win", totalWin},
                {"total_jackpot_win", 0},
                {"free_spins", 0},
                {"player", std::move(player)}};
    }

    static json line(const std::string& betline, const std::string& handType) {
        return {{"betline", betline}, {"hand_type", handType}, {"has_joker", false},
                {"reel_highlight", {true, true, true, true, true}}};
    }

    // The reels of a spin answered at once have all stopped after 104 ticks of 1/30 s.
    static void letTheReelsStop() { testsupport::advance(3.5); }
};
