#pragma once

#include "games/common/ZQChipTableDiscView.h"

#include "support/EngineFixture.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A running scene for a disc view.
class ChipTableDiscTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    // The view, added to the running scene.
    template <class View>
    View* show(View* view) {
        scene_->addChild(view);
        return view;
    }

    engine::Scene* scene_ = nullptr;
};

// What one game's disc shows and how far and how fast its bowl slides. The suite of
// ChipTableDiscViewSuite.cpp runs on it; each game's test program instantiates it with its own form.
struct ChipTableDiscForm {
    struct Opening {
        const char* roll;
        std::vector<std::string> faces;
    };

    const char* name;
    std::function<ZQChipTableDiscView*()> create;
    // What a piece shows now, in the test's words.
    std::function<std::string(YWSprite*)> faceOf;
    std::vector<std::string> restingFaces;
    // Opened one after the other, the bowl closed again after each: a later one may depend on the
    // faces an earlier one left.
    std::vector<Opening> openings;
    float slideDistance;
    float slideSeconds;
};

class ChipTableDiscViewTest : public ChipTableDiscTest, public ::testing::WithParamInterface<ChipTableDiscForm> {
protected:
    void SetUp() override;
    std::vector<std::string> faces() const;

    ZQChipTableDiscView* disc = nullptr;
};

// The name a form's tests carry, and what the test listing prints for a form.
std::string chipTableDiscFormName(const ::testing::TestParamInfo<ChipTableDiscForm>& info);
void PrintTo(const ChipTableDiscForm& form, std::ostream* out);
