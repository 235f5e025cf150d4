/*
 * Pins down what a scenario file may hold and what its writer reads when it is wrong. Bad texts
 * stand in tables beside the start of the message they must give, and errorOf carries each one
 * through parsing and building, so both kinds of error are checked the same way. Good scenarios
 * are built from JSON in memory and asked for what they took in, such as the login, the steps, the
 * pictures and the answers. The last test loads the scenarios of the source tree, so a stricter
 * rule that breaks one of them shows up here.
 */
#include "host/scenario/Scenario.h"
#include "host/scenario/ScenarioError.h"
#include "host/scenario/ScenarioFile.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using zqhost::Scenario;
using zqhost::ScenarioError;
using zqhost::ScenarioFile;
using json = nlohmann::json;

namespace {

// Parsing finds text that is not JSON, and fromJson finds JSON of the wrong shape. Both report it
// as a ScenarioError, whose text comes back; an exception of another type is not caught here and
// fails the calling test.
std::string errorOf(const std::string& text) {
    try {
        Scenario::fromJson(ScenarioFile::parse(text, "x.json"), "x.json");
    } catch (const ScenarioError& error) {
        return error.what();
    }
    // An accepted text gives an empty result. None of the expected starts is empty, so a row whose
    // text is wrongly let through fails.
    return "";
}

}  // namespace

