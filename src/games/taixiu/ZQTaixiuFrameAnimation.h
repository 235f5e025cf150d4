#pragma once

#include "engine/scene/actions/ActionInterval.h"

#include <string>
#include <vector>

// Shows a row of pictures on its target sprite, each for the same time, the size of the sprite kept;
// a frame whose picture the package lacks keeps the picture before it.
class ZQTaixiuFrameAnimation : public engine::ActionInterval {
public:
    static ZQTaixiuFrameAnimation* create(const std::vector<std::string>& frames, float secondsPerFrame);
    bool initWithFrames(const std::vector<std::string>& frames, float secondsPerFrame);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

    const std::vector<std::string>& getFrames() const { return frames_; }

private:
    void show(size_t frame);

    std::vector<std::string> frames_;
    size_t shown_ = 0;
    bool started_ = false;
};
