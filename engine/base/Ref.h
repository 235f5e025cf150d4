#pragma once

#include <utility>

namespace engine {

// Intrusive reference count. An object starts with a count of one, owned by whoever created it;
// `create()` factories hand it to the current frame's release pool with autorelease(), and
// containers and parents retain what they hold.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned int referenceCount_ = 1;
};

// Retains on construction, releases on destruction: for callbacks that must keep their target alive.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    ~RefPtr() { if (object_) object_->release(); }
    RefPtr& operator=(RefPtr other) noexcept { std::swap(object_, other.object_); return *this; }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset(T* object = nullptr) { RefPtr(object).swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

private:
    T* object_ = nullptr;
};

}  // namespace engine
