#pragma once

#include "engine/base/Value.h"
#include "engine/ui/TableViewCell.h"

#include <string>

class YWLabel;
class YWNode;

// One feedback text of the feedback panel's list, highlighted when it is the chosen one.
class ZQFeedbackCell : public engine::TableViewCell {
public:
    static constexpr float kDesignHeight = 50;

    static ZQFeedbackCell* create(const engine::Size& size);

    void updateView(const std::string& text, bool chosen);

    const engine::Value& getText() const { return text_; }
    YWLabel* getLabel() const { return label_; }
    YWNode* getHighlight() const { return highlight_; }

private:
    bool initWithSize(const engine::Size& size);

    engine::Value text_;
    YWLabel* label_ = nullptr;
    YWNode* highlight_ = nullptr;
};
