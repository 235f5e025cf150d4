#pragma once

#include "engine/base/Map.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A reference-counted map from text keys to objects (retained), as the message bridge builds from
// JSON objects. allKeys() lists keys in the order they were first set.
class Dictionary : public Ref {
public:
    static Dictionary* create();

    // A null object removes the key.
    void setObject(Ref* object, const std::string& key);
    // Null when absent.
    Ref* objectForKey(const std::string& key) const { return objects_.at(key); }
    // The text of a String held under the key; "" when absent or not a String.
    std::string valueForKey(const std::string& key) const;
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    const std::vector<std::string>& allKeys() const { return keys_; }
    std::size_t count() const { return objects_.size(); }

private:
    Dictionary() = default;
    Map<std::string, Ref*> objects_;
    std::vector<std::string> keys_;
};

}  // namespace engine
