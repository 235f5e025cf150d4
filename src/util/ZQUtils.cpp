/*
 * Turns amounts, payment card codes, server dates and error objects into the texts the screens
 * show. Money goes through unsignedDigits and the digit grouping; relative times become a
 * difference in seconds that stepText matches against a table. Where a time helper has an overload
 * with now, the one without it reads the clock and hands over, so the calculation can be run for a
 * fixed moment. displayError logs a masked copy, builds the message with errorMessageForError and
 * passes it to the presenter in ZQUtilLinks.
 */
#include "util/ZQUtils.h"

#include "util/ZQJson.h"
#include "util/ZQLogMask.h"
#include "util/ZQPlistData.h"
#include "util/ZQUtilLinks.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

// In UTF-8, the bytes after a character's first have the top bits 10, which the mask leaves as
// 0x80.
bool isContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

std::string unsignedDigits(int64_t value) {
    // Negating as unsigned keeps INT64_MIN defined: its magnitude, 2^63, does not fit in an
    // int64_t.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return std::to_string(magnitude);
}

// Reads the digits at the start and stops at the first other character: "50k" gives 50, "abc" and
// "-5" give 0. A number that is too large gives INT64_MAX.
int64_t leadingDecimalNumber(const std::string& text) {
    int64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        int digit = c - '0';
        // Checked before multiplying, because signed overflow is undefined. The test is true
        // exactly when number * 10 + digit would exceed INT64_MAX.
        if (number > (INT64_MAX - digit) / 10) {
            return INT64_MAX;
        }
        number = number * 10 + digit;
    }
    return number;
}

