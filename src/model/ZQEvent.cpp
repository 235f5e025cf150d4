/*
 * Reads a promotion event from JSON and chooses the texts shown for it. Two event types have fixed
 * texts here that take the place of the server's title and description; other types show what the
 * server sent. The dates are handled apart, since they depend on the event type.
 */
#include "model/ZQEvent.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

namespace {

const char* kLikeFacebookEvent = "like_fb_event";
const char* kRateEvent = "rate_event";

}  // namespace

ZQEvent* ZQEvent::create() {
    auto* event = new ZQEvent();
    event->autorelease();
    return event;
}

void ZQEvent::updateData(const nlohmann::json& event) {
    ZQJson::readString(event, "event_type", eventType_);
    ZQJson::readString(event, "title", title_);
    ZQJson::readString(event, "description", description_);
    ZQJson::readString(event, "tip_title", tipTitle_);
    ZQJson::readString(event, "tip_description", tipDescription_);
    ZQJson::readInt(event, "priority", priority_);
    ZQJson::readString(event, "icon_url", iconUrl_);
    // Taken from the field, not from the JSON, so an update without "event_type" is handled by the
    // type known before. Types other than these two leave the dates and the flag alone.
    const std::string type = eventType_.asString();
    if (type == "one_time") {
        setHasEndDate(false);
    } else if (type == "time_range") {
        applyDates(event);
    }
}

void ZQEvent::applyDates(const nlohmann::json& event) {
    const nlohmann::json& data = ZQJson::getObject(event, "data");
    auto endDate = ZQJson::optServerDate(data, "end_date");
    auto startDate = ZQJson::optServerDate(data, "start_date");
    // Both dates are parsed before either is stored, so a lone "end_date" cannot leave a mixed
    // pair.
    if (!endDate || !startDate) return;
    setEndDate(*endDate);
    setStartDate(*startDate);
    setHasEndDate(true);
}

std::string ZQEvent::getDisplayTitle() const {
    const std::string type = eventType_.asString();
    if (type == kLikeFacebookEvent) return "Like Facebook Fanpage nhận Gold";
    if (type == kRateEvent) return "Đánh giá Velmora nhận Gold";
    return title_.asString();
}

std::string ZQEvent::getDisplayDescription() const {
    const std::string type = eventType_.asString();
    if (type == kLikeFacebookEvent) return "Nhận ngay $10.000 khi Like";
    if (type == kRateEvent) {
        return "Nhận ngay $10.000 khi đánh giá Velmora 5 sao và bình luận tốt trên Appstore";
    }
    return description_.asString();
}

std::string ZQEvent::getBtnText() const {
    const std::string type = eventType_.asString();
    // The two fixed types ask for an action; any other type offers a top-up.
    if (type == kLikeFacebookEvent || type == kRateEvent) return "Thực hiện";
    return "Nạp";
}
