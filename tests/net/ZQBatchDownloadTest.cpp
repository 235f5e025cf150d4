/*
 * Runs batches of picture downloads against the local server and checks what they report. A run
 * has two steps: isDownloaded() works out which pictures are missing, then startDownloading() asks
 * the image manager for those. Answers come in while frames run, and the delegate hears a start, a
 * progress value per answer, and then a finish or an error. The recording delegate keeps these as
 * words in order, and most tests step frames until its last word is an ending.
 */
#include "net/PicturesFixture.h"

#include "net/ZQBatchDownload.h"
#include "net/ZQBatchDownloadDelegate.h"
#include "net/ZQImageManager.h"

#include "engine/base/Value.h"
#include "support/FrameStepping.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using engine::RefPtr;
using engine::Value;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Writes every report as a word: "start", "0.25", "finish", "error".
class RecordingDelegate : public ZQBatchDownloadDelegate {
public:
    void didStartDownloading(ZQBatchDownload*) override { events.push_back("start"); }
    void updateDowloadProgress(ZQBatchDownload*, float progress) override {
        // Keeps four characters of the six-decimal text, so 0.25 becomes "0.25"; it cuts and does
        // not round, so two thirds would read "0.66".
        events.push_back(std::to_string(progress).substr(0, 4));
        progressValues.push_back(progress);
    }
    void didFinishDownloading(ZQBatchDownload* batch) override {
        events.push_back("finish");
        // The word is recorded before the hook runs, so ended() already holds if the hook lets go
        // of the batch.
        if (onEnd) onEnd(batch);
    }
    void errorWhenDownload(ZQBatchDownload* batch) override {
        events.push_back("error");
        if (onEnd) onEnd(batch);
    }

    // Looks at the last word only: a new start after an ending makes it false again. The test for
    // empty comes first because back() needs an element.
    bool ended() const {
        return !events.empty() && (events.back() == "finish" || events.back() == "error");
    }

    std::vector<std::string> events;
    std::vector<float> progressValues;
    std::function<void(ZQBatchDownload*)> onEnd;
};

// Numbers count from 0: two names with the prefix pic/early are pic/early0.png and pic/early1.png.
std::vector<std::string> picturesNamed(int count, const std::string& prefix = "pic/game") {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i) + ".png");
    return names;
}

}  // namespace

class BatchDownloadTest : public PicturesFixture {
protected:
    RefPtr<ZQBatchDownload> makeBatch(const std::vector<std::string>& names) {
        // The base has no trailing slash of its own here; a name joined to it gives the same
        // address as url("/" + name), which later tests rely on.
        RefPtr<ZQBatchDownload> batch(ZQBatchDownload::create(names, url("")));
        batch->setDelegate(&delegate);
        return batch;
    }

    RecordingDelegate delegate;
};

TEST_F(BatchDownloadTest, FiftyPicturesReportEveryStepAndFinishOnce) {
    RefPtr<ZQBatchDownload> batch = makeBatch(picturesNamed(50));
    // More than a question: the call builds the list that getMissingUrls() returns and
    // startDownloading() fetches. Without it the run would report its start and nothing else.
    EXPECT_FALSE(batch->isDownloaded());
    EXPECT_EQ(batch->getMissingUrls().size(), 50u);

    batch->startDownloading();
    EXPECT_THAT(delegate.events, ElementsAre("start"));
    EXPECT_EQ(ZQImageManager::getInstance()->getWaitingCount(), 50u) << "every picture is asked for at once";
    ASSERT_TRUE(runFramesUntil([&] { return delegate.ended(); }));

    ASSERT_EQ(delegate.progressValues.size(), 50u);
    // The values are answers received over pictures asked for: 1/50 = 0.02 first, 50/50 = 1 last.
    for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(delegate.progressValues[i], (i + 1) / 50.0f);
    EXPECT_EQ(delegate.events.back(), "finish");
    EXPECT_EQ(server->totalHits(), 50);
    EXPECT_TRUE(batch->isDownloaded());
}

