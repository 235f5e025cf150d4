/*
 * Builds a copy of a JSON value for logging, with the values under secret keys replaced by a mask.
 * maskValue walks objects and arrays and hands strings to maskText, which parses a string that
 * itself holds JSON, sends it back through maskValue and returns it as text. The depth passes
 * through both functions, which bounds their mutual recursion.
 */
#include "util/ZQLogMask.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace {

using json = nlohmann::json;

// Deeper structures are cut rather than walked: a log line has no use for them and the walk
// must stay bounded for hostile input.
constexpr int kMaxDepth = 64;

std::string lowered(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

const std::unordered_set<std::string>& exactSecretKeys() {
    static const std::unordered_set<std::string> keys = {
        "code",         "otp_code",     "auth_data",   "card_number", "card_serial",
        "serial_code",  "serial",       "pin",         "card_code",   "receipt",
        "iap_msg",      "iap_sign_data", "ava_product_payload", "payload", "secret",
        // The store's signature data travels to the server as "os_type".
        "os_type",
    };
    return keys;
}

// A cheap test that spares ordinary strings a parse; only objects and arrays can contain keys to
// mask.
bool looksLikeJsonText(const std::string& text) {
    auto first = std::find_if(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
    return first != text.end() && (*first == '{' || *first == '[');
}

json maskValue(const json& value, int depth);

json maskText(const std::string& text, int depth) {
    if (!looksLikeJsonText(text)) {
        return text;
    }
    json parsed = ZQJson::parse(text);
    if (parsed.is_discarded()) {
        return text;
    }
    // The depth carries on instead of restarting, so JSON wrapped in text again and again still
    // reaches the limit.
    return ZQJson::dump(maskValue(parsed, depth + 1));
}

json maskValue(const json& value, int depth) {
    // Depth 64 is still walked; anything at 65 becomes the text "...".
    if (depth > kMaxDepth) {
        return "...";
    }
    if (value.is_object()) {
        json out = json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            // The whole value is replaced, even an object or array, while the key stays to show
            // that the member was present.
            out[it.key()] = ZQLogMask::isSecretKey(it.key()) ? json(ZQLogMask::kMask) : maskValue(it.value(), depth + 1);
        }
        return out;
    }
    if (value.is_array()) {
        json out = json::array();
        for (const json& element : value) {
            out.push_back(maskValue(element, depth + 1));
        }
        return out;
    }
    if (value.is_string()) {
        return maskText(value.get_ref<const std::string&>(), depth);
    }
    return value;
}

}  // namespace

const char* const ZQLogMask::kMask = "***";

bool ZQLogMask::isSecretKey(const std::string& key) {
    const std::string name = lowered(key);
    // The name is already lowered, so "oldPassword" and "Access_Token" match by pattern and "PIN"
    // matches the exact set.
    return exactSecretKeys().count(name) != 0 || name.find("password") != std::string::npos ||
           endsWith(name, "token");
}

json ZQLogMask::masked(const json& value) {
    return maskValue(value, 0);
}

std::string ZQLogMask::maskedDump(const json& value) {
    return ZQJson::dump(masked(value));
}

std::string ZQLogMask::maskedText(const std::string& text) {
    json parsed = ZQJson::parse(text);
    // Text that does not parse has no keys to judge by, so only its size is given and none of its
    // content.
    if (parsed.is_discarded()) {
        return "<" + std::to_string(text.size()) + " bytes, not JSON>";
    }
    return maskedDump(parsed);
}
