/*
 * Looks heights up in two steps, first by font, size and width and then by text, and measures only
 * on a miss. The inner map used last is remembered, so a run of texts in one look skips the outer
 * lookup.
 */
#include "social/ZQTextHeightCache.h"

#include "util/ZQUtils.h"

ZQTextHeightCache& ZQTextHeightCache::shared() {
    static ZQTextHeightCache cache;
    return cache;
}

void ZQTextHeightCache::clear() {
    heights_.clear();
    size_ = 0;
    lastHeights_ = nullptr;
}

float ZQTextHeightCache::heightOf(const std::string& text, float width, const std::string& fontFile,
                                  float fontSize) {
    if (!lastHeights_ || std::get<1>(lastLook_) != fontSize || std::get<2>(lastLook_) != width ||
        std::get<0>(lastLook_) != fontFile) {
        lastLook_ = Look(fontFile, fontSize, width);
        // Inserting into a std::map leaves its other elements in place, so this pointer holds
        // until clear(), which resets it.
        lastHeights_ = &heights_[lastLook_];
    }
    std::unordered_map<std::string, float>& look = *lastHeights_;
    auto found = look.find(text);
    if (found != look.end()) return found->second;
    if (size_ >= kMaxEntries) {
        // Clearing destroys the map that look refers to, so the call starts over instead of
        // storing into it; with size_ at 0 it cannot come back here.
        clear();
        return heightOf(text, width, fontFile, fontSize);
    }
    const float height = ZQUtils::heightOfText(text, width, fontFile, fontSize);
    look.emplace(text, height);
    ++size_;
    return height;
}
