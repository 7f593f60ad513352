#pragma once
// 32 named layers and the masks built from them; the game names its layers at start-up.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kUILayer = 5;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : m_bits(bits) {}
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    static constexpr LayerMask Of(int layer) { return LayerMask(1u << layer); }
    /// Mask of the named layers; unknown names are ignored.
    template <class... Names>
    static LayerMask Named(Names... names) {
        uint32_t bits = 0;
        ((bits |= BitOf(names)), ...);
        return LayerMask(bits);
    }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (m_bits >> layer) & 1u; }
    constexpr uint32_t Bits() const { return m_bits; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(m_bits | o.m_bits); }
    constexpr LayerMask operator~() const { return LayerMask(~m_bits); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(m_bits & o.m_bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static uint32_t BitOf(std::string_view name);
    uint32_t m_bits = 0;
};

namespace Layers {
void Define(int index, std::string name);
/// -1 when no layer has that name.
int Index(std::string_view name);
const std::string& Name(int index);
void ResetNames();
}  // namespace Layers

}  // namespace engine
