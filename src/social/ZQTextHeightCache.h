#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

// Heights of wrapped texts, measured once for each text, font, size and wrapping width. Measuring is
// what makes a long list slow to reload: its rows are sized before any is drawn, on every reload.
class ZQTextHeightCache {
public:
    // The cache of the lists of the whole run (main thread only).
    static ZQTextHeightCache& shared();

    // ZQUtils::heightOfText, remembered.
    float heightOf(const std::string& text, float width, const std::string& fontFile, float fontSize);
    void clear();
    std::size_t size() const { return size_; }

private:
    // Past this many texts the cache starts again rather than grow without end.
    static constexpr std::size_t kMaxEntries = 4096;

    // Font file, font size and width: the texts of one list share them.
    using Look = std::tuple<std::string, float, float>;
    std::map<Look, std::unordered_map<std::string, float>> heights_;
    std::size_t size_ = 0;
    // The look asked last, which the next text of the same list shares.
    Look lastLook_;
    std::unordered_map<std::string, float>* lastHeights_ = nullptr;
};
