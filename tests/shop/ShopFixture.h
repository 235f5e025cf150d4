#pragma once

#include "support/ClientFixture.h"
#include "support/NodeQueries.h"

#include "engine/scene/Scene.h"

#include "engine/base/Types.h"
#include "util/ZQUtilLinks.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class EditBox;
}  // namespace engine

class ZQPlayer;

// The shop's panels on a running scene of the 1136x640 design screen, with the managers, the fake
// platform peer and a signed-in player. Errors shown to the player and every top banner are recorded.
class ShopTest : public testsupport::ClientFixture {
protected:
    ShopTest() : ClientFixture("zq-shop-test") {}
    void SetUp() override;

    // A tap at the middle of the node, then one frame for what it sent.
    void tapNode(engine::Node* node);
    // Frames of 1/60 s, each after the platform thread has handed over what it sent.
    void run(double seconds);
    static void type(engine::EditBox* box, const std::string& text);

    std::vector<nlohmann::json> sent(const std::string& requestName) const { return peer.getSentRequests(requestName); }
    nlohmann::json lastParams(const std::string& requestName) const;
    // Answers the last request of that name.
    void answerLast(const std::string& requestName, const nlohmann::json& response,
                    const nlohmann::json& error = nlohmann::json());
    static std::string bannerTitle();
    // Whether a node of the panel's class is on the running scene.
    template <typename Panel>
    Panel* shownPanel() const;

    engine::Scene* scene = nullptr;
    ZQPlayer* player = nullptr;
    std::vector<std::string> shownErrors;
    // The app's error presenter (the banner), which the recording one stands in for.
    decltype(ZQUtilLinks::presentError) appErrorPresenter;
};

template <typename Panel>
Panel* ShopTest::shownPanel() const {
    return testsupport::findFirst<Panel>(scene);
}
