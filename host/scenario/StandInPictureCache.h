#pragma once

#include <string>
#include <vector>

namespace zqhost {

// The stand-in pictures already encoded, for the whole process: the same picture is asked for
// again and again (the lobby's download, every table's cards), and encoding it is most of the host's
// time in a frame, which would otherwise be counted against the client. A stand-in is drawn from its
// file's name alone, so that is its key. Main thread only.
class StandInPictureCache {
public:
    // StandInPicture::png of the path, encoded once.
    static const std::vector<char>& png(const std::string& path);
    static void clear();

    // Past this many pictures the cache starts again rather than grow without end.
    static constexpr std::size_t kMaxEntries = 1024;
};

}  // namespace zqhost
