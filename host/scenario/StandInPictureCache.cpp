#include "host/scenario/StandInPictureCache.h"

#include "host/snapshot/StandInPicture.h"

#include <map>
#include <utility>

namespace zqhost {

namespace {

std::map<std::string, std::vector<char>>& encoded() {
    static std::map<std::string, std::vector<char>> pictures;
    return pictures;
}

}  // namespace

const std::vector<char>& StandInPictureCache::png(const std::string& path) {
    std::map<std::string, std::vector<char>>& pictures = encoded();
    std::string key = StandInPicture::fileNameOf(path);
    auto found = pictures.find(key);
    if (found != pictures.end()) return found->second;
    // Clearing frees the stored pictures, so a reference from an earlier call must not be kept
    // across later ones.
    if (pictures.size() >= kMaxEntries) pictures.clear();
    return pictures.emplace(std::move(key), StandInPicture::png(path)).first->second;
}

void StandInPictureCache::clear() {
    encoded().clear();
}

}  // namespace zqhost
