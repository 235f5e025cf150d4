#pragma once

#include "support/EngineFixture.h"

#include "engine/base/Types.h"

#include <string>
#include <vector>

// A fresh engine with a temporary search path holding small pictures:
// "icon/gray_default.png" 4x4, "icon/a.png" 10x20, "icon/b.png" 30x30, "icon/loading.png" 8x8 and
// "avatar/avatar1.png", "avatar/avatar3.png" and "avatar/avatar62.png" 6x6.
class KitFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static void writePicture(const std::string& path, int width, int height);

    std::string folder_;
    std::vector<std::string> savedSearchPaths_;
};
