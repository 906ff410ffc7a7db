#pragma once
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/object/object.h"

namespace fw {

/// A handle to an Object that may be destroyed while the handle lives. It reads as empty (Get() is null)
/// once the object is destroyed, so nothing ever dangles. Cheap to copy; main thread only.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : token_(object ? object->LifeToken() : nullptr), ptr_(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The object, or null if it was never set or has been destroyed.
    T* Get() const { return (token_ && token_->object) ? ptr_ : nullptr; }
    /// Asserts in debug builds that the object is alive.
    T* operator->() const {
        T* p = Get();
        assert(p && "use of a destroyed or empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        token_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    std::shared_ptr<detail::LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace fw
