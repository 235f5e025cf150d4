/*
 * Checks that the cache hands back the same stored picture for equal file names, comparing
 * addresses as well as bytes.
 */
#include "host/scenario/StandInPictureCache.h"

#include "host/snapshot/StandInPicture.h"

#include <gtest/gtest.h>

using zqhost::StandInPicture;
using zqhost::StandInPictureCache;

TEST(StandInPictureCacheTest, APictureIsEncodedOnceForItsFileNameWhateverItsFolder) {
    // The cache is static and outlives a test, so it is emptied here and again at the end.
    StandInPictureCache::clear();
    const std::vector<char>& card = StandInPictureCache::png("icon/game/s_3.png");
    EXPECT_EQ(card, StandInPicture::png("icon/game/s_3.png"));
    EXPECT_EQ(&StandInPictureCache::png("icon/game/s_3.png"), &card);
    EXPECT_EQ(&StandInPictureCache::png("icon/poker_slot/card/s_3.png"), &card);

    const std::vector<char>& other = StandInPictureCache::png("icon/game/h_a.png");
    EXPECT_NE(&other, &card);
    EXPECT_EQ(other, StandInPicture::png("icon/game/h_a.png"));
    StandInPictureCache::clear();
}
