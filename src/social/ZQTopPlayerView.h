#pragma once

#include "widgets/ZQModalView.h"

class ZQTopPlayerListview;

// "TOP ĐẠI GIA": the players with the largest GEM balances.
class ZQTopPlayerView : public ZQModalView {
public:
    static ZQTopPlayerView* create(const engine::Size& size);

    ZQTopPlayerListview* getList() const { return list_; }

private:
    bool initWithViewSize(const engine::Size& size);

    ZQTopPlayerListview* list_ = nullptr;
};