TEST_F(BatchDownloadTest, ProgressOfFourPicturesWithANameListedTwice) {
    // Four entries but three different pictures. The repeated name still counts as a step, so
    // progress moves in quarters, yet the server sees a single request for it.
    RefPtr<ZQBatchDownload> batch = makeBatch({"pic/a.png", "pic/b.png", "pic/a.png", "pic/c.png"});
    ASSERT_FALSE(batch->isDownloaded());
    batch->startDownloading();
    ASSERT_TRUE(runFramesUntil([&] { return delegate.ended(); }));
    EXPECT_THAT(delegate.events, ElementsAre("start", "0.25", "0.50", "0.75", "1.00", "finish"));
    EXPECT_EQ(server->hits("/pic/a.png"), 1);
}

TEST_F(BatchDownloadTest, FirstFailureEndsTheRunAndLaterAnswersAreIgnored) {
    std::vector<std::string> names = picturesNamed(10);
    // Put in the middle of the list, which makes eleven pictures. Answers may come in any order,
    // so the checks look for the error instead of expecting it at a fixed place.
    names.insert(names.begin() + 3, "gone.png");
    RefPtr<ZQBatchDownload> batch = makeBatch(names);
    ASSERT_FALSE(batch->isDownloaded());
    batch->startDownloading();
    EXPECT_EQ(ZQImageManager::getInstance()->getWaitingCount(), 11u) << "all asked for before the failure";
    // Waits for all eleven answers and not just for the ending, so that a report made after the
    // failure would have been recorded by now.
    ASSERT_TRUE(runFramesUntil([&] { return server->totalHits() == 11 && ZQImageManager::getInstance()->getWaitingCount() == 0; }));

    auto error = std::find(delegate.events.begin(), delegate.events.end(), "error");
    ASSERT_NE(error, delegate.events.end());
    EXPECT_EQ(error + 1, delegate.events.end()) << "nothing reported after the failure";
    EXPECT_EQ(std::count(delegate.events.begin(), delegate.events.end(), "error"), 1);
    EXPECT_TRUE(batch->getIsFailed());
    EXPECT_THAT(crashLogMessages(), Contains("cannot download game " + url("/gone.png")));

    // The pictures that arrived are cached: another run fetches only the missing one.
    EXPECT_FALSE(batch->isDownloaded());
    // The list comes from the isDownloaded() call just above, which tested the cache again after
    // the failed run.
    EXPECT_THAT(batch->getMissingUrls(), ElementsAre(url("/gone.png")));
}

// A run fetches what the last test found missing: with nothing there it only reports its start.
TEST_F(BatchDownloadTest, ARunWithNothingMissingOnlyStarts) {
    const std::vector<std::string> cached = picturesNamed(3, "pic/cached");
    RefPtr<ZQBatchDownload> warmUp = makeBatch(cached);
    ASSERT_FALSE(warmUp->isDownloaded());
    warmUp->startDownloading();
    ASSERT_TRUE(runFramesUntil([&] { return delegate.ended(); }));
    // The three warm-up pictures are counted up to here; none of the cases below may add a
    // request.
    const int hitsBefore = server->totalHits();

    struct Case {
        const char* name;
        std::vector<std::string> names;
        bool tested;
    };
    const Case cases[] = {{"empty batch", {}, true},
                          {"all cached", cached, true},
                          {"never tested", picturesNamed(3, "pic/untested"), false}};
    for (const Case& c : cases) {
        delegate.events.clear();
        RefPtr<ZQBatchDownload> batch = makeBatch(c.names);
        // The untested case leaves this call out, so its list is empty although its pictures are
        // not cached.
        if (c.tested) {
            EXPECT_TRUE(batch->isDownloaded()) << c.name;
        }
        batch->startDownloading();
        // Gives a late finish or progress report a frame in which to show up.
        testsupport::nextFrame();
        EXPECT_THAT(delegate.events, ElementsAre("start")) << c.name;
        EXPECT_EQ(ZQImageManager::getInstance()->getWaitingCount(), 0u) << c.name;
    }
    EXPECT_EQ(server->totalHits(), hitsBefore);
}

