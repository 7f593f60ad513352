#pragma once
// The one live copy of a component kind that others reach through its class, cleared when the engine resets.
#include "engine/core/engine.h"

namespace Game {

template <class T>
T*& Registered() {
    static T* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered<T>() = nullptr; });
    }
    return instance;
}

}  // namespace Game
