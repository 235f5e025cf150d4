// Placeholder program: runs a small scene on simulated time until the client's start-up replaces it.
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <cinttypes>

namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr int kFrames = 180;

engine::Node* buildScene(engine::Director* director, int* ticks) {
    auto* scene = engine::Scene::create();
    scene->setName("demo");
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 60, 30, 255)));
    auto* card = engine::Node::create();
    card->setName("card");
    card->setContentSize(engine::Size(80, 120));
    card->setPosition(100, 260);
    scene->addChild(card, 1);
    card->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveTo::create(1.5f, engine::Vec2(528, 260)), 2),
        engine::ScaleTo::create(0.25f, 0, 1), engine::ScaleTo::create(0.25f, 1, 1),
        engine::CallFunc::create([] { engine::log("card: flipped"); }), nullptr));
    scene->schedule([ticks](float) { ++*ticks; }, 1.0f, "seconds");
    director->runWithScene(scene);
    return card;
}

}  // namespace

int main() {
    engine::Director* director = engine::Director::getInstance();
    auto* view = engine::GLView::createWithRect("zqclient", engine::Rect(0, 0, 1136, 640));
    director->setOpenGLView(view);
    director->setAnimationInterval(kFrameTime);

    int ticks = 0;
    engine::Node* card = buildScene(director, &ticks);
    card->retain();
    for (int frame = 0; frame < kFrames; ++frame) {
        director->mainLoop(kFrameTime);
    }

    engine::Scene* running = director->getRunningScene();
    engine::log("zqclient: %" PRIu64 " frames on a %.0fx%.0f view, scene \"%s\", %d timer ticks",
                director->getTotalFrames(), director->getVisibleSize().width, director->getVisibleSize().height,
                running ? running->getName().c_str() : "none", ticks);
    engine::log("zqclient: card at (%.1f, %.1f), %zu actions left", card->getPositionX(), card->getPositionY(),
                card->getNumberOfRunningActions());
    card->release();
    director->reset();
    return 0;
}
