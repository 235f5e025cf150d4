#pragma once

#include "engine/scene/actions/ActionInterval.h"

#include <vector>

namespace engine {

// Runs actions one after another. create(a, b, c, nullptr) or createWithActions({a, b, c}).
class Sequence : public ActionInterval {
public:
    template <typename... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions... rest) {
        return createWithActions({first, static_cast<FiniteTimeAction*>(rest)...});
    }
    // Takes the actions up to the first null.
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    void finishCurrent();

    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> startTimes_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
