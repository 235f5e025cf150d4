#pragma once

#include <string>
#include <vector>

namespace zqhost {

// The names of the pictures that were shown as a labelled box because no stand-in rule knew them
// (StandInPicture): drawn by the snapshot renderer or sent by the scripted peer. For the whole process;
// any thread.
class BoxedPictures {
public:
    static void note(const std::string& name);
    // Sorted, each once.
    static std::vector<std::string> names();
    static void forget();
};

}  // namespace zqhost