TEST(ScenarioFileTest, TextThatIsNotJsonNamesTheFileLineAndColumn) {
    struct Case {
        std::string text;
        std::string position;
    };
    const std::vector<Case> cases = {
        {"{\"name\": \"a\",\n  \"steps\": [\n    {\"wait\": 1},\n  ]\n}", "x.json:4:3:"},  // trailing comma
        {"{\"name\": tru}", "x.json:1:13:"},
        {"{\"device\": {\"country\": \"VN\"}", "x.json:1:29:"},                  // truncated
        {"{\"description\": \"Tiến Lên\" \"x\": 1}", "x.json:1:30:"},            // columns count letters
        {"", "x.json:1:1:"},
        // The 513th level opens at column 518: "{\"x\": " and 511 brackets before it.
        {"{\"x\": " + std::string(600, '['), "x.json:1:518: not valid JSON: nested deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        const std::string error = errorOf(c.text);
        // With position 0, rfind can match only at the very start, so this asks whether the
        // message begins with the position.
        EXPECT_EQ(error.rfind(c.position, 0), 0u) << c.text << " -> " << error;
        EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
        // The JSON library puts a tag of its own at the front of its messages, and that tag must
        // not reach the reader of a scenario error.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    }
}

// Paths join member names with dots and count array elements from 0, so the second step is
// steps[1]. The runner's messages count from 1 and call the same step "step 2".
TEST(ScenarioFileTest, MembersOfTheWrongShapeNameTheirPath) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // In the step rows a bad value is named with its member, as steps[0].wait for -1, while a
    // member that is missing, out of place or at odds with another is reported on the step itself.
    // Several rows sit at the edge of a range: a selector's number starts at 1, so #0 is refused,
    // and a drag over 0 frames is refused too. Screen positions and distances are fractions, so
    // 1.5 and 2 are too large.
    const std::vector<Case> cases = {
        {"[]", "x.json: expected a JSON object at the top"},
        {R"({"steps": {}})", "x.json: steps: expected an array"},
        {R"({"steps": [{"wait": 1}, {"expect": "a", "within": "soon"}]})",
         "x.json: steps[1].within: expected a number"},
        {R"({"steps": [{"expect": "a", "expect_request": "b"}]})", "x.json: steps[0]: both \"expect\" and"},
        {R"({"steps": [{"expect_scenery": "a"}]})", "x.json: steps[0]: no step kind; expected one of"},
        {R"({"steps": [{"expect": ""}]})", "x.json: steps[0].expect: expected a non-empty text"},
        {R"({"steps": [{"push": {"data": 1}}]})", "x.json: steps[0].push: expected"},
        {R"({"steps": [{"wait": -1}]})", "x.json: steps[0].wait: expected a number of seconds"},
        {R"({"steps": [{"tap": "a", "text": "b"}]})",
         "x.json: steps[0]: \"text\" is no member of a \"tap\" step (it may have \"within\")"},
        {R"({"steps": [{"tap": "a > "}]})", "x.json: steps[0].tap: an empty part in the selector"},
        {R"({"steps": [{"tap": "@"}]})", "x.json: steps[0].tap: \"@\": expected a class name after \"@\""},
        {R"({"steps": [{"tap": "@ZQCard#0"}]})", "x.json: steps[0].tap: \"@ZQCard#0\": expected a number from 1"},
        {R"({"steps": [{"type": "lan"}]})", "x.json: steps[0]: expected \"into\": a selector"},
        {R"({"steps": [{"type": 5, "into": "a"}]})", "x.json: steps[0].type: expected the text to type"},
        {R"({"steps": [{"drag": [0.5, 1.5], "to": "a"}]})", "x.json: steps[0].drag: expected [x, y], fractions"},
        {R"({"steps": [{"drag": "a"}]})", "x.json: steps[0]: expected \"to\": a selector or [x, y], or \"by\""},
        {R"({"steps": [{"drag": "a", "to": "b", "by": [0, 0]}]})", "x.json: steps[0]: expected \"to\""},
        {R"({"steps": [{"drag": "a", "by": [2, 0]}]})", "x.json: steps[0].by: expected [dx, dy], fractions"},
        {R"({"steps": [{"drag": "a", "to": "b", "frames": 0}]})", "x.json: steps[0].frames: expected a whole"},
        {R"({"steps": [{"expect_text": "a"}]})", "x.json: steps[0]: expected \"text\" (the whole shown text)"},
        {R"({"steps": [{"expect_text": "a", "text": "b", "contains": "c"}]})", "x.json: steps[0]: expected \"text\""},
        {R"({"steps": [{"expect_node": "a", "shown": "no"}]})", "x.json: steps[0].shown: expected true or false"},
        {R"({"steps": [{"expect_money": "a", "amount": 1.5}]})", "x.json: steps[0].amount: expected a whole amount"},
        {R"({"steps": [{"snapshot": ""}]})", "x.json: steps[0].snapshot: expected a non-empty text"},
        {R"({"steps": [{"wait": 1, "within": 2}]})", "x.json: steps[0]: \"within\" is no member of a \"wait\""},
        {R"({"saved_login": {"player_id": 5}})", "x.json: saved_login.token: expected a non-empty text"},
        {R"({"saved_login": {"player_id": "5", "token": "t"}})", "x.json: saved_login.player_id: expected"},
        {R"({"requests": []})", "x.json: requests: expected an object"},
        {R"({"requests": {"join_room": {"by": "room_id"}}})",
         "x.json: requests.join_room: expected {\"by\": a parameter name, \"answers\": {value: answer}}"},
        {R"({"repeat": {"wait": 1}})", "x.json: repeat: expected an array"},
        {R"({"repeat": [{"wait": 1}, {"socket": "reset"}]})", "x.json: repeat[1].socket: expected \"close\" or"},
        {R"({"pushes": [{"after": 1}]})", "x.json: pushes[0]: expected"},
        {R"({"frame": {"width": 0}})", "x.json: frame.width: expected a number of points"},
        {R"({"device": {"facebook": true}})", "x.json: device.facebook: expected null or an object"},
        {R"({"pictures": {"a.png": true}})", "x.json: pictures.a.png: expected a file, null or false"},
        {R"({"steps": [{"open": "shop"}]})",
         "x.json: steps[0].open: no panel \"shop\"; expected one of \"achievements\""},
        // A panel that a screen opens is reached by tapping its entry.
        {R"({"steps": [{"open": "profile"}]})", "x.json: steps[0].open: no panel \"profile\""},
        {R"({"steps": [{"open": "weekly_prizes"}]})", "x.json: steps[0]: expected \"game\": the game code of the"},
        {R"({"steps": [{"open": "events", "game": "xocdia"}]})",
         "x.json: steps[0]: \"game\" is no member of an \"open\" step of events"},
        {R"({"steps": [{"open": "feedback", "player": 5}]})",
         "x.json: steps[0]: \"player\" is no member"},
    };
    for (const Case& c : cases) {
        const std::string error = errorOf(c.text);
        // Only the start is compared, which fixes the path and the first words and leaves the rest
        // of the message free. EXPECT lets the loop go on, so one run shows each row that
        // disagrees.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(ScenarioFileTest, AFileThatCannotBeReadSaysSo) {
    try {
        Scenario::load("/nonexistent/zqclient/x.json");
        // Reached only when load returns. FAIL records the failure and leaves the test without
        // throwing, so the handler below cannot take it for the expected error.
        FAIL() << "no error";
    } catch (const ScenarioError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("/nonexistent/zqclient/x.json: cannot be read", 0), 0u)
            << error.what();
    }
}

TEST(ScenarioFileTest, AScenarioReadsItsDeviceLoginFrameStepsAndPictures) {
    // A brace list of pairs that each start with a string becomes a JSON object. The steps go
    // through json::array so that they are a list whatever their elements look like.
    const json root = {
        {"device", {{"country", "VN"}, {"device_identifier", "d-1"}}},
        {"saved_login", {{"player_id", 7}, {"token", "t"}}},
        {"frame", {{"width", 2340}, {"height", 1080}}},
        {"seconds", 3},
        {"requests", {{"get_player_data", {{"response", {{"id", 7}}}}}}},
        {"socket", {{"auth", {{"response", {{"player_id", 7}}}}}}},
        {"pictures", {{"icon/game/tienlen.png", nullptr}, {"icon/a.png", "pics/a.png"}, {"icon/b.png", false}}},
        {"steps", json::array({{{"expect_request", "get_player_data"}, {"within", 2}},
                               {{"tap", "play"}, {"pending", "not built"}},
                               {{"push", {{"method", "session_timeout"}}}}})},
    };
    Scenario scenario = Scenario::fromJson(root, "dir/first.json");
    // The name is the file's name without folder and extension: dir/first.json gives "first".
    EXPECT_EQ(scenario.getName(), "first");
    // The file says "country", but the script for the peer carries the value as "geo_target".
    EXPECT_EQ(scenario.getPeerScript().at("device").at("geo_target"), "VN");
    ASSERT_TRUE(scenario.getSavedLogin());
    EXPECT_EQ(scenario.getFrameSize().width, 2340);
    EXPECT_EQ(scenario.getSeconds(), 3);
    // ASSERT, because the lines below index three steps and would read past the end of a shorter
    // list.
    ASSERT_EQ(scenario.getSteps().size(), 3u);
    EXPECT_EQ(scenario.getSteps()[0].kind, zqhost::ScenarioStep::Kind::EXPECT_REQUEST);
    // The "within" of an expecting step is kept in the step's seconds.
    EXPECT_EQ(scenario.getSteps()[0].seconds, 2);
    EXPECT_TRUE(scenario.getSteps()[1].isPending());
    EXPECT_EQ(scenario.getSteps()[2].target, "session_timeout");
    // A push without "data" is accepted, and its data stays null instead of becoming an empty
    // object.
    EXPECT_TRUE(scenario.getSteps()[2].pushData.is_null());
    // The three forms stay apart after reading: null becomes a present but empty text, a path is
    // joined to the scenario's folder, and false becomes an entry without a value. The key exists
    // in all three cases, so at() does not throw.
    EXPECT_EQ(scenario.getPictures().at("icon/game/tienlen.png"), "");
    EXPECT_EQ(scenario.getPictures().at("icon/a.png"), "dir/pics/a.png");
    EXPECT_FALSE(scenario.getPictures().at("icon/b.png"));
    EXPECT_TRUE(scenario.answersRequest("get_player_data"));
    EXPECT_FALSE(scenario.answersRequest("join_room"));
    EXPECT_TRUE(scenario.answersAuthentication());
    // The country can change after loading, and the peer's script has to follow it instead of
    // keeping the VN it was built with.
    scenario.setCountry("US");
    EXPECT_EQ(scenario.getPeerScript().at("device").at("geo_target"), "US");
}

// A request's entry may be one answer, a list of answers, or a choice by the value of a parameter.
// Reading and asking about all three must leave nothing in the log.
TEST(ScenarioFileTest, EachShapeOfARequestsAnswersIsAnsweredWithoutComplaint) {
    const json root = {
        {"requests",
         {{"one", {{"response", json::object()}}},
          {"in_turn", json::array({{{"error", {{"message", "err:x"}}}}, {{"response", json::object()}}})},
          {"by_room", {{"by", "room_id"}, {"answers", {{"5", {{"response", json::object()}}}}}}}}},
    };
    std::vector<std::string> logged;
    // The capture refers to the local vector, so the previous one is put back before the test
    // ends.
    engine::LogCapture previous = engine::setLogCapture([&](const std::string& line) { logged.push_back(line); });
    const Scenario scenario = Scenario::fromJson(root, "x.json");
    EXPECT_TRUE(scenario.answersRequest("one", json::object()));
    EXPECT_TRUE(scenario.answersRequest("in_turn", json::object()));
    // A list of answers is not chosen by a parameter, which shows as an empty name.
    EXPECT_EQ(scenario.getAnswerParameter("in_turn"), "");
    EXPECT_EQ(scenario.getAnswerParameter("by_room"), "room_id");
    // The number 5 in the request finds the answer under the key "5", as JSON keys can only be
    // text.
    EXPECT_TRUE(scenario.answersRequest("by_room", {{"room_id", 5}}));
    // No answer is listed for 6, so the request counts as unanswered although its name is known.
    EXPECT_FALSE(scenario.answersRequest("by_room", {{"room_id", 6}}));
    engine::setLogCapture(previous);
    // The message is evaluated only when the check fails, and then the vector holds at least one
    // line for front().
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST(ScenarioFileTest, TheShippedScenariosLoad) {
    int count = 0;
    // The build has to define ZQ_SOURCE_DIR as a text. A missing folder makes the iterator throw,
    // which fails the test as well; subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZQ_SOURCE_DIR) + "/scenarios")) {
        if (entry.path().extension() != ".json") continue;
        // A scenario that does not load is reported with its path, and the loop goes on to the
        // next one.
        EXPECT_NO_THROW(Scenario::load(entry.path().string())) << entry.path();
        ++count;
    }
    // Without this check a folder that holds no scenarios would pass.
    EXPECT_GT(count, 0);
}
