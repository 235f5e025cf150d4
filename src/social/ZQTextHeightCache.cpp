#include "social/ZQTextHeightCache.h"

#include "util/ZQUtils.h"

ZQTextHeightCache& ZQTextHeightCache::shared() {
    static ZQTextHeightCache cache;
    return cache;
}

float ZQTextHeightCache::heightOf(const std::string& text, float width, const std::string& fontFile,
                                  float fontSize) {
    std::string key = fontFile;
    key += '\n';
    key += std::to_string(fontSize);
    key += '\n';
    key += std::to_string(width);
    key += '\n';
    key += text;
    auto found = heights_.find(key);
    if (found != heights_.end()) return found->second;
    if (heights_.size() >= kMaxEntries) heights_.clear();
    float height = ZQUtils::heightOfText(text, width, fontFile, fontSize);
    heights_.emplace(std::move(key), height);
    return height;
}
