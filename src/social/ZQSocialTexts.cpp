/*
 * Parses the server's dates and hands them with the current time to ZQUtils for wording. The texts
 * all measure from now(), so a clock set through setClock moves them together.
 */
#include "social/ZQSocialTexts.h"

#include "util/ZQUtils.h"

#include <cstdlib>

bool ZQSocialTexts::parse(const std::string& utcDate, std::tm& utcTime) {
    std::tm parsed{};
    const char* end = strptime(utcDate.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parsed);
    // strptime returns null on a mismatch and otherwise the place where it stopped, so text after
    // the final Z is refused too. The caller's utcTime is written only on success.
    if (!end || *end != '\0') return false;
    utcTime = parsed;
    return true;
}

std::string ZQSocialTexts::agoText(const std::string& utcDate) {
    std::tm time{};
    return parse(utcDate, time) ? ZQUtils::timeAgoStringFromTime(time, now()) : std::string();
}

std::string ZQSocialTexts::untilText(const std::string& utcDate) {
    std::tm time{};
    return parse(utcDate, time) ? ZQUtils::timeUntilStringToTime(time, now()) : std::string();
}

std::string ZQSocialTexts::countdownText(const std::tm& utcTime) {
    return ZQUtils::timeUntilOnlyTimeStringToTime(utcTime, now());
}

ZQSocialTexts::Clock& ZQSocialTexts::clock() {
    static Clock current;
    return current;
}

int64_t ZQSocialTexts::now() {
    const Clock& current = clock();
    // An empty function counts as no clock set, which is how setClock(nullptr) brings back the
    // system time.
    return current ? current() : static_cast<int64_t>(std::time(nullptr));
}

void ZQSocialTexts::setClock(Clock clock) { ZQSocialTexts::clock() = std::move(clock); }
