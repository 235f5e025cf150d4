#pragma once

#include "table/ZQXDTimeView.h"

// The Bầu Cua table's round countdown: the same badge as the Xóc Đĩa one.
class ZQBCTimeView : public ZQXDTimeView {
public:
    static ZQBCTimeView* create();

    // Restarts the count as the Xóc Đĩa badge does.
    void updateTimer(float seconds);
};
