// Writes the seed inputs of the fuzz targets that are made rather than kept as files:
//   OUT/client  the recorded traffic of every scenario (each answer and push in the client target's
//               form "game\npush method\ndata" / "game\nanswer request\nresponse"), and the JSON corpus
//               and the hostile texts as pushes and answers;
//   OUT/bridge  the same messages as the texts the platform delivers;
//   OUT/json    the hostile texts alone: nesting past the bound, numbers past every width, long texts;
//   OUT/plist   hostile property lists;
//   OUT/panels  the scenarios' answers to the panels' requests in the panel target's form
//               "panel\nresponse\ntext" (or "error"), each paired with the panels its request name
//               shares a word with, and an empty answer for every panel;
//   OUT/http    the scenarios' HTTP answers and errors in the HTTP target's form, and the pictures
//               as downloads ("picture\n200\nbytes");
//   OUT/image   small pictures of each kind the decoders read (PNG with and without alpha, JPEG of
//               a few qualities), each after an options byte of the image target;
//   OUT/settings  a settings file as the client writes it;
//   OUT/taps    every action of the tap target in its form "action\nresponse\ntext" (or "error"), with
//               the scenarios' answers to its request, an empty answer, an error and the hostile texts,
//               and a chat panel meeting a sender's name of 1 MB ("chat_panel\npush method\ndata");
//   OUT/taps-reach  one empty answer per action of the tap target: scripts/fuzz plays them one after
//               another (so each on a screen of its own) to see that every action reaches its request;
//   OUT/burst   the burst target's inputs ("game" then "push method\ndata", "answer request\nresponse"
//               and "frame" lines): each scenario's pushes in one burst, a frame, then its answers; a
//               burst of kBurstLength of each push met in the scenarios; and kLongBurstLength joins of
//               one room as its banker, the server moving the player again and again to the table he
//               sees, for the client to take each join in place (a copy of the table stacked for
//               each would make the input slow);
//   OUT/vault   a token sealed under a device key in the token vault target's form, and the same with
//               the key missing, readable by others or cut short, and the sealed text cut short.
// Usage: fuzz_seeds SCENARIO_DIR JSON_CORPUS_DIR OUT_DIR
#include "FuzzPanelNames.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ImageCodec.h"
#include "model/ZQTokenVault.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::vector<std::string> hostileJson() {
    std::vector<std::string> texts;
    for (int levels : {513, 4000}) {
        texts.push_back(repeated("[", levels) + repeated("]", levels));
        texts.push_back(repeated("{\"a\":", levels) + "1" + repeated("}", levels));
        texts.push_back("{\"data\":" + repeated("[", levels) + "}");
    }
    for (const char* number : {"3000000000", "-2147483649", "9223372036854775807", "9223372036854775808",
                               "-9223372036854775809", "18446744073709551616", "1e400", "-1e400", "1e-400",
                               "123456789012345678901234567890", "0.000000000000000000000001", "-0"}) {
        const std::string n = number;
        texts.push_back("{\"money\":" + n + ",\"bet\":" + n + ",\"change\":" + n + ",\"money_on_table\":" + n +
                        ",\"max_number_of_players\":" + n + ",\"number_of_players\":" + n + ",\"id\":" + n +
                        ",\"room_id\":" + n + ",\"player_id\":" + n + ",\"seconds\":" + n + "}");
    }
    texts.push_back("{\"message\":\"" + std::string(20000, 'x') + "\",\"username\":\"" + repeated("\\u1ec7", 3000) + "\"}");
    texts.push_back("[" + repeated("\"" + std::string(100, 'y') + "\",", 150) + "0]");
    return texts;
}

std::vector<std::string> hostilePlists() {
    const std::string head = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    return {head + repeated("<array>", 4000) + repeated("</array>", 4000) + "</plist>",
            head + repeated("<dict><key>k</key>", 600) + "<string>v</string>" + repeated("</dict>", 600) + "</plist>",
            head + "<dict><key>n</key><integer>99999999999999999999999</integer><key>r</key><real>1e400</real>"
                   "<key>s</key><string>&#x110000;&#xFFFFFFFFFF;&amp;&bogus;</string></dict></plist>"};
}

engine::ImageCodec::Pixels picture(int width, int height) {
    engine::ImageCodec::Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.hasAlpha = true;
    for (int i = 0; i < width * height * 4; ++i) pixels.rgba.push_back(static_cast<unsigned char>(i * 37));
    return pixels;
}

