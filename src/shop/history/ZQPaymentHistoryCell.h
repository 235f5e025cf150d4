#pragma once

#include "engine/ui/TableViewCell.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine

class YWLabel;
class ZQBtn;
class ZQJsonResponse;

// One redemption of the money history: its time, the card asked for and its status; a redemption
// that still waits carries the refund button "HOÀN LẠI GEM".
class ZQPaymentHistoryCell : public engine::TableViewCell {
public:
    using RefundHandler = std::function<void(int32_t paymentId)>;

    static ZQPaymentHistoryCell* create(const engine::Size& size);
    bool init(const engine::Size& size);
    using engine::TableViewCell::init;

    // `refunding`: a refund of this redemption waits for its answer, so the button is loading.
    void updateView(const nlohmann::json& row, bool refunding);
    void setRefundHandler(RefundHandler handler) { refundHandler_ = std::move(handler); }
    bool cashBackPressed(engine::Touch* touch, engine::Event* event);
    // The answer to a refund of the redemption this row shows: the button leaves its loading state
    // and, when the refund went through, the row shows the redemption claimed.
    void cashBackMoneyCallback(ZQJsonResponse* response);

    static std::string statusText(const std::string& status);
    // Only a redemption that is neither claimed nor declined may be refunded.
    static bool isWaiting(const std::string& status);

    int32_t getPaymentId() const { return paymentId_; }
    YWLabel* getTimeLabel() const { return timeLabel_; }
    YWLabel* getDetailLabel() const { return detailLabel_; }
    YWLabel* getStatusLabel() const { return statusLabel_; }
    ZQBtn* getRefundBtn() const { return refundBtn_; }

private:
    void showStatus(const std::string& status);

    YWLabel* timeLabel_ = nullptr;
    YWLabel* detailLabel_ = nullptr;
    YWLabel* statusLabel_ = nullptr;
    ZQBtn* refundBtn_ = nullptr;
    int32_t paymentId_ = 0;
    RefundHandler refundHandler_;
};
