#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class YWCircleSprite;
class YWLabel;
class YWSprite;

// One row of the inbox: a message the server keeps for the signed-in player (a prize redemption
// accepted or declined, a top-up, a transfer of GEM, or a free text) as a title, a wrapped
// description and its age. The row's height follows from the message alone, so the list can size
// every row before it draws one. Descriptions may carry a prize card's code and serial: they are
// shown, never logged.
class ZQInboxMessageCell : public engine::TableViewCell {
public:
    static ZQInboxMessageCell* create(const engine::Size& size);

    // Gives the row its height and shows the message.
    void updateView(const nlohmann::json& message);

    static float heightOfCell(const nlohmann::json& message);
    static std::string titleTextFromMessage(const nlohmann::json& message);
    static std::string descTextFromMessage(const nlohmann::json& message);

    YWLabel* getTitleLbl() const { return titleLbl_; }
    YWLabel* getTimeLbl() const { return timeLbl_; }
    YWLabel* getDescLbl() const { return descLbl_; }

private:
    bool initWithSize(const engine::Size& size);

    YWCircleSprite* avatar_ = nullptr;
    YWLabel* titleLbl_ = nullptr;
    YWLabel* timeLbl_ = nullptr;
    YWLabel* descLbl_ = nullptr;
    YWSprite* separator_ = nullptr;
};
