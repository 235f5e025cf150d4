#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
class Ref;
}  // namespace engine

// A bridge handler: a method called on its target with (the target as sender, the converted
// parameters or null).
using NDKSelector = void (engine::Ref::*)(engine::Node*, void*);

// One registered handler of the message bridge; a plain value copied into and out of the registry.
class NDKCallbackNode {
public:
    NDKCallbackNode(const char* group, const char* name, NDKSelector selector, engine::Node* target);

    std::string getName() const { return name_; }
    std::string getGroup() const { return group_; }
    NDKSelector getSelector() const { return selector_; }
    engine::Node* getTarget() const { return target_; }
    // Whether this entry answers the message name (byte for byte), without copying its name.
    bool answers(std::string_view name) const { return name_ == name; }

private:
    NDKSelector selector_;
    std::string name_;
    std::string group_;
    engine::Node* target_;
};
