/*
 * Prepares the game with its bet level, small pictures and a lobby scene before a test, and puts
 * the shared search paths and screen size back afterwards. installPictures saves the old paths in
 * searchPaths_ for TearDown to restore. The static helpers build chip data and sets of number
 * texts to compare with. Red and black both come from the game's own colour map, so they cannot
 * disagree with each other.
 */
#pragma once

#include "support/GameManagerFixture.h"

#include "games/roulette/ZQRouletteChipData.h"
#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRouletteLogic.h"
#include "model/ZQBetEntry.h"
#include "util/ZQViewUtils.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/ui/Label.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>

// The Roulette game of the "money" currency with one bet level (minimum 1,000; chip values 1K, 5K,
// 10K, 50K, 100K) on the 1136x640 design screen, and a running scene to put views in.
class RouletteViewTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        ZQViewUtils::setScreenSize(engine::Size(1136, 640));
        game = dynamic_cast<ZQRouletteGame*>(manager->getGame("roulette", "money"));
        ASSERT_NE(game, nullptr);
        engine::RefPtr<ZQBetEntry> level = ZQBetEntry::create();
        level->setMinBet(1000);
        level->setChipValues({1000, 5000, 10000, 50000, 100000});
        game->betEntries.pushBack(level.get());
        installPictures({"icon/solid_black_rect.png", "icon/solid_red_rect.png", "icon/solid_green_rect.png"});
        stage = runLobby();
    }

    void TearDown() override {
        // FileUtils is shared by the whole program, so the added picture folder would otherwise
        // stay in the search paths of later tests.
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths_);
        ZQViewUtils::setScreenSize(engine::Size(1136, 640));
        GameManagerTest::TearDown();
    }

    // Small packaged pictures in the test's own folder, so that a view's choice of picture shows.
    void installPictures(std::initializer_list<const char*> files) {
        engine::FileUtils* fileUtils = engine::FileUtils::getInstance();
        // Saved before the new folder is added, or TearDown would restore the changed list.
        searchPaths_ = fileUtils->getSearchPaths();
        const std::string folder = fileUtils->getWritablePath() + "packaged/";
        const unsigned char pixel[4] = {200, 200, 200, 255};
        engine::RefPtr<engine::Image> image(new engine::Image());
        // The object starts with one reference from new and the RefPtr holds another; giving up
        // the first leaves the RefPtr as the sole owner.
        image->release();
        ASSERT_TRUE(image->initWithRawData(pixel, sizeof pixel, 1, 1));
        for (const char* file : files) {
            // The names contain a subfolder such as icon/, which has to exist before the picture
            // can be saved into it.
            std::filesystem::create_directories(std::filesystem::path(folder + file).parent_path());
            ASSERT_TRUE(image->saveToFile(folder + file));
        }
        fileUtils->addSearchPath(folder, true);
    }

    // A player's chips: one entry per (amount, numbers code).
    static engine::RefPtr<ZQRouletteChipData> chips(ZQRouletteChipColor color,
                                                   std::initializer_list<std::pair<int64_t, const char*>> bets,
                                                   bool currentPlayer = false) {
        engine::RefPtr<ZQRouletteChipData> data = ZQRouletteChipData::create();
        json form = json::object();
        // Bets of the same amount share one list: {1000, "1"} and {1000, "2"} become {"1000":
        // ["1", "2"]}. The first push_back turns the new null entry into an array.
        for (const auto& [amount, code] : bets) form[std::to_string(amount)].push_back(code);
        data->updateWithData(form);
        data->setColor(color);
        data->isCurrentPlayer = currentPlayer;
        return data;
    }

    // Both ends are included when the step lands on them: numbers(1, 9, 4) gives 1, 5 and 9. The
    // step must be above 0, or the loop would not end.
    static std::set<std::string> numbers(int first, int last, int step = 1) {
        std::set<std::string> set;
        for (int n = first; n <= last; n += step) set.insert(std::to_string(n));
        return set;
    }

    static std::set<std::string> redNumbers() {
        std::set<std::string> red;
        for (const auto& [n, color] : ZQRouletteLogic::colorForNumberMap()) {
            if (color != 0) red.insert(std::to_string(n));
        }
        return red;
    }
    static std::set<std::string> blackNumbers() {
        // Starts from 1 to 36, so zero is not among the black numbers, and what is not red in that
        // range counts as black.
        std::set<std::string> black = numbers(1, 36);
        for (const std::string& n : redNumbers()) black.erase(n);
        return black;
    }

    ZQRouletteGame* game = nullptr;
    ZQScene* stage = nullptr;

private:
    std::vector<std::string> searchPaths_;
};
