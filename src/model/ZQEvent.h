/*
 * Holds the data of one promotion event together with the choice of its display texts. updateData
 * fills the fields, and the display methods work from the stored type, title and description at
 * each call, so they follow later changes. Views should take their texts from the display methods,
 * because the plain getters return the stored text even for types with a fixed one.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <ctime>
#include <string>

// One promotion event of the event list.
class ZQEvent : public engine::Ref {
public:
    // Autoreleased: retain the event to keep it.
    static ZQEvent* create();
    ~ZQEvent() override = default;

    virtual const engine::Value& getEventType() const { return eventType_; }
    virtual void setEventType(const engine::Value& value) { eventType_ = value; }
    virtual const engine::Value& getTitle() const { return title_; }
    virtual void setTitle(const engine::Value& value) { title_ = value; }
    virtual const engine::Value& getDescription() const { return description_; }
    virtual void setDescription(const engine::Value& value) { description_ = value; }
    virtual const engine::Value& getTipTitle() const { return tipTitle_; }
    virtual void setTipTitle(const engine::Value& value) { tipTitle_ = value; }
    virtual const engine::Value& getTipDescription() const { return tipDescription_; }
    virtual void setTipDescription(const engine::Value& value) { tipDescription_ = value; }
    virtual int32_t getPriority() const { return priority_; }
    virtual void setPriority(int32_t value) { priority_ = value; }
    virtual const engine::Value& getIconUrl() const { return iconUrl_; }
    virtual void setIconUrl(const engine::Value& value) { iconUrl_ = value; }
    // Not filled by updateData; it holds what setIconFileName was given.
    virtual const engine::Value& getIconFileName() const { return iconFileName_; }
    virtual void setIconFileName(const engine::Value& value) { iconFileName_ = value; }
    virtual const std::tm& getStartDate() const { return startDate_; }
    virtual void setStartDate(const std::tm& value) { startDate_ = value; }
    // Means something only while getHasEndDate is true. A later "one_time" update clears the flag
    // but leaves the old dates here.
    virtual const std::tm& getEndDate() const { return endDate_; }
    virtual void setEndDate(const std::tm& value) { endDate_ = value; }
    virtual bool getHasEndDate() const { return hasEndDate_; }
    virtual void setHasEndDate(bool value) { hasEndDate_ = value; }

    // Members that are absent or of another type keep their value; a "time_range" event whose dates
    // do not both parse keeps its previous dates and end-date flag.
    void updateData(const nlohmann::json& event);

    // The fixed title for the types that have one, otherwise the stored title.
    std::string getDisplayTitle() const;
    std::string getDisplayDescription() const;
    // Depends on the event type alone.
    std::string getBtnText() const;

protected:
    ZQEvent() = default;

private:
    // Reads both dates from the nested "data" object and raises the end-date flag once both are
    // stored.
    void applyDates(const nlohmann::json& event);

    engine::Value eventType_;
    engine::Value title_;
    engine::Value description_;
    engine::Value tipTitle_{""};
    engine::Value tipDescription_{""};
    int32_t priority_ = 0;
    engine::Value iconUrl_{""};
    engine::Value iconFileName_;
    // The braces zero every field, so an event without dates never exposes uninitialised values.
    std::tm startDate_{};
    std::tm endDate_{};
    bool hasEndDate_ = false;
};
