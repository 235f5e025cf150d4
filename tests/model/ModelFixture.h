#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/UserDefault.h"
#include "model/ZQGame.h"
#include "model/ZQPlayerManager.h"
#include "support/WritableFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

using nlohmann::json;

// Every test starts with an empty settings store in a folder of its own and a new player manager.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.emplace("zq-model-test");
        ASSERT_FALSE(folder_->path().empty());
        restart();
    }

    void TearDown() override {
        restart();
        folder_.reset();
    }

    // As after a new start of the application: the store is read again from disk.
    void restart() {
        ZQPlayerManager::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }

    ZQPlayerManager* manager() { return ZQPlayerManager::getInstance(); }
    const std::string& folder() const { return folder_->path(); }

private:
    std::optional<testsupport::WritableFolder> folder_;
};

// A concrete game that counts the round hooks that rooms run on it.
class CountingGame : public ZQGame {
public:
    static CountingGame* create() {
        auto* game = new CountingGame();
        game->init();
        game->autorelease();
        return game;
    }

    void updateSession(const json& session) override { sessions.push_back(session); }
    void resetGameData() override { ++resets; }
    void updateDataSpecificForGame(const json&) override { ++specificUpdates; }

    std::vector<json> sessions;
    int resets = 0;
    int specificUpdates = 0;

protected:
    bool init() override {
        if (!ZQGame::init()) return false;
        setSecondsForEachTurn(20);
        setGameCode(engine::Value("tienlen"));
        setCurrencyType("money");
        return true;
    }
};
