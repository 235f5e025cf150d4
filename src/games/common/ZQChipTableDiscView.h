#pragma once

#include "kit/YWNode.h"
#include "kit/YWSprite.h"

#include "engine/base/Vector.h"

#include <string>
#include <vector>

// What the Xóc Đĩa disc and the Bầu Cua plate share: a plate with the round's pieces under an
// upturned bowl, all in one content node that shakes while the dealer shakes. Opening puts the
// roll's faces on the pieces and slides the bowl aside; closing slides it back. Every operation
// ignores a call that would repeat the state the view is in, as the scenes call them at each redraw.
class ZQChipTableDiscView : public YWNode {
public:
    static constexpr int kShakeActionTag = 77;

    void runShakeAnimation();
    void stopShakeAnimation();
    // The roll's values joined by "_", one per piece in order; values beyond the pieces are ignored.
    void runOpenBowlAnimation(const std::string& roll);
    void runCloseBowlAnimation();

    YWNode* getContentNode() const { return contentNode_; }
    YWSprite* getPlate() const { return plate_; }
    YWSprite* getBowl() const { return bowl_; }
    const engine::Vector<YWSprite*>& getPieces() const { return pieces_; }
    bool getIsOpen() const { return isOpen_; }
    bool getIsShaking() const { return isShaking_; }

protected:
    ZQChipTableDiscView() = default;
    // The view and its content node of that size, the plate over the whole of it.
    bool initDisc(const engine::Size& size, YWSprite* plate);
    void addPiece(YWSprite* piece);
    // The bowl, centred and drawn over the pieces, and how far and how fast it slides aside.
    void addBowl(YWSprite* bowl, float slideDistance, float slideSeconds);
    virtual void showFace(YWSprite* piece, const std::string& value) = 0;

private:
    YWNode* contentNode_ = nullptr;
    YWSprite* plate_ = nullptr;
    YWSprite* bowl_ = nullptr;
    engine::Vector<YWSprite*> pieces_;
    float slideDistance_ = 0;
    float slideSeconds_ = 0;
    bool isOpen_ = false;
    bool isShaking_ = false;
};
