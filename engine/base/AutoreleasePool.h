#pragma once

#include <vector>

namespace engine {

class Ref;

// The per-frame release pool: objects handed to it by autorelease() are released once when the
// director drains it at the end of the frame (or when a test calls clear()).
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every pooled object; objects autoreleased while draining go into the next round.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
};

}  // namespace engine
