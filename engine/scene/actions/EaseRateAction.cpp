/*
 * Stores the rate for the subclasses' curves, then leaves setup to ActionEase.
 */
#include "engine/scene/actions/EaseRateAction.h"

namespace engine {

bool EaseRateAction::initWithAction(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::initWithAction(inner);
}

}  // namespace engine
