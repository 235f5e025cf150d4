/*
 * Ties the drawn row to a product code, so that a tap can report the code without the row knowing
 * how a purchase is made.
 */
#pragma once

#include "engine/ui/TableViewCell.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine

class YWLabel;
class ZQBtn;

// One store product: the GEM it gives and a buy button that carries its price.
class ZQIAPCell : public engine::TableViewCell {
public:
    using BuyHandler = std::function<void(const std::string& code)>;

    static ZQIAPCell* create(const engine::Size& size);
    // The using line below keeps the base's no-argument init from being hidden by this overload.
    bool init(const engine::Size& size);
    using engine::TableViewCell::init;

    void updateView(const std::string& code, const std::string& priceText, int64_t gem);
    void setBuyHandler(BuyHandler handler) { buyHandler_ = std::move(handler); }
    bool buyPressed(engine::Touch* touch, engine::Event* event);

    const std::string& getCode() const { return code_; }
    YWLabel* getGemLabel() const { return gemLabel_; }
    ZQBtn* getBuyBtn() const { return buyBtn_; }

private:
    // Empty until the first updateView; buyPressed does nothing while it is.
    std::string code_;
    YWLabel* gemLabel_ = nullptr;
    ZQBtn* buyBtn_ = nullptr;
    BuyHandler buyHandler_;
};
