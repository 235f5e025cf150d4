#pragma once

#include "games/sicbo/ZQSicboChipHolderBase.h"

namespace engine {
class ScrollView;
}  // namespace engine

// The chip holder of the Sic Bo screen (445 x 90, smaller screen ratio): every chip in a row that
// scrolls sideways; a tap selects a chip and scrolls it into view, a drag only scrolls. It starts on
// the first chip.
class ZQSicboChipHolderView : public ZQSicboChipHolderBase {
public:
    static ZQSicboChipHolderView* create(ZQSicboGame* game);
    bool init(ZQSicboGame* game);

    void refreshSelectionPosition() override;
    engine::ScrollView* getScrollView() const { return scrollView_; }

protected:
    void didSelect() override { refreshSelectionPosition(); }
    bool acceptsTap(engine::Touch* touch) const override;

private:
    engine::ScrollView* scrollView_ = nullptr;
};
