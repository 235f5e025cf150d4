#pragma once

#include "SocialFixture.h"

#include "social/ZQSocialTexts.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

// The social fixture with the rows' clock held at kNow in UTC, so that "1 ngày trước" and the
// expiry texts of a notification read the same on every machine.
class NotificationFixture : public SocialFixture {
protected:
    static constexpr int64_t kNow = 1700000000;  // 2023-11-14T22:13:20Z

    void SetUp() override {
        SocialFixture::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        ZQSocialTexts::setClock([] { return kNow; });
    }
    void TearDown() override {
        ZQSocialTexts::setClock(nullptr);
        SocialFixture::TearDown();
    }
};
