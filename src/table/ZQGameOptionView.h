#pragma once

#include "kit/YWNode.h"
#include "util/ZQTapAnimationProtocol.h"

class YWSprite;
class ZQGame;

namespace engine {
class ParticleSystemQuad;
}  // namespace engine

// The tile of one game in the lobby and on the room-list screens: the game's icon over a glow and
// a twinkle, with a short press animation. Its creator attaches the tap handling.
class ZQGameOptionView : public YWNode, public ZQTapAnimationProtocol {
public:
    static ZQGameOptionView* create(const engine::Size& size);

    // Not retained: the game manager keeps every game object for the run.
    void setData(ZQGame* game);
    void updateView();
    void runTapAnimation() override;
    void endTapAnimation();
    void onExit() override;

    ZQGame* getGame() const { return game_; }
    YWSprite* getIcon() const { return icon_; }
    YWNode* getIconHolder() const { return iconHolder_; }
    YWSprite* getSelectionFrame() const { return selectionFrame_; }

private:
    bool initWithSize(const engine::Size& size);
    engine::ParticleSystemQuad* addParticles(const char* plist);

    YWNode* glowContainer_ = nullptr;
    YWSprite* icon_ = nullptr;
    YWNode* iconHolder_ = nullptr;
    YWSprite* selectionFrame_ = nullptr;
    ZQGame* game_ = nullptr;
    engine::ParticleSystemQuad* twinkle_ = nullptr;
    engine::ParticleSystemQuad* glow_ = nullptr;
};
