#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

// Heights of wrapped texts, measured once for each text, font, size and wrapping width. Measuring is
// what makes a long list slow to reload: its rows are sized before any is drawn, on every reload.
class ZQTextHeightCache {
public:
    // The cache of the lists of the whole run (main thread only).
    static ZQTextHeightCache& shared();

    // ZQUtils::heightOfText, remembered.
    float heightOf(const std::string& text, float width, const std::string& fontFile, float fontSize);
    void clear() { heights_.clear(); }
    std::size_t size() const { return heights_.size(); }

private:
    // Past this many texts the cache starts again rather than grow without end.
    static constexpr std::size_t kMaxEntries = 4096;

    std::unordered_map<std::string, float> heights_;
};
