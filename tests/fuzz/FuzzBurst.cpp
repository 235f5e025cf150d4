// Many messages from a hostile server in one input: the table of one game on screen as the client
// target puts it there, then pushes and answers one after another, as fast as the server sends them
// (a burst of one push, a scenario's traffic in turn): the bridge queues them all, and they reach the
// client in the next frame unless the input lets frames pass between them.
//
// Input, as text: the first line names the game (as the client target reads it); then, a line each,
// "push <method>" or "answer <request name>" followed by the message's text on the next line (the
// push's "data", the answer's "response"), or "frame", which lets one frame pass. An answer goes to
// the oldest waiting request of that name, or else to the oldest of any name.
#include "FuzzClientSetup.h"
#include "TableOnScreen.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace fuzzclient;

namespace {

// The line that starts at `at` (to the next line break or the end; empty past the end); `at` moves
// past it. Reading by position keeps an input of thousands of messages linear in its length.
std::string nextLine(const std::string& text, size_t& at) {
    if (at >= text.size()) return std::string();
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = prepare("zq-fuzz-burst");
    (void)prepared;
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    showTableNamed(nextLine(text, at));
    while (at < text.size()) {
        const std::string header = nextLine(text, at);
        if (header == "frame") {
            step(kFrame);
            continue;
        }
        deliverMessage(header, nextLine(text, at));
    }
    step(kFrame);
    step(0.5f);
    return 0;
}
