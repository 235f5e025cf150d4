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

#include <cstddef>
#include <cstdint>
#include <string>

using namespace fuzzclient;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = prepare("zq-fuzz-client");
    (void)prepared;
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::string game = takeLine(text);
    const std::string what = takeLine(text);
    showTableNamed(game);
    deliverMessage(what, text);
    step(kFrame);
    step(0.5f);
    return 0;
}
