#include "bridge/FastJsonReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using json = nlohmann::json;
using engine::JsonReader;

namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Equal values of equal kinds all the way down (json's == takes 5 and 5u and 5.0 as equal).
::testing::AssertionResult sameValue(const json& a, const json& b) {
    if (a.type() != b.type()) {
        return ::testing::AssertionFailure() << a.dump() << " is a " << a.type_name() << ", " << b.dump() << " a "
                                             << b.type_name();
    }
    if (a.is_structured()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (a.is_object() && ia.key() != ib.key()) return ::testing::AssertionFailure() << ia.key() << " vs " << ib.key();
            ::testing::AssertionResult inner = sameValue(*ia, *ib);
            if (!inner) return inner;
        }
        return ::testing::AssertionSuccess();
    }
    if (a != b) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// The fast reader gives every text what the client's own reader gives it: the value with its kinds,
// or the same fault at the same place with the same explanation.
::testing::AssertionResult readsAsTheClientReader(const std::string& text) {
    const JsonReader::Result fast = FastJsonReader::read(text);
    const JsonReader::Result exact = JsonReader::read(text);
    if (fast.fault != exact.fault || fast.offset != exact.offset || fast.explanation != exact.explanation) {
        return ::testing::AssertionFailure() << "fault " << static_cast<int>(fast.fault) << " at " << fast.offset << " ("
                                             << fast.explanation << "), the client reader: "
                                             << static_cast<int>(exact.fault) << " at " << exact.offset << " ("
                                             << exact.explanation << ")";
    }
    if (!fast.ok()) return ::testing::AssertionSuccess();
    return sameValue(fast.value, exact.value);
}

std::string nested(int levels, const std::string& inner) {
    return std::string(levels, '[') + inner + std::string(levels, ']');
}

TEST(FastJsonReaderTest, ReadsEveryTextAsTheClientReaderDoes) {
    const std::string cases[] = {
        // numbers of every kind and at every limit
        "0", "-0", "7", "-7", "9223372036854775807", "9223372036854775808", "18446744073709551615",
        "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "1.5", "-0.0", "1e2", "1E-7",
        "1e400", "-1e400", "1e-400", "123456789012345678901234567890", "01", "1.", ".5", "+1",
        // texts
        R"("plain")", R"("Ph\u00f2ng ch\u01a1i")", "\"Phòng chơi\"", R"("\ud83d\ude00")", R"("\ud800")",
        R"("\udc00x")", R"("a\u0000b")", R"("tab\there")", "\"raw\ttab\"", "\"\xff\xfe\"", "\"\xc3\"",
        "\xef\xbb\xbf{\"a\":1}",
        // structure
        "{}", "[]", "null", "true", "", "   ", "{\"a\":1,\"a\":2}", "{\"b\":[1,{\"c\":null}],\"a\":\"x\"}",
        "[1,]", "{\"a\":1,}", "{} x", "[1, 2", "{\"a\" 1}", "{'a':1}", "[tru]", "nul",
        // the nesting bound, with an empty and a filled innermost level
        nested(engine::kMaxNesting - 1, "1"), nested(engine::kMaxNesting, ""), nested(engine::kMaxNesting, "1"),
        nested(engine::kMaxNesting + 1, ""), nested(engine::kMaxNesting + 1, "1"), std::string(100000, '['),
    };
    for (const std::string& text : cases) {
        EXPECT_TRUE(readsAsTheClientReader(text)) << text.substr(0, 80);
    }
}

TEST(FastJsonReaderTest, ReadsEveryCorpusTextAsTheClientReaderDoes) {
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZQ_CORPUS_DIR "/json-parsing")) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_TRUE(readsAsTheClientReader(fileText(entry.path()))) << entry.path().filename();
        ++compared;
    }
    EXPECT_GT(compared, 300);
}

TEST(FastJsonReaderTest, ALowerBoundIsKeptByTheSameParser) {
    // The parser is kept per thread: a read under another bound must not leave it at that bound.
    EXPECT_EQ(FastJsonReader::read(nested(3, "1"), 2).fault, JsonReader::Fault::TooDeep);
    EXPECT_TRUE(FastJsonReader::read(nested(2, "1"), 2).ok());
    EXPECT_TRUE(FastJsonReader::read(nested(100, "1")).ok());
    EXPECT_EQ(FastJsonReader::read(nested(3, "1"), 2).fault, JsonReader::Fault::TooDeep);
}

// A normal answer's buffers are kept for the next parse; an outsized text's go back once it is read,
// and what follows reads as before, under the bound of its read.
TEST(FastJsonReaderTest, TheBuffersOfAnOutsizedTextGoBackAfterItsParse) {
    const auto listOf = [](std::size_t bytes) {
        std::string text = "[";
        while (text.size() < bytes) text += "{\"room_id\":123456,\"name\":\"Ph\u00f2ng 12\"},";
        text.back() = ']';
        return text;
    };
    const std::string normal = listOf(100 * 1024);
    ASSERT_TRUE(FastJsonReader::read(normal).ok());
    EXPECT_GE(FastJsonReader::keptCapacity(), normal.size());

    const std::string outsized = listOf(10 * 1024 * 1024);
    const JsonReader::Result large = FastJsonReader::read(outsized);
    ASSERT_TRUE(large.ok());
    EXPECT_EQ(large.value.size(), JsonReader::read(outsized).value.size());
    EXPECT_LE(FastJsonReader::keptCapacity(), FastJsonReader::kMaxKeptCapacity);

    bool read = false;
    const std::string envelope = "{\"name\":\"rooms\",\"params\":" + outsized + "}";
    EXPECT_TRUE(FastJsonReader::readEnvelope(envelope, "name", "params", [&](std::string_view name, json&& params) {
        read = name == "rooms" && params.size() == large.value.size();
    }));
    EXPECT_TRUE(read);
    EXPECT_LE(FastJsonReader::keptCapacity(), FastJsonReader::kMaxKeptCapacity);

    EXPECT_EQ(FastJsonReader::read(nested(3, "1"), 2).fault, JsonReader::Fault::TooDeep);
    EXPECT_TRUE(FastJsonReader::read(normal).ok());
    EXPECT_GE(FastJsonReader::keptCapacity(), normal.size());
}

}  // namespace
