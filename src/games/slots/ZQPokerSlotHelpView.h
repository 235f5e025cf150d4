#pragma once

#include "games/slots/ZQSlotSkin.h"
#include "kit/YWNode.h"

#include <cstdint>
#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWSprite;
class ZQBtn;
class ZQSlotGame;

// The rules of a slot machine as full-panel pictures: the poker help pages through the numbered
// pictures that the model counts, in a ring, with two arrows; the fruit and My Nhan help show one
// picture. A plain node of the scene, shown and hidden by the scene; it keeps its page.
class ZQPokerSlotHelpView : public YWNode {
public:
    static ZQPokerSlotHelpView* create(const ZQSlotSkin& skin = ZQSlotSkin::poker());
    bool init(const ZQSlotSkin& skin);

    // The model whose page count the arrows follow; not owned.
    // Not retained: the game manager keeps every minigame for the run.
    void setGame(ZQSlotGame* game) { game_ = game; }

    bool directionPressed(engine::Touch* touch, engine::Event* event, bool forward);
    bool closePressed(engine::Touch* touch, engine::Event* event);

    int32_t getPageNumber() const { return pageNumber_; }
    YWSprite* getPagePicture() const { return pagePicture_; }
    ZQBtn* getCloseBtn() const { return closeBtn_; }
    ZQBtn* getNextBtn() const { return nextBtn_; }
    ZQBtn* getBackBtn() const { return backBtn_; }

private:
    ZQBtn* addButton(const engine::Size& size, const std::string& file);
    void showPage();

    YWSprite* pagePicture_ = nullptr;
    int32_t pageNumber_ = 1;
    ZQSlotGame* game_ = nullptr;
    ZQBtn* closeBtn_ = nullptr;
    ZQBtn* nextBtn_ = nullptr;
    ZQBtn* backBtn_ = nullptr;
    std::string singlePicture_;
    bool remotePictures_ = false;
};