// The format must hold exactly one %ld and no other placeholder. A result longer than 63 bytes is
// cut.
std::string formatText(const char* format, long value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// One row of a relative-time table: it applies to spans shorter than below and shows seconds /
// unit in its format. A below of 0 marks the last row, which takes every longer span.
struct TimeStep {
    int64_t below;
    int64_t unit;
    const char* format;
};

// Seconds, minutes, hours, days, months of 30 days, years of 365 days.
std::string stepText(int64_t seconds, const TimeStep (&steps)[6]) {
    // The first fitting row wins, so the limits must ascend: 7200 seconds passes the rows for 60
    // and 3600 and shows 7200 / 3600 = 2 hours.
    for (const TimeStep& step : steps) {
        if (step.below == 0 || seconds < step.below) {
            return formatText(step.format, static_cast<long>(seconds / step.unit));
        }
    }
    return std::string();
}

// Converts UTC fields to the device's time zone by way of seconds since the epoch. localtime_r
// fills the local struct instead of the shared buffer that localtime uses.
std::tm localTimeOf(const std::tm& utcTime) {
    time_t seconds = static_cast<time_t>(ZQUtils::utcSeconds(utcTime));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

// --- Numbers and money ---

std::string ZQUtils::formatWithComma(int64_t value) {
    // The sign is put on here because the grouping works on the magnitude alone. Groups are
    // separated by dots: -1234567 gives "-1.234.567".
    return value < 0 ? "-" + formatMagnitudeWithComma(value) : formatMagnitudeWithComma(value);
}

std::string ZQUtils::formatMagnitudeWithComma(int64_t value) {
    std::string digits = unsignedDigits(value);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    // The first group takes the digits left over from full threes. With 7 digits it has 1, so dots
    // go before indexes 1 and 4; with 6 digits it is a full 3, which avoids a leading dot.
    size_t firstGroup = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i >= firstGroup && (i - firstGroup) % 3 == 0) {
            grouped += '.';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string ZQUtils::formatMoney(int64_t value) {
    return formatWithComma(value);
}

std::string ZQUtils::formatWholeNumber(double value) {
    char text[512];  // the greatest double has 309 digits
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string ZQUtils::formatRoundedHalfAwayFromZero(double value) {
    const double rounded = std::round(value);
    // Rounding -0.3 gives -0.0, which "%.0f" would write as "-0". It compares equal to 0, so a
    // positive zero takes its place.
    return formatWholeNumber(rounded == 0 ? 0.0 : rounded);
}

// Shows the whole part and at most one decimal, cut and not rounded: 1234567 gives "1,2M" and
// 999999 gives "999,9K".
std::string ZQUtils::formatNumberCompact(int64_t value) {
    static const char* const kUnits[] = {"", "K", "M", "B", "T"};
    std::string digits = unsignedDigits(value);
    std::string sign = value < 0 ? "-" : "";
    if (digits.size() <= 3) {
        return sign + digits;
    }
    // T is the largest unit, so the whole part grows past three digits from 10^15 on: 16 digits
    // keep 4 before the unit.
    size_t unit = std::min<size_t>((digits.size() - 1) / 3, 4);
    size_t integerLength = digits.size() - unit * 3;
    std::string text = sign + digits.substr(0, integerLength);
    char decimal = digits[integerLength];
    // At least three digits follow the whole part here, so the index is in range. A zero decimal
    // is left out: 1050 gives "1K".
    if (decimal != '0') {
        text += ',';
        text += decimal;
    }
    return text + kUnits[unit];
}

std::string ZQUtils::formatMoneyCompact(int64_t value) {
    return formatNumberCompact(value);
}

int ZQUtils::getVipLevelByPoints(int64_t points) {
    // The level is the number of thresholds reached: 49999 gives 0, 50000 gives 1, and 100000000
    // or more gives 10. The list must ascend because the loop stops at the first one not reached.
    static const int64_t kThresholds[] = {50000,   100000,   200000,   500000,   1000000,
                                          2000000, 5000000, 10000000, 50000000, 100000000};
    int level = 0;
    for (int64_t threshold : kThresholds) {
        if (points < threshold) {
            break;
        }
        ++level;
    }
    return level;
}

int ZQUtils::getClosestPossibleBetIndex(int64_t amount, const std::vector<int64_t>& bets) {
    int best = 0;
    uint64_t bestDistance = UINT64_MAX;
    for (size_t i = 0; i < bets.size(); ++i) {
        // The smaller is taken from the larger as unsigned, so the distance is right even between
        // INT64_MIN and INT64_MAX, where a signed difference would overflow.
        uint64_t distance = amount > bets[i] ? static_cast<uint64_t>(amount) - static_cast<uint64_t>(bets[i])
                                             : static_cast<uint64_t>(bets[i]) - static_cast<uint64_t>(amount);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

engine::Color3B ZQUtils::colorTransform(const engine::Color3B& from, const engine::Color3B& to, float t) {
    auto channel = [t](uint8_t a, uint8_t b) {
        // The step is cut towards zero before it is added: from 10 to 5 at t = 0.5 it is -2.5, cut
        // to -2, which gives 8. The clamp below keeps the channel valid for a t outside 0 to 1.
        int value = a + static_cast<int>(std::trunc((static_cast<int>(b) - static_cast<int>(a)) * t));
        return static_cast<uint8_t>(std::clamp(value, 0, 255));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

std::string ZQUtils::telcoFromPaymentCardCode(const std::string& code) {
    std::vector<std::string> parts = splitString(code, '_');
    // Exactly two parts are needed, so "a_b_c" gives an empty text. A kind not listed below is
    // shown as it stands after "Ví ".
    if (parts.size() != 2) {
        return std::string();
    }
    const std::string& kind = parts[0];
    if (kind == "mobi") return "Mobifone";
    if (kind == "viettel") return "Viettel";
    if (kind == "vina") return "Vinaphone";
    return "Ví " + kind;
}

std::string ZQUtils::compactRealMoneyValueFromPaymentCardCode(const std::string& code) {
    std::vector<std::string> parts = splitString(code, '_');
    // "viettel_50" gives "50k"; a code without a second part gives just "k".
    return (parts.size() >= 2 ? parts[1] : std::string()) + "k";
}

std::string ZQUtils::realMoneyValueFromPaymentCardCode(const std::string& code) {
    std::vector<std::string> parts = splitString(code, '_');
    int64_t value = parts.size() >= 2 ? leadingDecimalNumber(parts[1]) : 0;
    return formatMoney(value) + " VND";
}

std::string ZQUtils::vndMoneyFromCardCode(const std::string& code) {
    // The number must stand at the start of the code: "50000" gives "50.000 VND", and a code that
    // begins with a letter gives "0 VND".
    return formatWithComma(leadingDecimalNumber(code)) + " VND";
}

// --- Text ---

std::vector<std::string> ZQUtils::splitString(const std::string& text, char separator) {
    // An empty part between separators is kept, but none follows a final separator: "a__b" gives
    // three parts, "a_b_" gives two, and an empty text gives none.
    std::vector<std::string> parts;
    std::istringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

std::string ZQUtils::joinString(const std::vector<std::string>& items, char separator) {
    return joinStringByString(items, std::string(1, separator));
}

std::string ZQUtils::joinStringByString(const std::vector<std::string>& items, const std::string& separator) {
    std::string joined;
    for (const std::string& item : items) {
        // Decided by the text so far and not by the index, so empty items at the front add no
        // separator: "", "a" gives "a", while "a", "", "b" joined by '_' gives "a__b".
        if (!joined.empty()) {
            joined += separator;
        }
        joined += item;
    }
    return joined;
}

int ZQUtils::countContainsByString(const std::string& text, const std::string& item) {
    // Compares whole parts between underscores, not substrings: "ab_a_a" contains "a" twice.
    std::vector<std::string> parts = splitString(text, '_');
    return static_cast<int>(std::count(parts.begin(), parts.end(), item));
}

int ZQUtils::stringLength(const std::string& text) {
    int count = 0;
    for (unsigned char byte : text) {
        // Each character has one byte that is no continuation, so counting those counts
        // characters: "Ví" with a two-byte í has 3 bytes and gives 2.
        if (!isContinuationByte(byte)) {
            ++count;
        }
    }
    return count;
}

std::string ZQUtils::cutLongString(const std::string& text, int maxLength) {
    // Leaves room for the dots: a maxLength of 10 keeps 7 bytes. The lower bound is applied before
    // the cast, since a negative int would become a huge size_t.
    const size_t keep = static_cast<size_t>(std::max(maxLength - 3, 0));
    if (text.size() <= keep) {
        return text;
    }
    // Back off from a byte that continues a character, so the cut falls between two characters.
    size_t cut = keep;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut) + "...";
}

std::string ZQUtils::generateRandomString(int length) {
    static const char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // sizeof also counts the terminating zero, which must not be drawn as a character.
    constexpr unsigned kAlphabetSize = sizeof kAlphabet - 1;
    // Bytes at or above the largest multiple of 62 are dropped so that every character is equally likely.
    constexpr unsigned kLimit = 256 - 256 % kAlphabetSize;
    std::string text;
    text.reserve(length > 0 ? static_cast<size_t>(length) : 0);
    unsigned char pool[64];
    while (static_cast<int>(text.size()) < length) {
        // The call may deliver fewer bytes than asked for, so only the first got bytes are read,
        // and the outer loop draws again until the length is reached.
        ssize_t got = getrandom(pool, sizeof pool, 0);
        if (got < 0) {
            // A signal interrupted the call before it delivered anything, so it is simply
            // repeated.
            if (errno == EINTR) continue;
            engine::log("ZQUtils: secure random source failed (%d)", errno);
            // Characters collected so far are dropped: the caller gets the full length or an empty
            // text, not a shorter one. Callers must check for empty.
            return std::string();
        }
        for (ssize_t i = 0; i < got && static_cast<int>(text.size()) < length; ++i) {
            // 256 % 62 is 8, so the limit is 248 = 4 * 62 and each character has four byte values.
            // The 8 values above it would favour the first eight characters.
            if (pool[i] < kLimit) {
                text += kAlphabet[pool[i] % kAlphabetSize];
            }
        }
    }
    return text;
}

std::string ZQUtils::stringFromJson(const json& value) {
    return ZQJson::dump(value);
}

void ZQUtils::printJson(const json& value) {
    // The dump is passed as an argument, not as the format, so a percent sign inside the JSON is
    // printed as it is.
    engine::log("%s", ZQLogMask::maskedDump(value).c_str());
}

void ZQUtils::printSize(const engine::Size& size) {
    engine::log("size %f %f", size.width, size.height);
}

// --- Times ---

std::tm ZQUtils::timeFromUTCDateStringFromServer(const std::string& text) {
    std::tm parsed{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parsed);
    // The whole text must match: a null end means a mismatch, and anything after the Z is refused
    // too. A failed parse may have filled some fields already, so a fresh zeroed struct is
    // returned.
    if (end == nullptr || *end != '\0') {
        return std::tm{};
    }
    return parsed;
}

std::optional<std::tm> ZQUtils::serverDate(const std::string& text) {
    const std::tm date = timeFromUTCDateStringFromServer(text);
    // The parser gives a zeroed time (day 0) for a text of another form.
    if (date.tm_mday == 0) return std::nullopt;
    return date;
}

int64_t ZQUtils::utcSeconds(const std::tm& utcTime) {
    // timegm may normalize the struct it is given, so it gets a copy. It reads the fields as UTC,
    // where mktime would apply the device's time zone.
    std::tm copy = utcTime;
    return static_cast<int64_t>(timegm(&copy));
}

int64_t ZQUtils::secondsUntilStringToTime(const std::tm& utcTime) {
    return secondsUntilStringToTime(utcTime, static_cast<int64_t>(std::time(nullptr)));
}

int64_t ZQUtils::secondsUntilStringToTime(const std::tm& utcTime, int64_t now) {
    // Positive while the time is still ahead, negative once it has passed.
    return utcSeconds(utcTime) - now;
}

bool ZQUtils::isTimeAfterCurrentTime(const std::tm& utcTime) {
    return isTimeAfterCurrentTime(utcTime, static_cast<int64_t>(std::time(nullptr)));
}

bool ZQUtils::isTimeAfterCurrentTime(const std::tm& utcTime, int64_t now) {
    // A time equal to now does not count as after it.
    return secondsUntilStringToTime(utcTime, now) >= 1;
}

std::string ZQUtils::formatTimeShowDateTime(const std::tm& utcTime) {
    std::tm local = localTimeOf(utcTime);
    char buffer[64];
    // tm_mon counts from 0 and tm_year from 1900. Day and month get no leading zero: 5 March 2024,
    // 09:07 reads "5/3/2024 09:07".
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d %02d:%02d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min);
    return buffer;
}

std::string ZQUtils::formatTimeShowOnlyDate(const std::tm& utcTime) {
    std::tm local = localTimeOf(utcTime);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return buffer;
}

std::string ZQUtils::timeAgoStringFromTime(const std::tm& utcTime) {
    return timeAgoStringFromTime(utcTime, static_cast<int64_t>(std::time(nullptr)));
}

std::string ZQUtils::timeAgoStringFromTime(const std::tm& utcTime, int64_t now) {
    // The result is cut to whole units: 5400 seconds reads as 1 hour. Days 360 to 364 read as 12
    // months, because the row for years starts at 365 days.
    static const TimeStep kSteps[6] = {{60, 1, "%ld giây trước"},          {3600, 60, "%ld phút trước"},
                                       {86400, 3600, "%ld giờ trước"},     {2592000, 86400, "%ld ngày trước"},
                                       {31536000, 2592000, "%ld tháng trước"}, {0, 31536000, "%ld năm trước"}};
    // Now minus the time, the reverse of the difference the "until" helpers use, so that a past
    // time gives a positive span.
    return stepText(now - utcSeconds(utcTime), kSteps);
}

std::string ZQUtils::timeUntilStringToTime(const std::tm& utcTime) {
    return timeUntilStringToTime(utcTime, static_cast<int64_t>(std::time(nullptr)));
}

std::string ZQUtils::timeUntilStringToTime(const std::tm& utcTime, int64_t now) {
    static const TimeStep kSteps[6] = {{60, 1, "%ld giây"},          {3600, 60, "%ld phút"},
                                       {86400, 3600, "%ld giờ"},     {2592000, 86400, "%ld ngày"},
                                       {31536000, 2592000, "%ld tháng"}, {0, 31536000, "%ld năm"}};
    return stepText(secondsUntilStringToTime(utcTime, now), kSteps);
}

std::string ZQUtils::timeUntilOnlyTimeStringToTime(const std::tm& utcTime) {
    return timeUntilOnlyTimeStringToTime(utcTime, static_cast<int64_t>(std::time(nullptr)));
}

std::string ZQUtils::timeUntilOnlyTimeStringToTime(const std::tm& utcTime, int64_t now) {
    int64_t seconds = secondsUntilStringToTime(utcTime, now);
    // The hours are not wrapped into days: 90061 seconds gives "25:01:01".
    int64_t rest = seconds % 3600;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld", static_cast<long>(seconds / 3600),
                  static_cast<long>(rest / 60), static_cast<long>(rest % 60));
    return buffer;
}

// --- Errors ---

namespace {

// Fills the first "%s" of a packaged text; the text is never used as a printf format.
std::string fillPlaceholder(const std::string& text, const std::string& value) {
    std::string filled = text;
    size_t at = filled.find("%s");
    // A text without the placeholder is returned unchanged, and the value is then left out.
    if (at != std::string::npos) {
        filled.replace(at, 2, value);
    }
    return filled;
}

ZQErrorMessage requirementNotMeetMessage(const nlohmann::json& details) {
    // A text carried in the details takes precedence; otherwise the built-in text is filled with
    // the formatted "need" amount.
    if (ZQJson::has(details, "second_message")) {
        return {ZQJson::getString(details, "second_message"), "", false};
    }
    return {fillPlaceholder("BẠN CẦN NẠP %s GEM ĐỂ THAM GIA ĐẶT CƯỢC",
                            ZQUtils::formatMoney(ZQJson::getInt64(details, "need"))),
            "", false};
}

ZQErrorMessage notEnoughMoneyForPaymentMessage(const std::string& key, const nlohmann::json& details) {
    std::string text = ZQPlistData::getInstance()->errorMessageFromKey(key);
    // The lookup returns the key itself when the packaged list has no text for it, so equality
    // means the built-in text has to step in.
    if (text == key) {
        text = "Số dư còn lại sau khi đổi thưởng phải ít nhất %s GEM";
    }
    return {fillPlaceholder(text, ZQUtils::formatMoney(ZQJson::getInt64(details, "min"))), "", false};
}

ZQErrorMessage maintenanceStartSoonMessage(const nlohmann::json& details) {
    // The duration is inserted as the text the details carry, unlike the amounts above, which are
    // formatted as money.
    return {fillPlaceholder("Hệ thống sẽ bảo trì sau %s nữa", ZQJson::getString(details, "duration")),
            "Bạn không thể thực hiện hành động này", false};
}

}  // namespace

ZQErrorMessage ZQUtils::errorMessageForError(const json& error) {
    std::string key = ZQJson::getString(error, "message");
    const json& details = ZQJson::getObject(error, "details");
    // The three keys tested here have texts that take values from the details, so they are handled
    // before the plain lookup.
    if (key == "err:requirement_not_meet") {
        return requirementNotMeetMessage(details);
    }
    if (key == "err:not_enough_money_for_payment") {
        return notEnoughMoneyForPaymentMessage(key, details);
    }
    if (key == "err:maintenance_start_soon") {
        return maintenanceStartSoonMessage(details);
    }
    // For a key without an entry the lookup gives the key back, so an unknown error still shows
    // something that identifies it.
    ZQErrorMessage message{ZQPlistData::getInstance()->errorMessageFromKey(key), "", false};
    // The session ends right after this one; a banner would vanish with the screen.
    message.asDialog = key == "err:login_multiple_devices";
    return message;
}

void ZQUtils::displayError(const json& error) {
    engine::log("displayError %s", ZQLogMask::maskedDump(error).c_str());
    ZQErrorMessage message = errorMessageForError(error);
    // There is nothing to show, and the error has already been logged above.
    if (message.title.empty()) {
        return;
    }
    // A copy, so the function being run stays alive even if the link is replaced during the call.
    const auto presenter = ZQUtilLinks::shared().presentError;
    if (!presenter) {
        engine::log("displayError: no presenter for \"%s\"", message.title.c_str());
        return;
    }
    // The presenter gets the original error, not the masked copy, so it must mask the error itself
    // before logging it.
    presenter(message, error);
}

