// The slot requests: they read the slot game's bet line, bet and test-play values.
#include "net/ZQSocketClient.h"

#include "games/slots/ZQMyNhanSlotGame.h"
#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQQueenSlotGame.h"
#include "model/ZQRecordParams.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;
using engine::Ref;
using engine::Value;

namespace {

// The part common to real and test spins: the minigame parameters plus the chosen lines and the
// bet, read from the model when the request is built. A later change of the bet does not reach a
// request already built.
json slotSpinParams(const ZQSlotGame* game) {
    return ZQRequestParams::minigame(game, {{"betline", game->getBetLineCode()}, {"bet", game->bet}});
}

// Test play keeps its balance, jackpot and free spins on the client and hands them back with every spin.
json slotSpinTestParams(const ZQSlotGame* game) {
    // Starts from the ordinary spin parameters, so a member added there reaches test spins as
    // well.
    json params = slotSpinParams(game);
    params["player_money"] = game->testPlayerMoney;
    params["jackpot_value"] = game->testJackpotValue;
    params["freespins"] = json(game->testFreeSpins);
    return params;
}

}  // namespace

// Each skin has its own typed methods because ZQSlotSkinGame calls them through a member pointer
// whose first parameter is exactly the skin's class; one method taking the base class would not
// fit that pointer type.
Value ZQSocketClient::slotPing(ZQPokerSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_ping", ZQRequestParams::minigame(game), target, callback);
}

// The request names are the same for the three skins, so nothing in this call but the game itself
// tells them apart.
Value ZQSocketClient::slotSpin(ZQPokerSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin", slotSpinParams(game), target, callback);
}

Value ZQSocketClient::slotSpinTest(ZQPokerSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin_test", slotSpinTestParams(game), target, callback);
}

Value ZQSocketClient::queenSlotPing(ZQQueenSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_ping", ZQRequestParams::minigame(game), target, callback);
}

// Passing the game to the shared builder needs its full class definition for the conversion to
// ZQSlotGame, hence the include of each skin's header.
Value ZQSocketClient::queenSlotSpin(ZQQueenSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin", slotSpinParams(game), target, callback);
}

Value ZQSocketClient::queenSlotSpinTest(ZQQueenSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin_test", slotSpinTestParams(game), target, callback);
}

Value ZQSocketClient::myNhanSlotPing(ZQMyNhanSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_ping", ZQRequestParams::minigame(game), target, callback);
}

Value ZQSocketClient::myNhanSlotSpin(ZQMyNhanSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin", slotSpinParams(game), target, callback);
}

// Test play has its own request name, so the choice between real and test play is made by the
// caller, not here.
Value ZQSocketClient::myNhanSlotSpinTest(ZQMyNhanSlotGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("slot_spin_test", slotSpinTestParams(game), target, callback);
}
