#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Image;
}  // namespace engine

namespace zqhost {

// A picture for a file the scenario does not supply: a grey square with a frame and the file's name
// (without its folders) written across it, so that snapshots still say what should be there.
class StandInPicture {
public:
    static constexpr int kSide = 128;

    static engine::RefPtr<engine::Image> create(const std::string& path);
};

}  // namespace zqhost
