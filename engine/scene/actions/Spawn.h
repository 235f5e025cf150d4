#pragma once

#include "engine/scene/actions/ActionInterval.h"

#include <vector>

namespace engine {

// Runs actions at the same time; lasts as long as the longest. create(a, b, nullptr) or createWithActions.
class Spawn : public ActionInterval {
public:
    template <typename... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions... rest) {
        return createWithActions({first, static_cast<FiniteTimeAction*>(rest)...});
    }
    // Takes the actions up to the first null.
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

}  // namespace engine
