#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace holdout {

/// Thrown by an unset or dead `Ref`. It ends the callback that met it, which is then logged.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a `Ref` can point to: an object or a component.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable();

private:
    friend class UntypedRef;

    /// Shared by the target and its handles, and freed by the last of them.
    struct Anchor {
        Referable* target;
        int users;
    };

    Anchor* anchor_ = nullptr;
};

/// The part of `Ref` that does not depend on the target's type.
class UntypedRef {
public:
    UntypedRef() = default;
    explicit UntypedRef(Referable* target);
    UntypedRef(const UntypedRef& other) : anchor_(other.anchor_) {
        if (anchor_ != nullptr) ++anchor_->users;
    }
    UntypedRef(UntypedRef&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
    UntypedRef& operator=(UntypedRef other) noexcept {
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~UntypedRef() {
        if (anchor_ != nullptr) release(anchor_);
    }

    Referable* target() const { return anchor_ != nullptr ? anchor_->target : nullptr; }
    [[noreturn]] void throwMissing() const;

private:
    friend class Referable;
    static void release(Referable::Anchor* anchor) noexcept;

    Referable::Anchor* anchor_ = nullptr;
};

/// A checked handle. It owns nothing, reads as false once its target is gone, and throws
/// `MissingReference` if it is used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ref_(target) {}
    Ref(T& target) : ref_(&target) {}

    template <class Derived>
    requires std::derived_from<Derived, T> Ref(const Ref<Derived>& other) : ref_(other.get()) {}

    /// Null when unset or dead. Do not keep the pointer beyond the frame.
    T* get() const { return static_cast<T*>(ref_.target()); }

    T& operator*() const {
        T* target = get();
        if (target == nullptr) ref_.throwMissing();
        return *target;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return ref_.target() != nullptr; }
    bool operator==(const Ref& other) const { return ref_.target() == other.ref_.target(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    UntypedRef ref_;
};

}  // namespace holdout
