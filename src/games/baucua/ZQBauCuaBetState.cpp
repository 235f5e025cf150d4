/*
 * Keeps the amount bet on each cell, keyed by bet code. updateWithData reads them from the "total"
 * object of the bet data, and the bet cells look up their own amount in totals.
 */
#include "games/baucua/ZQBauCuaBetState.h"

#include "engine/scene/Creation.h"
#include "games/common/ZQXocdiaTableMaps.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQBauCuaBetState* ZQBauCuaBetState::create() {
    auto* state = new ZQBauCuaBetState();
    return engine::autoreleasedIf(state, state->init());
}

ZQBauCuaBetState::~ZQBauCuaBetState() { clearData(); }

void ZQBauCuaBetState::updateWithData(const nlohmann::json& betData) {
    readAmountMap(ZQJson::getObject(betData, "total"), totals);
}

void ZQBauCuaBetState::clearData() { totals.clear(); }
