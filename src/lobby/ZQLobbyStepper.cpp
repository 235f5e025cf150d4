/*
 * Keeps a list of values and an index into it; the buttons and setValue move the index, and
 * updateLabel then redraws the text. The index stays within the list, and an empty list reads as 0
 * with a blank label.
 */
#include "lobby/ZQLobbyStepper.h"

#include "engine/ui/CreateWith.h"
#include "kit/YWLabel.h"
#include "lobby/ZQLobbyForms.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include <algorithm>

ZQLobbyStepper* ZQLobbyStepper::create(const std::vector<int32_t>& values, Formatter formatter) {
    return engine::createWith<ZQLobbyStepper>(
        [&](ZQLobbyStepper* stepper) { return stepper->initWithValues(values, std::move(formatter)); });
}

bool ZQLobbyStepper::initWithValues(const std::vector<int32_t>& values, Formatter formatter) {
    // The formatter is required because updateLabel calls it without a check.
    if (!YWNode::init() || !formatter) return false;
    values_ = values;
    formatter_ = std::move(formatter);
    setContentSize(engine::Size(ZQViewUtils::sizeForXSize(420), ZQViewUtils::sizeForYSize(60)));
    const engine::Size buttonSize(60, 60);
    minusBtn_ = ZQLobbyForms::createButton("-", ZQLobbyForms::kSecondButtonFile, buttonSize, [this] { step(-1); });
    plusBtn_ = ZQLobbyForms::createButton("+", ZQLobbyForms::kSecondButtonFile, buttonSize, [this] { step(1); });
    valueLabel_ = ZQLobbyForms::createLabel("", 28);
    if (!minusBtn_ || !plusBtn_ || !valueLabel_) return false;
    addChild(minusBtn_);
    addChild(plusBtn_);
    addChild(valueLabel_);
    ZQUtils::setPaddingRight(this, plusBtn_, 0);
    updateLabel();
    return true;
}

int32_t ZQLobbyStepper::getValue() const {
    return values_.empty() ? 0 : values_[index_];
}

void ZQLobbyStepper::setValue(int32_t value) {
    // With duplicates in the list the first match is chosen; an unknown value leaves the choice as
    // it was.
    auto found = std::find(values_.begin(), values_.end(), value);
    if (found == values_.end()) return;
    index_ = static_cast<size_t>(found - values_.begin());
    updateLabel();
}

void ZQLobbyStepper::step(int delta) {
    // An empty list would give the clamp below an upper bound of -1, under its lower bound.
    if (values_.empty()) return;
    // Signed arithmetic lets a step down from index 0 give -1, which is clamped back to 0 instead
    // of wrapping round. With three values, a step up from index 2 gives 3 and is clamped to 2.
    const long next = static_cast<long>(index_) + delta;
    index_ = static_cast<size_t>(std::clamp<long>(next, 0, static_cast<long>(values_.size()) - 1));
    updateLabel();
}

void ZQLobbyStepper::updateLabel() {
    valueLabel_->setString(values_.empty() ? std::string() : formatter_(getValue()));
    // The label is resized before centring, as its width changes with the text.
    valueLabel_->sizeToFit();
    ZQUtils::setHCenter(this, valueLabel_);
    ZQUtils::setVCenter(this, valueLabel_);
}
