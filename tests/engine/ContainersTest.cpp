/*
 * Checks who owns what in the engine's containers by reading reference counts after each
 * operation. A new object starts at one reference, held by the test; each slot that holds it adds
 * one and gives it back on removal, replacement or destruction of the container. The tests
 * therefore release their own reference last, and the fixture then clears the autorelease pool and
 * expects no Counted object to be alive.
 */
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Map.h"
#include "engine/base/String.h"
#include "engine/base/Vector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ref;

// Counts live instances so a test sees releases that reach zero.
class Counted : public Ref {
public:
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    static int alive;
};
int Counted::alive = 0;

class ContainersTest : public ::testing::Test {
protected:
    // The pool must be cleared before the count is read, since an object it still held would look
    // like a leak.
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(Counted::alive, 0);
    }
};

TEST_F(ContainersTest, VectorRetainsWhatItHoldsAndReleasesOnRemoval) {
    auto* a = new Counted();
    auto* b = new Counted();
    {
        engine::Vector<Counted*> v;
        v.pushBack(a);
        v.pushBack(b);
        // A null is dropped, not stored, so the size stays at 2.
        v.pushBack(nullptr);
        EXPECT_EQ(v.size(), 2u);
        EXPECT_EQ(a->getReferenceCount(), 2u);

        // A copy holds references of its own: a has the test's, one from v and one from copy,
        // which makes 3. Clearing the copy leaves v untouched.
        engine::Vector<Counted*> copy = v;
        EXPECT_EQ(a->getReferenceCount(), 3u);
        copy.clear();
        EXPECT_EQ(a->getReferenceCount(), 2u);

        v.eraseObject(a);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        EXPECT_FALSE(v.contains(a));
        EXPECT_EQ(v.getIndex(a), -1);

        v.insert(0, a);
        EXPECT_EQ(v.front(), a);
        // The vector goes from a, b to b, b. That frees the slot's hold on a, and b counts 3: the
        // test's and one for each slot.
        v.replace(0, b);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        EXPECT_EQ(b->getReferenceCount(), 3u);
        v.reverse();
        // Indexes past the end are harmless here: at gives null and erase gives end, with nothing
        // removed.
        EXPECT_EQ(v.at(5), nullptr);
        EXPECT_EQ(v.erase(7), v.end());
        v.erase(0);
        EXPECT_EQ(b->getReferenceCount(), 2u);
    }
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
}

TEST_F(ContainersTest, VectorEraseObjectRemovesAllWhenAsked) {
    auto* a = new Counted();
    // The same object may sit in several slots, each with its own reference: 4 in all before the
    // erase and 1 after it.
    engine::Vector<Counted*> v{a, a, a};
    v.eraseObject(a, true);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(a->getReferenceCount(), 1u);
    a->release();
}

TEST_F(ContainersTest, MapRetainsAndReleasesReplacedObjects) {
    auto* a = new Counted();
    auto* b = new Counted();
    {
        engine::Map<std::string, Counted*> m;
        m.insert("x", a);
        // Inserting under a used key replaces the value and releases the old one, so a falls back
        // to 1.
        m.insert("x", b);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        EXPECT_EQ(b->getReferenceCount(), 2u);
        m.insert("y", b);
        EXPECT_EQ(m.keys(b).size(), 2u);
        EXPECT_EQ(m.at("missing"), nullptr);
        EXPECT_EQ(m.erase("x"), 1u);
        EXPECT_EQ(m.erase("x"), 0u);
        engine::Map<std::string, Counted*> copy(m);
        EXPECT_EQ(b->getReferenceCount(), 3u);
    }
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
}

TEST_F(ContainersTest, DictionaryKeepsKeyOrderAndTextValues) {
    auto* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::String::create("12"), "b");
    dictionary->setObject(engine::String::create("x"), "a");
    // Setting a key again changes its text but keeps its place: b was first and stays before a.
    dictionary->setObject(engine::String::create("13"), "b");
    auto* nested = engine::Array::create();
    nested->addObject(engine::String::create("1"));
    dictionary->setObject(nested, "list");

    EXPECT_EQ(dictionary->count(), 3u);
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"b", "a", "list"}));
    EXPECT_EQ(dictionary->valueForKey("b"), "13");
    // An array has no text, so it reads as an empty string, just as an unknown key does.
    EXPECT_EQ(dictionary->valueForKey("list"), "");
    EXPECT_EQ(dictionary->valueForKey("none"), "");
    EXPECT_EQ(static_cast<engine::String*>(dictionary->objectForKey("b"))->intValue(), 13);
    EXPECT_EQ(dictionary->objectForKey("list"), nested);

    // Setting null removes the key.
    dictionary->setObject(nullptr, "b");
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"a", "list"}));
    dictionary->removeObjectForKey("nothing");
    EXPECT_EQ(dictionary->count(), 2u);
}

TEST_F(ContainersTest, ArrayAndStringBasics) {
    auto* array = engine::Array::create();
    auto* first = engine::String::create("true");
    array->addObject(first);
    // Inserting at 0 pushes first to index 1, which the lookups below rely on.
    array->insertObject(engine::String::create("2.5"), 0);
    EXPECT_EQ(array->count(), 2u);
    EXPECT_EQ(array->objectAtIndex(1), first);
    EXPECT_EQ(array->objectAtIndex(2), nullptr);
    EXPECT_EQ(array->indexOfObject(first), 1);
    EXPECT_TRUE(first->boolValue());
    EXPECT_FLOAT_EQ(static_cast<engine::String*>(array->objectAtIndex(0))->floatValue(), 2.5f);
    EXPECT_TRUE(first->isEqual(engine::String::create("true")));
    EXPECT_FALSE(first->isEqual(array));
    array->removeObjectAtIndex(0);
    EXPECT_EQ(array->getLastObject(), first);
    EXPECT_STREQ(first->getCString(), "true");
}

}  // namespace
