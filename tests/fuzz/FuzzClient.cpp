// One message from a hostile server into the whole client: the managers run, the signed-in player
// sits at a table of one of the games with its screen on top, and the message comes through the
// bridge as a push or as the answer to a request the client is waiting on.
//
// Input, as text: the first line names the game (a registered code; any other text keeps the game
// on screen); the second is "push <method>" or "answer <request name>"; the rest is the message
// (the push's "data", or the answer's "response"). An answer goes to the oldest waiting request of
// that name, or else to the oldest waiting request of any name.
#include "FuzzClientSetup.h"
#include "TableOnScreen.h"
#include "model/ZQGameRegistry.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

using namespace fuzzclient;

namespace {

// The table games and then the minigames, by code.
std::vector<std::string> gameCodes() {
    std::vector<std::string> codes;
    for (const auto& line : ZQGameRegistry::shared().getTableGames()) codes.push_back(line.code);
    for (const auto& line : ZQGameRegistry::shared().getMinigames()) codes.push_back(line.code);
    return codes;
}

// The game named, or else the one on screen: a switch of tables costs a screen, so only a name
// switches.
std::string chooseGame(const std::string& named, const std::string& current) {
    static const std::vector<std::string> codes = gameCodes();
    for (const std::string& code : codes) {
        if (code == named) return code;
    }
    return current.empty() ? codes.front() : current;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = prepare("zq-fuzz-client");
    (void)prepared;
    TableOnScreen& table = TableOnScreen::shared();
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::string game = takeLine(text);
    const std::string what = takeLine(text);

    if (table.show(chooseGame(game, table.code())) && waitingRequests().empty()) {
        ZQGameManager::getInstance()->fetchGames();
    }
    if (what.rfind("answer ", 0) == 0) {
        const std::string id = takeWaitingRequest(what.substr(7));
        if (!id.empty()) deliver("responseReceiveResponseSocket", {{"requestId", id}, {"response", text}});
    } else {
        const std::string method = what.rfind("push ", 0) == 0 ? what.substr(5) : what;
        deliverPush(method, text);
    }
    step(kFrame);
    step(0.5f);
    return 0;
}
