#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

// Time texts of the social rows from the server's UTC dates ("%Y-%m-%dT%H:%M:%SZ"). A date that is
// missing or does not parse gives an empty text rather than the age of the year 1900.
class ZQSocialTexts {
public:
    using Clock = std::function<int64_t()>;

    // "5 phút trước".
    static std::string agoText(const std::string& utcDate);
    // "3 ngày".
    static std::string untilText(const std::string& utcDate);
    // "01:02:03" until the time, hours not wrapped at 24.
    static std::string countdownText(const std::tm& utcTime);
    static bool parse(const std::string& utcDate, std::tm& utcTime);

    // Seconds since the epoch; the system clock unless a test sets another (null restores it).
    static int64_t now();
    static void setClock(Clock clock);

private:
    static Clock& clock();
};
