// Feeds arbitrary text as a scenario file: it is read into a scenario or refused with a
// ScenarioError naming where; nothing else may escape and nothing may crash.
#include "host/scenario/Scenario.h"
#include "host/scenario/ScenarioError.h"
#include "host/scenario/ScenarioFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        zqhost::Scenario::fromJson(zqhost::ScenarioFile::parse(text, "fuzz.json"), "fuzz.json");
    } catch (const zqhost::ScenarioError&) {
    }
    return 0;
}
