/*
 * Keeps one process-wide table of 32 layer names, and masks turn names into bits through Index.
 * ResetNames empties every slot before setting the built-in names, so other names have to be
 * defined after it.
 */
#include "engine/scene/layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names;
    return names;
}
}  // namespace

uint32_t LayerMask::BitOf(std::string_view name) {
    int i = Layers::Index(name);
    // "UI" at index 5 gives 32; an unknown name adds no bit.
    return i < 0 ? 0u : (1u << i);
}

namespace Layers {
void Define(int index, std::string name) {
    if (index >= 0 && index < kLayerCount) Names()[index] = std::move(name);
}
int Index(std::string_view name) {
    // Undefined slots hold empty names, which an empty query would match.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}
const std::string& Name(int index) {
    static const std::string empty;
    return index >= 0 && index < kLayerCount ? Names()[index] : empty;
}
void ResetNames() {
    for (auto& n : Names()) n.clear();
    Define(kDefaultLayer, "Default");
    Define(1, "TransparentFX");
    Define(kIgnoreRaycastLayer, "Ignore Raycast");
    Define(4, "Water");
    Define(kUILayer, "UI");
}
}  // namespace Layers

}  // namespace engine
