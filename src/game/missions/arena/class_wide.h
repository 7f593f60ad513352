#pragma once
// Class-wide state of the arena's rules: one value a type for the run, put back to its defaults when the engine
// ends so that a test can start the game again in the same process.
#include "engine/core/engine.h"
#include "engine/scene/object.h"

namespace Game::Arena {

template <class T>
T& ClassWide() {
    static T* value = [] {
        engine::Engine::RegisterStaticReset([] { *value = T{}; });
        return new T{};
    }();
    return *value;
}

/// The owner of a class-wide subscription: it never dies, so the listener stays until it is removed.
template <class Tag>
engine::Object& ClassWideOwner() {
    static engine::Object owner{"ClassWide"};
    return owner;
}

}  // namespace Game::Arena
