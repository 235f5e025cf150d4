/*
 * Holds what a running round adds to the shared model: bet totals, roll history and the odd and
 * even counts. Session data comes in through the apply overrides, and the notify overrides pass
 * events to the delegate, or drop them while none is set. The requests are handed to the socket
 * client, and the returned value is passed back unchanged.
 */
#include "games/xocdia/ZQXocdiaGame.h"

#include "engine/scene/Creation.h"
#include "games/xocdia/ZQXocdiaGameDelegate.h"
#include "net/ZQSocketClient.h"
#include "table/ZQGameIdentity.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQXocdiaGame* ZQXocdiaGame::create() {
    auto* game = new ZQXocdiaGame();
    return engine::autoreleasedIf(game, game->init());
}

bool ZQXocdiaGame::init() {
    if (!ZQChipTableGame::init()) return false;
    applyGameIdentity(this, {"XÓC ĐĨA", "Xóc đĩa", "Xóc đĩa", "Xóc đĩa", "xocdia", "icon/game/icon_xocdia.png",
                             "icon/roulette_bg.png", 20});
    lastRolls.clear();
    // The setter adds the game's own retain to the new state, and the destructor's release
    // balances it.
    setBetState(ZQXocdiaBetState::create());
    return betState != nullptr;
}

ZQXocdiaGame::~ZQXocdiaGame() {
    if (betState) betState->release();
}

// The new state is retained before the old one is released, and setting the same state again
// changes no count.
void ZQXocdiaGame::setBetState(ZQXocdiaBetState* state) {
    if (state == betState) return;
    if (state) state->retain();
    if (betState) betState->release();
    betState = state;
}

ZQXocdiaPlayer* ZQXocdiaGame::createRoundRecord() const { return ZQXocdiaPlayer::create(); }

void ZQXocdiaGame::applyBetData(const nlohmann::json& betData) {
    if (betState) betState->updateWithData(betData);
}

// Without "last_rolls" the earlier list stays, while an empty array clears it. The two counts are
// read from the session on each call.
void ZQXocdiaGame::applyRollHistory(const nlohmann::json& session) {
    if (ZQJson::has(session, "last_rolls")) {
        lastRolls.clear();
        for (const nlohmann::json& item : ZQJson::getArray(session, "last_rolls")) {
            lastRolls.push_back(ZQJson::asString(item));
        }
    }
    oddCount = ZQJson::getInt(session, "odd_count");
    evenCount = ZQJson::getInt(session, "even_count");
}

void ZQXocdiaGame::clearRollHistory() { lastRolls.clear(); }

void ZQXocdiaGame::notifyDidStart() {
    if (delegate) delegate->xocdiaGameDidStart(this);
}

void ZQXocdiaGame::notifyDidChange() {
    if (delegate) delegate->xocdiaGameDidChange(this);
}

void ZQXocdiaGame::notifyDidFinish() {
    if (delegate) delegate->xocdiaGameDidFinish(this);
}

// Without a room nothing is sent and the callback is not called from here.
engine::Value ZQXocdiaGame::reuseOldBet(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return engine::Value();
    return ZQSocketClient::getInstance()->xocdiaReuseOldBet(this, room, target, callback);
}

engine::Value ZQXocdiaGame::doubleOldBet(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!room) return engine::Value();
    return ZQSocketClient::getInstance()->xocdiaDoubleOldBet(this, room, target, callback);
}

engine::Value ZQXocdiaGame::getMorePlayersList(ZQRoom* room, engine::Ref* target,
                                               const ZQRequestCallback& callback) {
    if (!room) return engine::Value();
    return ZQSocketClient::getInstance()->xocdiaGetMorePlayersList(this, room, target, callback);
}
