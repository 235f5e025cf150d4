#pragma once

#include "support/EngineFixture.h"

#include "engine/scene/Scene.h"

// A fresh engine on the 1136x640 design screen with a running scene; the shared overlay and the
// socket client are dropped afterwards.
class WidgetsFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A tap on the middle of the node (screen points).
    static void tapNode(engine::Node* node);

    engine::Scene* scene_ = nullptr;
};
