#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// Everything the client writes to the log about requests, answers and bridge traffic goes through
// here first: the values of secret members (passwords, tokens, OTP codes, card data, receipts) are
// replaced by "***", also inside nested objects, arrays and members that carry JSON as text.
class ZQLogMask {
public:
    static const char* const kMask;

    // True for a member name whose value must never reach the log (case-insensitive).
    static bool isSecretKey(const std::string& key);

    // A copy of the value with every secret member's value replaced by kMask.
    static nlohmann::json masked(const nlohmann::json& value);

    // Compact dump of masked(value); never throws.
    static std::string maskedDump(const nlohmann::json& value);

    // For raw JSON text (a bridge envelope): the masked compact dump, or a short note when the text
    // is not JSON (its content is never echoed).
    static std::string maskedText(const std::string& text);
};
