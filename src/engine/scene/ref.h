#pragma once

#include <concepts>
#include <memory>
#include <unordered_map>

namespace tovrel {

class Tracked;

namespace detail {

/// What references share with their target. It outlives the target and is emptied when that goes.
struct Anchor {
    Tracked* target = nullptr;
};
using AnchorPtr = std::shared_ptr<Anchor>;

/// While one lives, copying a reference to a listed original yields a reference to that original's copy.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    void List(const Tracked& original);
    static const AnchorPtr& Redirect(const AnchorPtr& anchor);

private:
    std::unordered_map<const Anchor*, AnchorPtr> copies_;
    CloneScope* outer_;
};

[[noreturn]] void ThrowMissingReference();

}  // namespace detail

/// The base of everything that a Ref can point to.
class Tracked {
public:
    virtual ~Tracked() { ReleaseReferences(); }
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    Tracked(const Tracked& original);

    /// Makes every reference to this read as none.
    void ReleaseReferences() { anchor_->target = nullptr; }

private:
    template <class>
    friend class Ref;
    friend class detail::CloneScope;

    detail::AnchorPtr anchor_;
};

/// A weak reference, which reads as none once its target is destroyed. Following an empty one throws.
///
/// When a subtree is cloned, the references that its components hold to things inside it (in fields, standard
/// containers and scene bindings alike) point to the copies.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : anchor_(static_cast<const Tracked&>(target).anchor_) {}
    Ref(T* target) : anchor_(target ? static_cast<const Tracked*>(target)->anchor_ : nullptr) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    Ref(const Ref& other) : anchor_(detail::CloneScope::Redirect(other.anchor_)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) { return *this = Ref(other); }
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() = default;

    T* Get() const { return anchor_ ? static_cast<T*>(anchor_->target) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowMissingReference();
        return *target;
    }

    /// An order that holds after the targets are gone, so that references can key a map.
    template <std::same_as<Ref> Same>
    bool operator<(const Same& other) const {
        return anchor_ < other.anchor_;
    }

private:
    detail::AnchorPtr anchor_;
};

}  // namespace tovrel
