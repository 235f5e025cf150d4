#pragma once

#include "widgets/ZQMoneyBoxView.h"

// The profile's 285 x 60 balance box: a 284 x 54 background picture, a 60 x 60 currency icon at the
// left and a counting money label (font size 38) right of it.
class ZQProfileMoneyBoxView : public ZQMoneyBoxView {
public:
    static ZQProfileMoneyBoxView* create();
    bool init() override;
};
