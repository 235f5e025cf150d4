#include "host/scenario/StandInPictureCache.h"

#include "host/snapshot/StandInPicture.h"

#include <map>
#include <utility>

namespace zqhost {

namespace {

using Key = std::pair<std::string, int>;

std::map<Key, std::vector<char>>& encoded() {
    static std::map<Key, std::vector<char>> pictures;
    return pictures;
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

const std::vector<char>& StandInPictureCache::png(const std::string& path) {
    std::map<Key, std::vector<char>>& pictures = encoded();
    Key key(fileNameOf(path), StandInPicture::kSide);
    auto found = pictures.find(key);
    if (found != pictures.end()) return found->second;
    if (pictures.size() >= kMaxEntries) pictures.clear();
    return pictures.emplace(std::move(key), StandInPicture::png(path)).first->second;
}

void StandInPictureCache::clear() {
    encoded().clear();
}

}  // namespace zqhost
