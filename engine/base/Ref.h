#pragma once
// Intrusive reference counting. An object starts with one reference owned by whoever made it; a static
// create() hands that reference to the autorelease pool, which drops it after the frame, so a node lives
// while its parent (or someone who retained it) holds it.

#include <cassert>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() {
        assert(refCount_ > 0 && "retain() on a released object");
        ++refCount_;
    }
    void release() {
        assert(refCount_ > 0 && "release() on a released object");
        if (--refCount_ == 0)
            destroy();
    }
    // Queues one release for the end of the current frame.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

    // Engine objects live in ObjectPool::shared(), kinds apart (the plain heap under
    // AddressSanitizer, which then checks every use).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(p, size, align);
    }

  protected:
    Ref() = default;
    virtual ~Ref();

  private:
    template <class T> friend class Weak;
    void destroy();
    // Shared with weak handles; set to null when the object is destroyed. Handles live in a side
    // table (few objects have one), which keeps every object's header to one word and a count.
    const std::shared_ptr<Ref*>& weakHandle();

    unsigned refCount_ = 1;
    bool hasWeakHandle_ = false; // derived classes' first small members pack in after this
};

// The releases queued by autorelease(), drained by the director after each frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

  private:
    std::vector<Ref*> objects_;
};

// A handle that reads null once its object has been destroyed. Holds no reference.
template <class T> class Weak {
  public:
    Weak() = default;
    Weak(T* object) { reset(object); }
    Weak& operator=(T* object) {
        reset(object);
        return *this;
    }
    void reset(T* object = nullptr) {
        if (object)
            handle_ = static_cast<Ref*>(object)->weakHandle();
        else
            handle_.reset();
    }
    T* get() const { return handle_ && *handle_ ? static_cast<T*>(*handle_) : nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "Weak handle is empty: check it before use");
        return p;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

  private:
    std::shared_ptr<Ref*> handle_;
};

// A strong handle: retains while it holds the object.
template <class T> class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* object) : p_(object) {
        if (p_)
            p_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.p_) {}
    RefPtr(RefPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~RefPtr() {
        if (p_)
            p_->release();
    }
    void reset(T* object = nullptr) { *this = RefPtr(object); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

  private:
    T* p_ = nullptr;
};

// The two-phase construction every engine and game object uses: new, init(args...), autorelease.
template <class T, class... Args> T* create(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine
