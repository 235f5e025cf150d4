#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"

class YWLabel;
class ZQMessage;

// One line of a room chat: the sender's name in the name colour, then the text in white, wrapped at
// the row's width. The row retains the message it shows and grows to the height of its lines.
class ZQMessageCell : public engine::TableViewCell {
public:
    static ZQMessageCell* create(const engine::Size& size);

    virtual ZQMessage* getMessage() const { return message_.get(); }
    // Retained until replaced or the cell goes; the same message again changes nothing.
    virtual void setMessage(ZQMessage* message);

    // Skipped for the message already shown.
    void updateView(ZQMessage* message);

    YWLabel* getLabel() const { return label_; }

private:
    bool initWithSize(const engine::Size& size);

    engine::RefPtr<ZQMessage> message_;
    YWLabel* label_ = nullptr;
};
