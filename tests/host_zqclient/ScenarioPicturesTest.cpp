#include "ScenarioRunnerFixture.h"

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/Image.h"
#include "host/scenario/ScenarioError.h"
#include "host/scenario/ScenarioPictures.h"
#include "host/snapshot/StandInPicture.h"
#include "net/ZQServerConfig.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

using json = nlohmann::json;

namespace {

// The defaults describe a download without a response: reading downloads_ for a path that was
// never answered gives code -1, which cannot pass for a 404.
struct Download {
    bool succeed = false;
    long code = -1;
    int width = 0;
};

// Asks for pictures as the client's picture cache does: a GET of the engine's HTTP client.
class ScenarioPicturesTest : public scenariotest::ScenarioRunnerFixture {
protected:
    void download(const std::string& path) {
        engine::RefPtr<engine::HttpRequest> request(new engine::HttpRequest());
        // Gives back the reference that came with new, so that the RefPtr is what keeps the
        // request alive here.
        request->release();
        request->setUrl(ZQServerConfig::getHttpBaseUrl() + "/" + path);
        request->setRequestType(engine::HttpRequest::Type::GET);
        // The path is copied into the callback, because the response may come after download has
        // returned and its argument is gone.
        request->setResponseCallback([this, path](engine::HttpClient*, engine::HttpResponse* response) {
            Download& got = downloads_[path];
            got.succeed = response->isSucceed();
            got.code = response->getResponseCode();
            const std::vector<char>& body = *response->getResponseData();
            engine::RefPtr<engine::Image> image(new engine::Image());
            image->release();
            // An empty body, or one that does not decode as an image, leaves the width at 0.
            if (!body.empty() && image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()),
                                                          body.size())) {
                got.width = image->getWidth();
            }
        });
        engine::HttpClient::getInstance()->send(request.get());
    }

    void TearDown() override {
        // Goes first, because the callbacks point into this fixture and the base class then resets
        // the director and removes the folder.
        engine::HttpClient::destroyInstance();
        ScenarioRunnerFixture::TearDown();
    }

    std::map<std::string, Download> downloads_;
};

}  // namespace

TEST_F(ScenarioPicturesTest, ThePeerServesListedFilesStandInsAndMissingPicturesToTheClientsDownloads) {
    const std::filesystem::path picture = folder_ / "table.png";
    const std::vector<char> png = zqhost::StandInPicture::png("avatar3.png");
    // The stream is a temporary that closes at the end of this statement, so the whole file is
    // written before the run reads it.
    std::ofstream(picture, std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
    app_.onLaunch = [this](engine::Scene*) {
        for (const char* path : {"icon/game/table.png", "icon/game/h_a.png", "icon/gone.png", "icon/never_listed.png"}) {
            download(path);
        }
    };
    // There are no steps, so the run lasts its 0.1 s, about six frames at 60 a second, and the
    // downloads have to be answered within that time.
    ASSERT_TRUE(run({{"seconds", 0.1},
                     {"pictures", {{"icon/game/table.png", picture.string()}, {"icon/game/h_a.png", nullptr},
                                   {"icon/gone.png", false}}}}))
        << failure_;
    EXPECT_EQ(downloads_["icon/game/table.png"].width, zqhost::StandInPicture::kSide) << "the file, as it is";
    EXPECT_TRUE(downloads_["icon/game/h_a.png"].succeed);
    EXPECT_LT(downloads_["icon/game/h_a.png"].width, zqhost::StandInPicture::kSide) << "an upright card";
    EXPECT_EQ(downloads_["icon/gone.png"].code, 404);
    EXPECT_FALSE(downloads_["icon/gone.png"].succeed);
    // A picture the scenario does not mention still succeeds here, unlike one marked false.
    EXPECT_TRUE(downloads_["icon/never_listed.png"].succeed);
    EXPECT_TRUE(traced("picture icon/gone.png: 404, 0 bytes"));
}

TEST(ScenarioPicturesLoadTest, AFileThatIsNotAPictureIsAScenarioErrorAndAnotherServerKeepsUnlistedPictures) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zqclient-pictures-test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "bad.png") << "not a picture";
    // Building the scenario does not fail on the bad file. The error is expected only when
    // ScenarioPictures is built from it below.
    const zqhost::Scenario scenario = zqhost::Scenario::fromJson(
        {{"pictures", {{"icon/a.png", "bad.png"}}}}, (folder / "x.json").string());
    try {
        zqhost::ScenarioPictures pictures(scenario, true);
        FAIL() << "no error";
    } catch (const zqhost::ScenarioError& error) {
        EXPECT_NE(std::string(error.what()).find("pictures.icon/a.png: \"" + (folder / "bad.png").string() +
                                                 "\" cannot be read"),
                  std::string::npos)
            << error.what();
    }
    std::filesystem::remove_all(folder);
    // With false as the second argument an unlisted picture gets no answer, while a listed one is
    // still served.
    const zqhost::ScenarioPictures elsewhere(
        zqhost::Scenario::fromJson({{"pictures", {{"icon/b.png", nullptr}}}}, "x.json"), false);
    EXPECT_FALSE(elsewhere.answer("icon/unlisted.png"));
    ASSERT_TRUE(elsewhere.answer("icon/b.png"));
    EXPECT_EQ(elsewhere.answer("icon/b.png")->responseCode, 200);
}
