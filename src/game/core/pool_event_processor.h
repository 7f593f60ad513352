#pragma once
// One-shot callbacks that owners register to drop their references just before a pooled copy goes back.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace Game::GlobalComponent {

class PoolEventProcessor {
public:
    using PoolEvent = std::function<void(engine::SceneObject&)>;

    /// Appends unless the same owner and member are already listed for the copy.
    template <class C>
    void AddBeforeReturnToPoolEvent(const engine::SceneObject& copy, C& owner,
                                    void (C::*member)(engine::SceneObject&)) {
        Key key{};
        static_assert(sizeof(member) <= sizeof(Key));
        std::memcpy(key.data(), &member, sizeof(member));
        C* self = &owner;
        Add(copy, {&owner, key, AnchorOf(owner), [self, member](engine::SceneObject& o) { (self->*member)(o); }});
    }
    /// A callback without identity: never merged with another.
    void AddBeforeReturnToPoolEvent(const engine::SceneObject& copy, const engine::Object& owner, PoolEvent fn);
    /// Runs the copy's callbacks, last added first, then empties its list; a failing one is logged.
    void InvokeBeforeReturnToPoolEvents(engine::SceneObject& copy);
    void Forget(const engine::SceneObject& copy) { m_events.erase(&copy); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* owner;
        Key key;
        std::shared_ptr<engine::detail::Anchor> anchor;  ///< null: lives as long as the pool
        PoolEvent fn;
    };
    template <class C>
    static std::shared_ptr<engine::detail::Anchor> AnchorOf(C& owner) {
        if constexpr (std::is_base_of_v<engine::Object, C>)
            return static_cast<engine::Object&>(owner).Anchor();
        else if (auto* o = dynamic_cast<engine::Object*>(&owner))
            return o->Anchor();
        else
            return nullptr;
    }
    void Add(const engine::SceneObject& copy, Entry entry);

    std::unordered_map<const engine::SceneObject*, std::vector<Entry>> m_events;
};

}  // namespace Game::GlobalComponent
