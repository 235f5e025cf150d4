#pragma once

#include "support/EngineFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/slots/ZQPokerSlotSquareSlot.h"
#include "support/FrameStepping.h"
#include "util/ZQViewUtils.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using nlohmann::json;

// A fresh engine on the 1136x640 design screen with a running scene that the views are added to.
class SlotViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ZQViewUtils::setScreenSize(engine::Size(1136, 640));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        testsupport::nextFrame();
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        EngineFixture::TearDown();
    }

    // Five reels of three cells named by the codes, column by column, top first.
    static ZQSlotGrid gridOf(const std::vector<std::string>& codes, bool scatter = false) {
        ZQSlotGrid grid(5);
        for (size_t i = 0; i < codes.size() && i < 15; ++i) {
            ZQPokerSlotSquareSlot* cell = ZQPokerSlotSquareSlot::create();
            cell->updateData(codes[i], scatter);
            grid[i / 3].pushBack(cell);
        }
        return grid;
    }

    static json winningLine(const std::string& betline, const std::string& handType,
                            std::vector<bool> highlight = {true, true, true, true, true}) {
        return {{"betline", betline}, {"hand_type", handType}, {"has_joker", false}, {"reel_highlight", highlight}};
    }

    engine::Scene* scene = nullptr;
};
