#pragma once

#include "kit/YWNode.h"

#include <vector>

class ZQSicboDiceLblView;
class ZQSicboDiceTableViewDelegate;
class ZQSicboDiceView;

// The three dice of a Sic Bo roll on their table (596 x 298 design units, smaller screen ratio), each
// with its number above it. A spin shows random faces for 3 s and then stops all three together on the
// server's faces, which are known before it starts; then the delegate is told.
class ZQSicboDiceTableView : public YWNode {
public:
    static constexpr float kSpinSeconds = 3;

    static ZQSicboDiceTableView* create();
    bool init() override;

    // The faces of the left, middle and right die.
    void runSpinAnimation(std::vector<int> values);
    // Missing faces leave their die as it is.
    void endSpinAnimation(std::vector<int> values);

    virtual ZQSicboDiceTableViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table that holds the view as a child.
    virtual void setDelegate(ZQSicboDiceTableViewDelegate* delegate) { delegate_ = delegate; }

    ZQSicboDiceView* getLeftDice() const { return leftDice_; }
    ZQSicboDiceView* getMidDice() const { return midDice_; }
    ZQSicboDiceView* getRightDice() const { return rightDice_; }
    ZQSicboDiceLblView* getLeftDiceLbl() const { return leftDiceLbl_; }
    ZQSicboDiceLblView* getMidDiceLbl() const { return midDiceLbl_; }
    ZQSicboDiceLblView* getRightDiceLbl() const { return rightDiceLbl_; }

private:
    ZQSicboDiceLblView* addLabelOver(ZQSicboDiceView* die);

    ZQSicboDiceTableViewDelegate* delegate_ = nullptr;
    ZQSicboDiceView* leftDice_ = nullptr;
    ZQSicboDiceView* midDice_ = nullptr;
    ZQSicboDiceView* rightDice_ = nullptr;
    ZQSicboDiceLblView* leftDiceLbl_ = nullptr;
    ZQSicboDiceLblView* midDiceLbl_ = nullptr;
    ZQSicboDiceLblView* rightDiceLbl_ = nullptr;
};
