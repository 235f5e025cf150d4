/*
 * Checks that JSON text is read up to a nesting bound, that refusals report a fault, an offset and
 * an explanation, and that accepted text yields the value nlohmann's own parser builds. Texts are
 * generated at chosen depths, written out as small broken samples, or loaded from a corpus
 * directory. A refused text must always come back with a discarded value, never a partial one.
 */
#include "engine/base/JsonReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using engine::JsonReader;
using json = nlohmann::json;

namespace {

// `levels` containers, alternating array and object, around one number.
std::string nested(int levels) {
    // Openers are appended and closers put in front, so the two halves mirror each other: three
    // levels give [{"k":[7]}].
    std::string open;
    std::string close;
    for (int i = 0; i < levels; ++i) {
        const bool array = i % 2 == 0;
        open += array ? "[" : "{\"k\":";
        close.insert(0, array ? "]" : "}");
    }
    return open + "7" + close;
}

std::string fileText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as stored, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

TEST(JsonReaderTest, NestingIsRefusedOneLevelPastTheBound) {
    struct Case {
        std::string text;
        JsonReader::Fault fault;
        std::size_t offset;  // of the refused bracket
    };
    // An offset of 0 means that the place isn't checked. In the case with the quoted brackets the
    // prefix is 11 characters long and opens one level, so the 512th bracket of the run behind it
    // is level 513, at offset 11 + 511 = 522. The escaped quote checks that the scan for the place
    // doesn't take it for the end of the string.
    const Case cases[] = {
        {nested(engine::kMaxNesting), JsonReader::Fault::None, 0},
        {nested(engine::kMaxNesting + 1), JsonReader::Fault::TooDeep, 0},
        {std::string(100000, '['), JsonReader::Fault::TooDeep, engine::kMaxNesting},
        // Brackets inside texts are not nesting, before the refused bracket or anywhere else.
        {"[\"[[[\\\"[[\"," + std::string(engine::kMaxNesting, '['), JsonReader::Fault::TooDeep,
         11 + engine::kMaxNesting - 1},
        {"{\"a\": \"" + std::string(1000, '{') + "\"}", JsonReader::Fault::None, 0},
    };
    for (const Case& c : cases) {
        const JsonReader::Result result = JsonReader::read(c.text);
        EXPECT_EQ(result.fault, c.fault) << c.text.substr(0, 40);
        if (c.fault == JsonReader::Fault::None) {
            EXPECT_FALSE(result.value.is_discarded());
            EXPECT_TRUE(result.explanation.empty());
            continue;
        }
        EXPECT_TRUE(result.value.is_discarded());
        EXPECT_EQ(result.explanation, "nested deeper than 512 levels");
        if (c.offset > 0) {
            EXPECT_EQ(result.offset, c.offset);
        }
    }
    // The refused bracket of the alternating form is the 513th opening one.
    const std::string deeper = nested(engine::kMaxNesting + 1);
    const JsonReader::Result refused = JsonReader::read(deeper);
    // Levels alternate from an array at index 0, so the refused one, index 512, is an array as
    // well.
    EXPECT_EQ(deeper[refused.offset], '[');
    // The bound can be passed in; three levels against a bound of 2 are refused.
    EXPECT_EQ(JsonReader::read(nested(3), 2).fault, JsonReader::Fault::TooDeep);
}

TEST(JsonReaderTest, AHugeNestingCostsOnlyItsFirstLevels) {
    // Fifty million open brackets would exhaust the stack of a recursive reader, or much memory if
    // a container were built for each.
    const std::string hostile(50 * 1000 * 1000, '[');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(JsonReader::read(hostile).fault, JsonReader::Fault::TooDeep);
    // The whole text is scanned once for the place; nothing is built past the bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(JsonReaderTest, TextThatIsNotJsonSaysWhereAndWhy) {
    // The offset is where reading can't go on: the brace at 9 where "true" lacks its e, the end of
    // the text at 5 and 0, the stray x at 3. For 1e999, which is well formed but too large for a
    // double, it is the number's last digit, at 5.
    const struct {
        const char* text;
        std::size_t offset;
    } cases[] = {{"{\"a\": tru}", 9}, {"[1, 2", 5}, {"", 0}, {"{} x", 3}, {"[1e999]", 5}};
    for (const auto& c : cases) {
        const JsonReader::Result result = JsonReader::read(c.text);
        EXPECT_EQ(result.fault, JsonReader::Fault::NotJson) << c.text;
        EXPECT_TRUE(result.value.is_discarded()) << c.text;
        EXPECT_EQ(result.offset, c.offset) << c.text;
        EXPECT_FALSE(result.explanation.empty()) << c.text;
        // The library's exception tag must be stripped from the explanation.
        EXPECT_EQ(result.explanation.find("[json.exception"), std::string::npos) << result.explanation;
    }
}

// The reader builds what the library's own parser builds, for every text of the malformed-input
// corpus (duplicate keys, escapes, huge numbers, invalid UTF-8, truncations).
TEST(JsonReaderTest, BuildsWhatTheLibraryParserBuildsForEveryCorpusText) {
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZQ_CORPUS_DIR "/json-parsing")) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = fileText(entry.path());
        const JsonReader::Result result = JsonReader::read(text);
        // The library's parser has no such bound, so there is nothing to compare for these texts.
        if (result.fault == JsonReader::Fault::TooDeep) continue;
        const json expected = json::parse(text, nullptr, /*allow_exceptions=*/false);
        // Both must accept or both refuse; values are compared only when both accept.
        EXPECT_EQ(result.ok(), !expected.is_discarded()) << entry.path().filename();
        if (result.ok() && !expected.is_discarded()) {
            EXPECT_EQ(result.value, expected) << entry.path().filename();
        }
        ++compared;
    }
    // Without this an empty or half-filled corpus directory would let the test pass with little or
    // nothing compared.
    EXPECT_GT(compared, 300);
}