// Sides around the decoders' block sizes (JPEG works in 8 and 16 pixel blocks).
std::vector<std::string> pictures() {
    std::vector<std::string> files;
    std::vector<unsigned char> bytes;
    const std::pair<int, int> sizes[] = {{1, 1}, {7, 5}, {16, 9}, {33, 17}};
    for (const auto& [width, height] : sizes) {
        for (bool alpha : {true, false}) {
            if (engine::ImageCodec::encodePng(picture(width, height), alpha, bytes)) files.emplace_back(bytes.begin(), bytes.end());
        }
        for (int quality : {10, 80, 100}) {
            if (engine::ImageCodec::encodeJpeg(picture(width, height), quality, bytes)) files.emplace_back(bytes.begin(), bytes.end());
        }
    }
    return files;
}

// The options bytes of the image target: each side limit, with either encoding.
const unsigned char kImageOptions[] = {0x03, 0x00, 0x05, 0x6a, 0xfb};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SeedWriter {
public:
    explicit SeedWriter(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }
    void write(const std::string& text) {
        std::ofstream(folder_ / ("seed-" + std::to_string(count_++)), std::ios::binary) << text;
    }

private:
    fs::path folder_;
    int count_ = 0;
};

// Every game code a value names, in the order met.
void collectGames(const json& value, std::vector<std::string>& games) {
    if (value.is_object()) {
        auto code = value.find("game_code");
        if (code != value.end() && code->is_string() &&
            std::find(games.begin(), games.end(), code->get<std::string>()) == games.end()) {
            games.push_back(code->get<std::string>());
        }
    }
    if (value.is_structured()) {
        for (const json& child : value) collectGames(child, games);
    }
}

struct Traffic {
    std::vector<std::pair<std::string, std::string>> pushes;   // method, data text
    std::vector<std::pair<std::string, std::string>> answers;  // request name, response text
    std::vector<std::pair<std::string, std::string>> errors;   // request name, error text
};

void collectPushes(const json& value, Traffic& traffic) {
    if (value.is_object() && value.contains("method") && value["method"].is_string() && value.contains("data")) {
        traffic.pushes.emplace_back(value["method"].get<std::string>(), value["data"].dump());
    }
    if (value.is_structured()) {
        for (const json& child : value) collectPushes(child, traffic);
    }
}

void collectReplies(const std::string& name, const json& value, Traffic& traffic) {
    if (value.is_array()) {
        for (const json& reply : value) collectReplies(name, reply, traffic);
        return;
    }
    if (!value.is_object()) return;
    if (value.contains("by") && value.contains("answers") && value["answers"].is_object()) {
        for (const json& reply : value["answers"]) collectReplies(name, reply, traffic);
        return;
    }
    if (value.contains("response")) traffic.answers.emplace_back(name, value["response"].dump());
    if (value.contains("error")) traffic.errors.emplace_back(name, value["error"].dump());
}

// By request name (or HTTP path).
void collectAnswers(const json& requests, Traffic& traffic) {
    if (!requests.is_object()) return;
    for (auto it = requests.begin(); it != requests.end(); ++it) collectReplies(it.key(), it.value(), traffic);
}

