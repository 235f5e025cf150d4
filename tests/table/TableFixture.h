#pragma once

#include "support/EngineFixture.h"
#include "support/FakePlatformPeer.h"

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "model/ZQGame.h"

// A fresh engine on the 1136x640 design screen with a running scene, the game manager and a
// platform peer that records what is sent.
class TableFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    ZQGame* game(const std::string& code, const std::string& currency = "money");
    // The last request of that name, or null.
    nlohmann::json lastRequest(const std::string& name) const;
    void answer(const std::string& name, const nlohmann::json& response, const nlohmann::json& error = nullptr);
    static void tapNode(engine::Node* node);

    FakePlatformPeer peer;
    std::vector<engine::RefPtr<ZQGame>> games_;
    engine::Scene* scene_ = nullptr;
    std::vector<std::string> errors;
};
