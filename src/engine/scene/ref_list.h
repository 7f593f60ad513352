#pragma once
// Lists of registered objects that a system steps: adding twice keeps one entry, and a removal empties the entry in
// place, so a removal from inside a step leaves the indices in use valid.
#include <vector>

#include "engine/scene/object.h"

namespace engine {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (auto& r : list)
        if (r.TryGet() == &item) return;
    list.emplace_back(item);
}

template <class T>
void EmptyEntryOf(std::vector<Ref<T>>& list, T& item) {
    for (auto& r : list)
        if (r.TryGet() == &item) r = nullptr;
}

}  // namespace engine
