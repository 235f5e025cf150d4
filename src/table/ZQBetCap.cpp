/*
 * Checks bets against a money limit and turns a knob position into a bet, without any state of its
 * own. A drag arrives through attachKnobListener; chooseBet then asks nearestStop for the index
 * and isAllowed for the verdict, and calls showRefusal when the fallback bet fails as well.
 */
#include "table/ZQBetCap.h"

#include "model/ZQGame.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQEventListenerTouchOneByOne.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

float multiplierOf(const ZQGame* game) {
    // Without a game the product in isAllowed is 0, which passes for every limit of 0 or more.
    return game ? game->getRequirementMultiplier() : 0.f;
}

}  // namespace

bool ZQBetCap::isAllowed(int64_t bet, int64_t moneyLimit, const ZQGame* game) {
    // With a multiplier of 2.5, a bet of 1000 needs 2500: a limit of 2500 passes, 2499 does not.
    return static_cast<double>(bet) * multiplierOf(game) <= static_cast<double>(moneyLimit);
}

void ZQBetCap::showRefusal(int64_t bet, const ZQGame* game) {
    const float multiplier = multiplierOf(game);
    const int64_t needed = ZQJson::multiplySaturated(bet, static_cast<double>(multiplier));
    char title[256];
    std::snprintf(title, sizeof title, "BẠN CẦN ÍT NHẤT %s ĐỂ NÂNG CƯỢC (x%.1f TIỀN CƯỢC)",
                  ZQUtils::formatMoneyCompact(needed).c_str(), static_cast<double>(multiplier));
    const std::string subtitle = "MỨC CƯỢC TIẾP THEO: " + ZQUtils::formatMoneyCompact(bet);
    ZQMessageManager::getInstance()->showMessage(engine::Value(std::string(title)), engine::Value(subtitle));
}

int ZQBetCap::nearestStop(const std::vector<float>& stops, float position) {
    int nearest = -1;
    float best = 0;
    for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
        const float distance = std::fabs(stops[static_cast<std::size_t>(i)] - position);
        // The test for a negative index takes the first stop whatever its distance. The strict
        // comparison keeps the earlier stop on a tie: for stops 404 and 309, position 356.5 gives
        // index 0.
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

bool ZQBetCap::chooseBet(const std::vector<float>& stops, const std::vector<int64_t>& bets, float position,
                         int64_t nextPossibleBet, int64_t moneyLimit, const ZQGame* game, int64_t* chosen) {
    const int stop = nearestStop(stops, position);
    // With no stop, or no bet at its index, the result is false without a banner and *chosen is
    // untouched.
    if (stop < 0 || stop >= static_cast<int>(bets.size())) {
        return false;
    }
    int64_t candidate = bets[static_cast<std::size_t>(stop)];
    if (!isAllowed(candidate, moneyLimit, game)) {
        candidate = nextPossibleBet;
    }
    // Tests the replacement too. With multiplier 2 and limit 5000, a stop of 5000 needs 10000 and
    // fails; a next bet of 2000 needs 4000 and is chosen, while 3000 needs 6000 and brings the
    // banner for 3000.
    if (!isAllowed(candidate, moneyLimit, game)) {
        showRefusal(candidate, game);
        return false;
    }
    *chosen = candidate;
    return true;
}

void ZQBetCap::attachKnobListener(engine::Node* knob, std::function<void(engine::Touch*)> moved) {
    auto* listener = ZQEventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [knob, listener](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 point = knob->convertToNodeSpace(touch->getLocation());
        const engine::Size& size = knob->getContentSize();
        if (!knob->isVisible() || !engine::Rect(0, 0, size.width, size.height).containsPoint(point)) {
            return false;
        }
        // Marks the touch as claimed by this knob; onTouchMoved passes on moves only while the
        // mark is there.
        listener->getTouchData()->target = knob;
        return true;
    };
    listener->onTouchMoved = [knob, listener, moved = std::move(moved)](engine::Touch* touch, engine::Event*) {
        if (knob->isVisible() && listener->getTouchData()->target == knob) {
            moved(touch);
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, knob);
}
