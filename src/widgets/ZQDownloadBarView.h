#pragma once

#include "kit/YWNode.h"

namespace engine {
class DrawNode;
}

class YWSprite;

// A download strip: a track picture with a green fill over it and a download icon beside its right
// edge. At first only the icon shows.
class ZQDownloadBarView : public YWNode {
public:
    static ZQDownloadBarView* create();
    bool init() override;

    // The strip, the track and an empty fill.
    void startDownloading();
    // A fraction from 0 to 1; exactly 1 hides the whole strip.
    void updateProgress(float fraction);
    // Track and fill hidden, progress 0; the icon stays.
    void reset();

    float getProgress() const { return progress_; }
    YWSprite* getTrack() const { return track_; }
    engine::DrawNode* getFill() const { return fill_; }
    YWSprite* getIcon() const { return icon_; }

private:
    void drawFill();

    YWSprite* track_ = nullptr;
    engine::DrawNode* fill_ = nullptr;
    YWSprite* icon_ = nullptr;
    float progress_ = 0;
};
