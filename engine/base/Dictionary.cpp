/*
 * Keeps a map of retained objects and a separate vector of its keys in step, so that keys can be
 * listed in a stable order. Every change must touch both.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/String.h"

#include <algorithm>

namespace engine {

Dictionary* Dictionary::create() {
    auto* dictionary = new Dictionary();
    dictionary->autorelease();
    return dictionary;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    // Must run before the insert. Setting a, b and then a again leaves the order a, b.
    if (!objects_.contains(key)) keys_.push_back(key);
    objects_.insert(key, object);
}

std::string Dictionary::valueForKey(const std::string& key) const {
    auto* text = dynamic_cast<const String*>(objects_.at(key));
    return text ? text->getString() : std::string();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    // Past this check the key is known to be listed, so find() below cannot return end().
    if (objects_.erase(key) == 0) return;
    keys_.erase(std::find(keys_.begin(), keys_.end(), key));
}

void Dictionary::removeAllObjects() {
    keys_.clear();
    objects_.clear();
}

}  // namespace engine
