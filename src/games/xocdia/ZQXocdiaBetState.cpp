/*
 * Keeps bet amounts by bet code, the totals and the sides sold, as the betting cells read them.
 * updateWithData fills both maps from one JSON object; clearData empties them together.
 */
#include "games/xocdia/ZQXocdiaBetState.h"

#include "engine/scene/Creation.h"
#include "games/common/ZQXocdiaTableMaps.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQXocdiaBetState* ZQXocdiaBetState::create() {
    auto* state = new ZQXocdiaBetState();
    return engine::autoreleasedIf(state, state->init());
}

ZQXocdiaBetState::~ZQXocdiaBetState() { clearData(); }

void ZQXocdiaBetState::updateWithData(const nlohmann::json& betData) {
    readAmountMap(ZQJson::getObject(betData, "total"), totals);
    readAmountMap(ZQJson::getObject(betData, "sell_bet_code"), sellBetCodes);
}

void ZQXocdiaBetState::clearData() {
    totals.clear();
    sellBetCodes.clear();
}
