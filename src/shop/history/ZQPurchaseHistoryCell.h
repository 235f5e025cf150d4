#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class YWLabel;

// One top-up of the money history: its time, its type and what was bought.
class ZQPurchaseHistoryCell : public engine::TableViewCell {
public:
    static ZQPurchaseHistoryCell* create(const engine::Size& size);
    bool init(const engine::Size& size);
    using engine::TableViewCell::init;

    void updateView(const nlohmann::json& row);

    // The type column for a "purchase_type": sign-up, scratch card, or the server's text.
    static std::string typeText(const std::string& purchaseType);
    // The detail column for the type text and the row's card code.
    static std::string detailText(const std::string& typeText, const std::string& cardCode);

    YWLabel* getTimeLabel() const { return timeLabel_; }
    YWLabel* getTypeLabel() const { return typeLabel_; }
    YWLabel* getDetailLabel() const { return detailLabel_; }

private:
    YWLabel* timeLabel_ = nullptr;
    YWLabel* typeLabel_ = nullptr;
    YWLabel* detailLabel_ = nullptr;
};
