/*
 * Holds one player's chips and round result, owning the chip data by a retain that setChipData and
 * the destructor balance. init installs the chip data before the first reset.
 */
#include "games/roulette/ZQRoulettePlayer.h"

#include "engine/scene/Creation.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQRoulettePlayer* ZQRoulettePlayer::create() {
    auto* player = new ZQRoulettePlayer();
    return engine::autoreleasedIf(player, player->init());
}

ZQRoulettePlayer::~ZQRoulettePlayer() {
    if (chipData_) chipData_->release();
}

bool ZQRoulettePlayer::init() {
    ZQRouletteChipData* chips = ZQRouletteChipData::create();
    if (!chips) return false;
    setChipData(chips);
    resetGameData();
    return true;
}

void ZQRoulettePlayer::setChipData(ZQRouletteChipData* value) {
    if (value == chipData_) return;
    // The new data is retained before the old is released, in case the old one held its last
    // reference.
    if (value) value->retain();
    if (chipData_) chipData_->release();
    chipData_ = value;
}

void ZQRoulettePlayer::updateResult(const nlohmann::json& result) {
    readRoundResult(result);
    setGainResult(engine::Value(ZQJson::getString(result, "gain_result")));
}

void ZQRoulettePlayer::resetGameData() {
    if (chipData_) chipData_->cleanup();
    resetRoundFields();
}
