#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>

namespace engine {
class ParticleSystemQuad;
class Texture2D;
}  // namespace engine
class YWSprite;
class ZQRectParticleRunView;

// One cell of the reel grid: the symbol picture of its skin, the scatter badge of the poker skin and
// the win highlight (particles, a spark running round the cell, a pulse). Symbol codes that are none
// of the skin's show the grey placeholder.
class ZQPokerSlotSquareSlotView : public YWNode {
public:
    static constexpr float kSide = 135;
    static constexpr const char* kPlaceholder = "icon/gray_default.png";

    static ZQPokerSlotSquareSlotView* create();
    bool init() override;

    // The game code chooses the skin: "queen_slot", "mntq_slot", or the poker cards for any other.
    void updateView(const std::string& card, bool isScatter, const std::string& gameCode);
    void updateView(const std::string& card, bool isScatter);
    // A symbol whose picture is already loaded, named `file`; the spinning filler shows symbols
    // this way, without building a path or asking the picture cache.
    void showSymbolPicture(engine::Texture2D* texture, const std::string& file, bool isScatter);

    void displayWinAnimation();
    void stopWinAnimation();
    // The cell's and the symbol's opacity; the badge and the particles keep theirs.
    void setOpacity(uint8_t opacity) override;

    YWNode* getSymbolHolder() const { return symbolHolder_; }
    YWSprite* getSymbolPicture() const { return symbolPicture_; }
    YWSprite* getScatterBadge() const { return scatterBadge_; }
    ZQRectParticleRunView* getRectRunner() const { return rectRunner_; }
    // Null when the package has no particle file.
    engine::ParticleSystemQuad* getWinParticles() const { return winParticles_; }

private:
    void showPicture(const std::string& file, bool remote);

    YWNode* symbolHolder_ = nullptr;
    YWSprite* symbolPicture_ = nullptr;
    YWSprite* scatterBadge_ = nullptr;
    ZQRectParticleRunView* rectRunner_ = nullptr;
    engine::ParticleSystemQuad* winParticles_ = nullptr;
};
