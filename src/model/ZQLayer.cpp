/*
 * Passes each lifecycle event to the engine's layer first and then to a hook shared by all layers.
 */
#include "model/ZQLayer.h"

#include "engine/scene/Creation.h"

ZQLayer* ZQLayer::create() {
    return engine::createInitialised<ZQLayer>();
}

ZQLayer::~ZQLayer() = default;

bool ZQLayer::init() {
    return engine::Layer::init();
}

ZQLayer::Hooks& ZQLayer::hooks() {
    // There is one slot per event, so installing a hook replaces the earlier one.
    static Hooks shared;
    return shared;
}

void ZQLayer::onEnter() {
    engine::Layer::onEnter();
    // Calling an empty std::function throws, hence the test.
    if (hooks().onEnter) hooks().onEnter(this);
}

void ZQLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (hooks().onEnterTransitionDidFinish) hooks().onEnterTransitionDidFinish(this);
}

void ZQLayer::onExit() {
    engine::Layer::onExit();
    if (hooks().onExit) hooks().onExit(this);
}
