#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"

#include <functional>

class ZQBtn;
class ZQNotification;

// The base of the notification rows: the row retains the notification it shows.
class ZQNotificationCell : public engine::TableViewCell {
public:
    virtual ZQNotification* getNotification() const { return notification_.get(); }
    // Retained until replaced or the cell goes; the same notification again changes nothing.
    virtual void setNotification(ZQNotification* notification);

protected:
    // A request button of the row: it enters its loading state on a tap, the answer's callback ends it.
    ZQBtn* addRequestButton(ZQBtn* button, std::function<bool()> pressed);
    // The two answer buttons leave any loading state a previous notification left on them.
    static void endLoading(ZQBtn* first, ZQBtn* second);

private:
    engine::RefPtr<ZQNotification> notification_;
};
