#pragma once

#include "widgets/ZQModalView.h"

class YWLabel;
class ZQGame;
class ZQTaixiuRecordView;

// "LỊCH SỬ": the player's latest Tài Xỉu rounds, over the whole screen.
class ZQTaixiuPersonalRecordView : public ZQModalView {
public:
    static ZQTaixiuPersonalRecordView* create(ZQGame* game);
    bool init(ZQGame* game);
    ~ZQTaixiuPersonalRecordView() override;

    // The list joins the panel the first time the panel comes on screen; later entries find it there.
    void onEnter() override;

    ZQTaixiuRecordView* getRecordView() const { return recordView_; }
    YWLabel* getTitleLbl() const { return titleLbl_; }

private:
    ZQGame* game_ = nullptr;
    YWLabel* titleLbl_ = nullptr;
    ZQTaixiuRecordView* recordView_ = nullptr;
};
