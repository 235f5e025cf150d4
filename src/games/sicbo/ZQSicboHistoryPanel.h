#pragma once

#include "widgets/ZQModalView.h"

class YWLabel;
class ZQJsonResponse;
class ZQSicboGame;

// What both Sic Bo history panels share: the game whose rounds they show and, each time a panel
// comes on screen, a fresh "sicbo_history" whose only effect is to show an error; the panel keeps
// the data it was built with.
class ZQSicboHistoryPanel : public ZQModalView {
public:
    void onEnter() override;
    void getResultCallback(ZQJsonResponse* response);

    ZQSicboGame* getGame() const { return game_; }
    YWLabel* getTitleLbl() const { return titleLbl_; }

protected:
    bool initPanel(ZQSicboGame* game);
    // Not retained: the label is a child of the panel's content.
    void setTitleLbl(YWLabel* title) { titleLbl_ = title; }

private:
    YWLabel* titleLbl_ = nullptr;
    // Not retained: the game manager keeps the models for the whole run.
    ZQSicboGame* game_ = nullptr;
};
