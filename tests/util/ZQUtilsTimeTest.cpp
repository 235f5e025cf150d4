/*
 * Checks how ZQUtils parses server dates and words the distance to them. The fixture pins the
 * process to a zone seven hours east of UTC, so a mix-up of UTC and local time shows in the
 * results. Parsed times keep their UTC fields and turn local only when formatted as dates. The
 * current time is passed in as seconds, which keeps the results independent of the clock.
 */
#include "util/ZQUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

class ZQUtilsTime : public ::testing::Test {
protected:
    // The old value is copied into a string before setenv, which may invalidate the pointer from
    // getenv. tzset makes the C library take up the change.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (hadTz_) savedTz_ = tz;
        setenv("TZ", "UTC-7", 1);  // POSIX form: seven hours east of UTC, as Vietnam
        tzset();
    }
    // hadTz_ tells an unset variable from an empty one, so each is restored as it was.
    void TearDown() override {
        if (hadTz_) setenv("TZ", savedTz_.c_str(), 1); else unsetenv("TZ");
        tzset();
    }

    bool hadTz_ = false;
    std::string savedTz_;
};

// 17:04 UTC plus seven hours is 00:04 on the next day, so the date must roll over to 6 March. Day
// and month are not padded, hour and minute are.
TEST_F(ZQUtilsTime, ParsesServerDatesAsUtc) {
    std::tm t = ZQUtils::timeFromUTCDateStringFromServer("2024-03-05T17:04:09Z");
    EXPECT_EQ(ZQUtils::utcSeconds(t), 1709658249);
    EXPECT_EQ(ZQUtils::formatTimeShowDateTime(t), "6/3/2024 00:04");
    EXPECT_EQ(ZQUtils::formatTimeShowOnlyDate(t), "6/3/2024");
}

// The whole text must match and its fields must be in range; trailing junk is enough to reject it.
// A day of month of 0 never occurs in a real date, so it marks the failure.
TEST_F(ZQUtilsTime, UnparsableDatesGiveAZeroedTime) {
    for (const char* text : {"", "2024-03-05", "garbage", "2024-03-05T17:04:09Zjunk", "2024-13-45T99:99:99Z"}) {
        std::tm t = ZQUtils::timeFromUTCDateStringFromServer(text);
        EXPECT_EQ(t.tm_year, 0) << text;
        EXPECT_EQ(t.tm_mon, 0) << text;
        EXPECT_EQ(t.tm_mday, 0) << text;
        EXPECT_EQ(t.tm_hour, 0) << text;
        EXPECT_EQ(t.tm_sec, 0) << text;
    }
}

// Each unit is a truncated division, with a month of 30 days and a year of 365. 31535999 seconds
// are one short of a year and hold 12 whole months, hence "12 tháng".
TEST_F(ZQUtilsTime, AgoAndUntilSteps) {
    std::tm t = ZQUtils::timeFromUTCDateStringFromServer("2024-01-01T00:00:00Z");
    const int64_t at = ZQUtils::utcSeconds(t);
    struct Case {
        int64_t offset;
        const char* ago;
        const char* until;
    };
    const Case cases[] = {
        {0, "0 giây trước", "0 giây"},
        {59, "59 giây trước", "59 giây"},
        {60, "1 phút trước", "1 phút"},
        {3599, "59 phút trước", "59 phút"},
        {3600, "1 giờ trước", "1 giờ"},
        {86399, "23 giờ trước", "23 giờ"},
        {86400, "1 ngày trước", "1 ngày"},
        {2591999, "29 ngày trước", "29 ngày"},
        {2592000, "1 tháng trước", "1 tháng"},
        {31535999, "12 tháng trước", "12 tháng"},
        {31536000, "1 năm trước", "1 năm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(ZQUtils::timeAgoStringFromTime(t, at + c.offset), c.ago);
        EXPECT_EQ(ZQUtils::timeUntilStringToTime(t, at - c.offset), c.until);
    }
}

TEST_F(ZQUtilsTime, CountdownAndSecondsUntil) {
    std::tm t = ZQUtils::timeFromUTCDateStringFromServer("2024-01-01T00:00:00Z");
    const int64_t at = ZQUtils::utcSeconds(t);
    // Hours do not wrap into days, so 26 hours stay 26. Once the time has passed, each field
    // carries its own sign: -65 seconds split into -1 minute and -5 seconds.
    EXPECT_EQ(ZQUtils::timeUntilOnlyTimeStringToTime(t, at - (26 * 3600 + 5 * 60 + 7)), "26:05:07");
    EXPECT_EQ(ZQUtils::timeUntilOnlyTimeStringToTime(t, at), "00:00:00");
    EXPECT_EQ(ZQUtils::timeUntilOnlyTimeStringToTime(t, at + 65), "00:-1:-5");
    EXPECT_EQ(ZQUtils::secondsUntilStringToTime(t, at - 30), 30);
    EXPECT_EQ(ZQUtils::secondsUntilStringToTime(t, at + 30), -30);
    EXPECT_TRUE(ZQUtils::isTimeAfterCurrentTime(t, at - 1));
    // The comparison is strict: a time equal to now is not after it.
    EXPECT_FALSE(ZQUtils::isTimeAfterCurrentTime(t, at));
}

}  // namespace
