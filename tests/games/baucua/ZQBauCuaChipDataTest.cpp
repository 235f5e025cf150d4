/*
 * Parses one "100:1" stack through the game's chip data and checks that the single chip it makes
 * is of the game's own chip class.
 */
#include "games/baucua/ZQBauCuaChip.h"
#include "games/baucua/ZQBauCuaChipData.h"
#include "support/EngineFixture.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using ChipDataTest = testsupport::EngineFixture;

TEST_F(ChipDataTest, BauCuaChipDataMakesBauCuaChips) {
    engine::RefPtr<ZQBauCuaChipData> bauCua = ZQBauCuaChipData::create();
    bauCua->updateData({{"cua", "100:1"}});
    ASSERT_EQ(bauCua->chips.size(), 1u);
    EXPECT_NE(dynamic_cast<ZQBauCuaChip*>(bauCua->chips.at(0)), nullptr);
}

}  // namespace
