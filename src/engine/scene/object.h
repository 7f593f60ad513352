#pragma once
// Everything that can be destroyed while others still point at it, and the checked handle that points at it.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Anchor {
    Object* target = nullptr;
};
}  // namespace detail

/// Thrown when an empty or expired Ref is used; caught at the callback boundary and logged.
class DeadReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// False once Destroy was called, although the memory lives to the frame's end.
    bool IsDestroying() const { return m_destroying; }

    const std::shared_ptr<detail::Anchor>& Anchor() const { return m_anchor; }

protected:
    void MarkDestroying() { m_destroying = true; }
    /// Empties every Ref to this object; called just before the memory goes.
    void Expire() { m_anchor->target = nullptr; }
    friend class Engine;
    friend class SceneObject;

private:
    std::string m_name;
    std::shared_ptr<detail::Anchor> m_anchor;
    bool m_destroying = false;
};

/// Weak, checked handle. Reads as empty once its target is destroyed; using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_anchor(other.AnchorPtr()), m_ptr(other.TryGet()) {
        if (!m_ptr) m_anchor.reset();
    }

    explicit operator bool() const { return m_anchor && m_anchor->target; }
    bool Valid() const { return static_cast<bool>(*this); }
    T& Get() const {
        if (!*this) throw DeadReference(std::string("use of an empty Ref<") + typeid(T).name() + ">");
        return *m_ptr;
    }
    T* TryGet() const { return *this ? m_ptr : nullptr; }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

    /// Refs compare by target; all empty refs are equal.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(TryGet()) == static_cast<const void*>(o.TryGet());
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* p) const { return TryGet() == p; }

    const std::shared_ptr<detail::Anchor>& AnchorPtr() const { return m_anchor; }

    /// Casts to a subclass or interface; empty when the target is not one.
    template <class U>
    Ref<U> As() const {
        if (!*this) return {};
        return Ref<U>(dynamic_cast<U*>(m_ptr));
    }

private:
    void Reset(T* target) {
        m_ptr = target;
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            m_anchor = static_cast<const Object*>(target)->Anchor();
        } else {
            auto* obj = dynamic_cast<const Object*>(target);
            if (!obj) throw DeadReference("Ref to a type that is not an engine object");
            m_anchor = obj->Anchor();
        }
    }

    std::shared_ptr<detail::Anchor> m_anchor;
    T* m_ptr = nullptr;
};

}  // namespace engine
