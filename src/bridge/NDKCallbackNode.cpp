/*
 * Builds one handler entry, reading a null group or name as empty.
 */
#include "bridge/NDKCallbackNode.h"

NDKCallbackNode::NDKCallbackNode(const char* group, const char* name, NDKSelector selector, engine::Node* target)
    : selector_(selector), name_(name ? name : ""), group_(group ? group : ""), target_(target) {}
