/*
 * Fits the shared chip table game to Bầu Cua by filling in its hooks: the round record, the bet
 * data and the start, change and finish notices, which go to the delegate if there is one. The
 * game owns one reference to its bet state, taken in setBetState and given back in the destructor.
 */
#include "games/baucua/ZQBauCuaGame.h"

#include "engine/scene/Creation.h"
#include "games/baucua/ZQBauCuaGameDelegate.h"
#include "games/baucua/ZQBauCuaPlayer.h"
#include "net/ZQSocketClient.h"
#include "table/ZQGameIdentity.h"

#include <nlohmann/json.hpp>

ZQBauCuaGame* ZQBauCuaGame::create() {
    auto* game = new ZQBauCuaGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQBauCuaGame::init() {
    if (!ZQChipTableGame::init()) return false;
    applyGameIdentity(this, {"BẦU CUA TẾT", "Bầu Cua Tết", "Bầu Cua Tết", "Bầu Cua Tết", "baucua",
                             "icon/game/baucua_icon.png", "", 20});
    // create returns an autoreleased state, so the reference taken by the setter is what keeps it.
    setBetState(ZQBauCuaBetState::create());
    return betState != nullptr;
}

ZQBauCuaGame::~ZQBauCuaGame() {
    if (betState) betState->release();
}

void ZQBauCuaGame::setBetState(ZQBauCuaBetState* state) {
    if (state == betState) return;
    // The new state is retained before the old one is released, and null is accepted, which is why
    // applyBetData checks betState.
    if (state) state->retain();
    if (betState) betState->release();
    betState = state;
}

ZQXocdiaPlayer* ZQBauCuaGame::createRoundRecord() const { return ZQBauCuaPlayer::create(); }

void ZQBauCuaGame::applyBetData(const nlohmann::json& betData) {
    if (betState) betState->updateWithData(betData);
}

void ZQBauCuaGame::notifyDidStart() {
    if (delegate) delegate->baucuaGameDidStart(this);
}

void ZQBauCuaGame::notifyDidChange() {
    if (delegate) delegate->baucuaGameDidChange(this);
}

void ZQBauCuaGame::notifyDidFinish() {
    if (delegate) delegate->baucuaGameDidFinish(this);
}

engine::Value ZQBauCuaGame::reuseOldBet(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    // Without a room no request is sent, and the caller gets an empty Value.
    if (!room) return engine::Value();
    return ZQSocketClient::getInstance()->bauCuaReuseOldBet(this, room, target, callback);
}
