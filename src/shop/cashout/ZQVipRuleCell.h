#pragma once

#include "engine/ui/TableViewCell.h"

#include <string>

class YWLabel;
class YWSprite;

// One VIP level: its title (the total top-up that reaches it) and the bonus it adds to every top-up.
class ZQVipRuleCell : public engine::TableViewCell {
public:
    static constexpr int kLevelCount = 11;

    static ZQVipRuleCell* create(const engine::Size& size);
    bool init(const engine::Size& size);
    using engine::TableViewCell::init;

    void updateView(int index);
    // Empty for an index without a level.
    static std::string titleTextFromMessage(int index);
    static std::string descTextFromMessage(int index);
    // Screen points.
    static float heightOfCell(int index);

    YWLabel* getTitleLabel() const { return titleLabel_; }
    YWLabel* getBonusLabel() const { return bonusLabel_; }

private:
    YWLabel* titleLabel_ = nullptr;
    YWLabel* bonusLabel_ = nullptr;
    YWSprite* separator_ = nullptr;
};
