// Object: what game objects and components share, a name and a life token.
// Ref<T>: a weak handle to an Object that reads as null once its target has been destroyed (at the deferred
// destruction point of the frame). Keep anything that can die across frames through a Ref; a raw pointer
// is only good until the end of the current frame.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

struct LifeToken {
    bool alive = true;
};

// The per-frame calls a component type overrides, found from its type when it is added; the frame loop
// calls a component only in the phases it takes part in.
namespace ComponentPhase {
constexpr unsigned char FixedUpdate = 1u << 0;
constexpr unsigned char Update = 1u << 1;
constexpr unsigned char LateUpdate = 1u << 2;
constexpr unsigned char All = FixedUpdate | Update | LateUpdate;
}  // namespace ComponentPhase

class Object {
  public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once destroyed; an Object whose destruction is only requested is still alive this frame.
    bool alive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }
    // The name log lines give this object (its game object's name); empty when it has none.
    virtual std::string LogName() const { return {}; }

  protected:
    void MarkDead() { token_->alive = false; }

  private:
    std::shared_ptr<LifeToken> token_;
};

// Logs the fatal line for a dead Ref being dereferenced, then aborts.
[[noreturn]] void DeadRefFatal();

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target)          // NOLINT: a Ref is made wherever a pointer is handed over
        : ptr_(target), token_(target ? target->token() : std::shared_ptr<LifeToken>()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    T* get() const {
        auto t = token_.lock();
        return (t && t->alive) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    // Dereferencing a handle whose target is gone is a programming error, not a null read.
    T& operator*() const {
        T* p = get();
        if (!p) DeadRefFatal();
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    template <class U>
    bool operator==(U* p) const {
        return get() == p;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> token_;
};
