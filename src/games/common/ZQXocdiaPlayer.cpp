/*
 * Holds a player's round record by handing chip work to a chip data object, which it retains from
 * init until destruction, and result reading to its base class.
 */
#include "games/common/ZQXocdiaPlayer.h"

#include "engine/scene/Creation.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQXocdiaPlayer* ZQXocdiaPlayer::create() {
    auto* player = new ZQXocdiaPlayer();
    return engine::autoreleasedIf(player, player->init());
}

ZQXocdiaPlayer::~ZQXocdiaPlayer() {
    if (chipData) chipData->release();
}

bool ZQXocdiaPlayer::init() {
    // A virtual call, which reaches a subclass's override because init runs after construction. It
    // must precede resetGameData, which uses chipData.
    chipData = createChipData();
    if (!chipData) return false;
    chipData->retain();
    resetGameData();
    setIsReady(false);
    return true;
}

ZQXocdiaChipData* ZQXocdiaPlayer::createChipData() const { return ZQXocdiaChipData::create(); }

void ZQXocdiaPlayer::setPlayerId(int32_t id) {
    playerId_ = id;
    chipData->playerId = id;
}

void ZQXocdiaPlayer::updateResult(const nlohmann::json& entry) {
    readRoundResult(entry);
}

void ZQXocdiaPlayer::updateChipsData(const nlohmann::json& chips) { chipData->updateData(chips); }

void ZQXocdiaPlayer::clearChips() { chipData->clearChips(); }

void ZQXocdiaPlayer::resetGameData() {
    resetRoundFields();
    clearChips();
}
