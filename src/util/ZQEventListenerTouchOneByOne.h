#pragma once

#include "util/ZQTouchData.h"

#include "engine/scene/EventListenerTouchOneByOne.h"

// The engine's one-by-one touch listener with the record of the touch it claimed; the record lives
// and dies with the listener.
class ZQEventListenerTouchOneByOne : public engine::EventListenerTouchOneByOne {
public:
    static ZQEventListenerTouchOneByOne* create();

    ZQTouchData* getTouchData() { return &touchData_; }

private:
    ZQTouchData touchData_;
};
