#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger on the screen. Locations are in screen points with the origin at the bottom left.
class Touch : public Ref {
public:
    explicit Touch(int id, const Vec2& location);

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previousLocation_; }
    Vec2 getStartLocation() const { return startLocation_; }
    Vec2 getDelta() const { return location_ - previousLocation_; }

    void moveTo(const Vec2& location);

private:
    int id_;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace engine