TEST_F(BatchDownloadTest, PicturesCachedBetweenTheTestAndTheRunAnswerDuringTheRun) {
    std::vector<std::string> names = picturesNamed(2, "pic/early");
    RefPtr<ZQBatchDownload> batch = makeBatch(names);
    ASSERT_FALSE(batch->isDownloaded());
    PictureAnswer first;
    PictureAnswer second;
    // Fills the cache without the batch knowing: its list, made above, still names both pictures.
    ZQImageManager::getInstance()->downloadImage(Value(url("/" + names[0])), nullptr, recordInto(first));
    ZQImageManager::getInstance()->downloadImage(Value(url("/" + names[1])), nullptr, recordInto(second));
    ASSERT_TRUE(runFramesUntil([&] { return first.calls == 1 && second.calls == 1; }));

    batch->startDownloading();
    // No frame runs between the start and this check, so cached pictures answer inside
    // startDownloading() itself, at 1/2 and 2/2.
    EXPECT_THAT(delegate.events, ElementsAre("start", "0.50", "1.00", "finish"));
}

TEST_F(BatchDownloadTest, PendingAnswersKeepTheBatchAliveAfterItsOwnerLetGo) {
    ZQBatchDownload* batch = ZQBatchDownload::create(picturesNamed(5, "pic/orphan"), url(""));
    // Counted by hand instead of through makeBatch(), so the test decides exactly when its own
    // hold ends.
    batch->retain();
    batch->setDelegate(&delegate);
    // The result does not matter; the call is needed to fill the list of missing pictures.
    batch->isDownloaded();
    batch->startDownloading();
    // The pointer must not be used from here on: the batch may be gone as soon as its last answer
    // has been handled.
    batch->release();
    testsupport::nextFrame();  // drains the release pool: only the pending answers hold the batch now
    ASSERT_TRUE(runFramesUntil([&] { return delegate.ended(); }));
    EXPECT_EQ(delegate.events.back(), "finish");
}

TEST_F(BatchDownloadTest, AnswersOfAnEarlierRunDoNotCountInTheNextOne) {
    RefPtr<ZQBatchDownload> batch = makeBatch(picturesNamed(4, "pic/rerun"));
    ASSERT_FALSE(batch->isDownloaded());
    batch->startDownloading();
    // Starts again while the first run's answers are outstanding. If those counted too, there
    // would be more than four steps; the pictures under way are not requested twice either, so the
    // server sees four hits.
    batch->startDownloading();
    ASSERT_TRUE(runFramesUntil([&] { return delegate.ended(); }));
    EXPECT_THAT(delegate.events, ElementsAre("start", "start", "0.25", "0.50", "0.75", "1.00", "finish"));
    EXPECT_EQ(server->totalHits(), 4);
}

TEST_F(BatchDownloadTest, ADelegateMayDropTheBatchWhenTheRunEnds) {
    RefPtr<ZQBatchDownload> held = makeBatch(picturesNamed(2, "pic/drop"));
    // Gives up the test's reference from inside the batch's own report, so the batch has to last
    // until that call returns.
    delegate.onEnd = [&](ZQBatchDownload*) { held.reset(); };
    ASSERT_FALSE(held->isDownloaded());
    held->startDownloading();
    ASSERT_TRUE(runFramesUntil([&] { return delegate.ended(); }));
    EXPECT_FALSE(held);
}

TEST_F(BatchDownloadTest, DeletingTheAssetsMakesABatchIncompleteAgain) {
    RefPtr<ZQBatchDownload> batch = makeBatch(picturesNamed(2, "pic/versioned"));
    ASSERT_FALSE(batch->isDownloaded());
    batch->startDownloading();
    ASSERT_TRUE(runFramesUntil([&] { return delegate.ended(); }));
    ASSERT_TRUE(batch->isDownloaded());
    batch->deleteAllCacheAssets();
    // Tests the cache anew, which also refills the list of missing pictures checked next.
    EXPECT_FALSE(batch->isDownloaded());
    EXPECT_EQ(batch->getMissingUrls().size(), 2u);
}

TEST_F(BatchDownloadTest, TheDefaultBaseIsTheGameServersHttpEndpoint) {
    RefPtr<ZQBatchDownload> batch(ZQBatchDownload::create({"icon/game/a.png"}));
    EXPECT_FALSE(batch->isDownloaded());
    ASSERT_EQ(batch->getMissingUrls().size(), 1u);
    // Nothing is fetched: the address alone is checked, with the host left open and the port and
    // path fixed.
    EXPECT_THAT(batch->getMissingUrls()[0], ::testing::MatchesRegex("http://.*:2086/icon/game/a\\.png"));
}