std::vector<std::string> wordsOf(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    for (char c : name + "_") {
        if (c != '_' && c != '/') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// A request belongs to a panel when a word of four letters or more of one begins a word of the
// other ("friend" and "friends", "inbox" and "inbox").
bool sharesAWord(const std::string& request, const std::string& panel) {
    static const std::vector<std::string> common = {"history", "list", "data", "record"};
    for (const std::string& a : wordsOf(request)) {
        for (const std::string& b : wordsOf(panel)) {
            if (a.size() < 4 || b.size() < 4) continue;
            if (std::find(common.begin(), common.end(), a) != common.end() && a != b) continue;
            if (a.rfind(b, 0) == 0 || b.rfind(a, 0) == 0) return true;
        }
    }
    return false;
}

constexpr int kBurstLength = 100;
constexpr int kLongBurstLength = 2000;

std::string burstOf(const std::string& method, const std::string& data, int times) {
    return repeated("push " + method + "\n" + data + "\n", times);
}

// `bursting` holds the methods a burst of their own was written for.
void writeBurstSeeds(const std::string& game, const Traffic& traffic, std::vector<std::string>& bursting,
                     SeedWriter& burst) {
    std::string played = game + "\n";
    for (const auto& [method, data] : traffic.pushes) played += burstOf(method, data, 1);
    played += "frame\n";
    for (const auto& [request, response] : traffic.answers) played += "answer " + request + "\n" + response + "\n";
    burst.write(played);
    for (const auto& [method, data] : traffic.pushes) {
        if (std::find(bursting.begin(), bursting.end(), method) != bursting.end()) continue;
        bursting.push_back(method);
        burst.write(game + "\n" + burstOf(method, data, kBurstLength));
        if (method == "join_room_as_owner") burst.write(game + "\n" + burstOf(method, data, kLongBurstLength));
    }
}

// A round whose seconds lie past every integer range: the badges write them in all their digits.
void writeOutOfRangeSecondsSeed(SeedWriter& burst) {
    burst.write("xocdia\npush xocdia_money_start_game_session\n"
                "{\"phase\":\"start_phase\",\"seconds_until_next_phase\":1e30}\nframe\nframe\nframe\nframe\n");
}

// Calls visit(how, request, text) for each answer ("response") and error ("error").
template <class Visit>
void forEachReply(const Traffic& traffic, Visit visit) {
    for (const auto* replies : {&traffic.answers, &traffic.errors}) {
        const std::string how = replies == &traffic.answers ? "response" : "error";
        for (const auto& [request, text] : *replies) visit(how, request, text);
    }
}

void writePanelSeeds(const Traffic& traffic, SeedWriter& panels) {
    forEachReply(traffic, [&](const std::string& how, const std::string& request, const std::string& text) {
        for (const std::string& panel : fuzzPanelNames()) {
            if (sharesAWord(request, panel)) panels.write(panel + "\n" + how + "\n" + text);
        }
    });
}

void writeHttpSeeds(const Traffic& traffic, SeedWriter& http) {
    for (const auto& [path, text] : traffic.answers) http.write("reset\nresponse\n" + text);
    for (const auto& [path, text] : traffic.errors) http.write("otp\nerror\n" + text);
}

// The tap target's actions by name, with the request each answers with its text ("" for none).
std::vector<std::pair<std::string, std::string>> tapActions() {
    std::vector<std::pair<std::string, std::string>> actions;
    const json file = json::parse(readFile(ZQ_FUZZ_TAPS), nullptr, false);
    if (!file.is_object() || !file.contains("actions") || !file["actions"].is_object()) return actions;
    for (auto it = file["actions"].begin(); it != file["actions"].end(); ++it) {
        actions.emplace_back(it.key(), it.value().value("request", ""));
    }
    return actions;
}

void writeTapSeeds(const Traffic& traffic, const std::vector<std::string>& hostile, SeedWriter& taps,
                   SeedWriter& reach) {
    size_t turn = 0;
    const auto actions = tapActions();
    for (const auto& entry : actions) {
        const std::string& action = entry.first;
        const std::string& request = entry.second;
        taps.write(action + "\nresponse\n{}");
        reach.write(action + "\nresponse\n{}");
        taps.write(action + "\nerror\n{\"message\":\"err:unknown\"}");
        forEachReply(traffic, [&](const std::string& how, const std::string& name, const std::string& text) {
            if (name == request) taps.write(action + "\n" + how + "\n" + text);
        });
    }
    for (const std::string& text : hostile) {
        if (!actions.empty()) taps.write(actions[turn++ % actions.size()].first + "\nresponse\n" + text);
    }
    // A table's chat colours each sender's name: a long one must cost the panel no more than its length.
    taps.write("chat_panel\npush room_receive_message\n" +
               json{{"room", {{"id", 5}}}, {"from_player", {{"id", 2002}, {"username", std::string(1 << 20, 'n')}}},
                    {"message", "xin chào"}}
                   .dump());
}

// Input: how the key file is found (bit 0: present, bit 1: readable by others), its length, its
// bytes, then the sealed text.
void writeVaultSeeds(const fs::path& out, SeedWriter& vault) {
    const fs::path keyFolder = out / "vault-key";
    fs::create_directories(keyFolder);
    engine::FileUtils::getInstance()->setWritablePath(keyFolder.string() + "/");
    const std::string sealed = ZQTokenVault::seal("saved-session-token-1001");
    const std::string key = readFile(ZQTokenVault::deviceKeyPath());
    fs::remove_all(keyFolder);
    const auto keyFile = [&](char how, const std::string& bytes) { return std::string{how, static_cast<char>(bytes.size())} + bytes; };
    vault.write(keyFile(1, key) + sealed);
    vault.write(keyFile(3, key) + sealed);
    vault.write(keyFile(0, key) + sealed);
    vault.write(keyFile(1, key.substr(1)) + sealed);
    vault.write(keyFile(1, key) + sealed.substr(0, sealed.size() / 2));
    vault.write(keyFile(1, key));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SCENARIO_DIR JSON_CORPUS_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[3];
    SeedWriter client(out / "client"), bridge(out / "bridge"), hostile(out / "json"), plists(out / "plist");
    SeedWriter images(out / "image"), settings(out / "settings"), panels(out / "panels"), http(out / "http");
    SeedWriter taps(out / "taps"), reach(out / "taps-reach"), vault(out / "vault"), burst(out / "burst");
    std::vector<std::string> bursting;
    writeOutOfRangeSecondsSeed(burst);
    writeVaultSeeds(out, vault);
    Traffic allTraffic;
    for (const std::string& file : pictures()) {
        for (unsigned char options : kImageOptions) images.write(std::string(1, static_cast<char>(options)) + file);
        http.write("picture\n200\n" + file);
    }
    http.write("picture\n404\nnot found");
    for (const char* how : {"response", "error", "progress"}) http.write(std::string("password\n") + how + "\n{}");
    for (const std::string& panel : fuzzPanelNames()) {
        panels.write(panel + "\nresponse\n{}");
        panels.write(panel + "\nerror\n{\"message\":\"err:unknown\"}");
    }
    settings.write(json{{"player_id", 7}, {"token", "t"}, {"sound", true}, {"volume", 0.5}, {"money", 3000000000},
                        {"username", "Lan"}, {"list", {1, 2}}}.dump());
    for (const std::string& text : hostilePlists()) plists.write(text);

    std::vector<std::string> games;
    for (const auto& entry : fs::directory_iterator(argv[1])) {
        if (entry.path().extension() != ".json") continue;
        const json scenario = json::parse(readFile(entry.path()), nullptr, false);
        if (scenario.is_discarded()) continue;
        std::vector<std::string> named;
        collectGames(scenario, named);
        for (const std::string& game : named) {
            if (std::find(games.begin(), games.end(), game) == games.end()) games.push_back(game);
        }
        const std::string game = named.empty() ? "" : named.front();
        Traffic traffic;
        collectPushes(scenario, traffic);
        collectAnswers(scenario.value("requests", json::object()), traffic);
        writePanelSeeds(traffic, panels);
        writeBurstSeeds(game, traffic, bursting, burst);
        allTraffic.answers.insert(allTraffic.answers.end(), traffic.answers.begin(), traffic.answers.end());
        allTraffic.errors.insert(allTraffic.errors.end(), traffic.errors.begin(), traffic.errors.end());
        Traffic httpTraffic;
        collectAnswers(scenario.value("http", json::object()), httpTraffic);
        writeHttpSeeds(httpTraffic, http);
        for (const auto& [method, data] : traffic.pushes) {
            client.write(game + "\npush " + method + "\n" + data);
            bridge.write(json{{"method", method}, {"data", json::parse(data)}}.dump());
        }
        for (const auto& [request, response] : traffic.answers) {
            client.write(game + "\nanswer " + request + "\n" + response);
            bridge.write(response);
        }
    }
    if (games.empty()) games.push_back("");
    // Each game's table meets its round pushes and the hostile texts; the corpus goes round the games.
    size_t turn = 0;
    for (const std::string& game : games) {
        for (const char* which : {"start", "change", "finish"}) {
            client.write(game + "\npush " + game + "_money_" + which + "_game_session\n{}");
        }
    }
    const std::vector<std::string> hostileTexts = hostileJson();
    writeTapSeeds(allTraffic, hostileTexts, taps, reach);
    for (const std::string& text : hostileTexts) {
        hostile.write(text);
        const std::string& game = games[turn++ % games.size()];
        client.write(game + "\npush player_update_bet\n" + text);
        client.write(game + "\nanswer get_room_list\n" + text);
    }
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(argv[2], unreadable)) {
        if (entry.path().extension() != ".json") continue;
        client.write(games[turn++ % games.size()] + "\npush room_is_playing\n" + readFile(entry.path()));
    }
    return 0;
}
