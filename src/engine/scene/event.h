#pragma once
// Owned events: a subscription is an (owner, member) pair, dropped when the owner dies, raised over a snapshot.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

namespace detail {
/// Reports an exception thrown by a subscriber the way a callback's exception is reported.
void ReportSubscriberException(const char* what);
}  // namespace detail

template <class... Args>
class Event {
public:
    /// Subscribes a member of an engine object; a second identical subscription is ignored.
    template <class C>
    void Add(C& owner, void (C::*member)(Args...)) {
        Key key = MakeKey(member);
        if (Find(&owner, key) >= 0) return;
        C* self = &owner;
        m_subs.push_back({OwnerAnchor(owner), &owner, key, [self, member](Args... a) { (self->*member)(a...); }});
    }
    template <class C>
    void Remove(C& owner, void (C::*member)(Args...)) {
        int i = Find(&owner, MakeKey(member));
        if (i >= 0) m_subs.erase(m_subs.begin() + i);
    }
    template <class C>
    bool Contains(C& owner, void (C::*member)(Args...)) const {
        return Find(&owner, MakeKey(member)) >= 0;
    }
    /// Subscribes a function that lives as long as its owner; removed with RemoveAll(owner).
    void Add(const Object& owner, std::function<void(Args...)> fn) {
        m_subs.push_back({owner.Anchor(), &owner, Key{}, std::move(fn)});
    }
    /// Subscribes a function with no owner; it stays until Clear.
    void AddUnowned(std::function<void(Args...)> fn) { m_subs.push_back({nullptr, nullptr, Key{}, std::move(fn)}); }
    void RemoveAll(const void* owner) {
        std::erase_if(m_subs, [owner](const Sub& s) { return s.owner == owner; });
    }
    void Clear() { m_subs.clear(); }
    int Count() const {
        int n = 0;
        for (const auto& s : m_subs) n += s.Alive() ? 1 : 0;
        return n;
    }

    void Raise(Args... args) {
        std::erase_if(m_subs, [](const Sub& s) { return !s.Alive(); });
        auto snapshot = m_subs;
        for (auto& s : snapshot) {
            if (!s.Alive()) continue;
            try {
                s.fn(args...);
            } catch (const std::exception& e) {
                detail::ReportSubscriberException(e.what());
            }
        }
    }
    void operator()(Args... args) { Raise(args...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Sub {
        std::shared_ptr<detail::Anchor> anchor;  // null for unowned subscriptions
        const void* owner;
        Key key;
        std::function<void(Args...)> fn;
        bool Alive() const { return !anchor || anchor->target; }
    };
    template <class M>
    static Key MakeKey(M member) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &member, sizeof(M));
        return k;
    }
    template <class C>
    static std::shared_ptr<detail::Anchor> OwnerAnchor(C& owner) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return static_cast<Object&>(owner).Anchor();
        } else {
            auto* obj = dynamic_cast<Object*>(&owner);
            return obj ? obj->Anchor() : nullptr;
        }
    }
    int Find(const void* owner, const Key& key) const {
        for (size_t i = 0; i < m_subs.size(); ++i)
            if (m_subs[i].owner == owner && m_subs[i].key == key) return static_cast<int>(i);
        return -1;
    }

    std::vector<Sub> m_subs;
};

}  // namespace engine
