/*
 * Checks when reference-counted objects die, using a counter that Tracked increments in its
 * destructor, so a test can see the death without touching the freed object.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

class Tracked : public engine::Ref {
public:
    explicit Tracked(int* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++*destroyed_; }

private:
    int* destroyed_;
};

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolDrains) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    object->autorelease();
    EXPECT_EQ(object->getReferenceCount(), 1u);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(object));

    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, RetainedObjectSurvivesTheDrain) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    object->autorelease();
    // Brings the count to 2, so the drain takes it to 1 and the explicit release below destroys
    // the object.
    object->retain();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, RefPtrKeepsItsObjectAlive) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    {
        engine::RefPtr<Tracked> holder(object);
        // Gives up the creation reference and leaves the holder's. The copy then makes 2, and both
        // go at the closing brace.
        object->release();
        EXPECT_EQ(destroyed, 0);
        engine::RefPtr<Tracked> copy = holder;
        EXPECT_EQ(object->getReferenceCount(), 2u);
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
