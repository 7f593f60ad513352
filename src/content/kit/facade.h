#pragma once
// Facade textures hold weights, not colours: red = wall, green = trim, blue = glass, alpha = accent. The mesh brings
// the four colours, so one set of layers dresses every street. What the weights leave short of 1 is shade (reveals).
// A layer is one bay wide and one storey high; walls map whole bays to it.
#include <array>

#include "content/kit/image.h"

namespace Content::Kit {

inline constexpr int kFacadeSize = 512;       ///< texels a layer side
inline constexpr float kBayWidth = 3.2f;      ///< m
inline constexpr float kStoreyHeight = 3.3f;  ///< m
inline constexpr float kShopHeight = 4.4f;    ///< m: the ground floor of shopping streets

namespace FacadeWeight {
inline const engine::Vec4 Wall{1, 0, 0, 0};
inline const engine::Vec4 Trim{0, 1, 0, 0};
inline const engine::Vec4 Glass{0, 0, 1, 0};
inline const engine::Vec4 Accent{0, 0, 0, 1};
}  // namespace FacadeWeight

/// How one style draws its windows; shares are of the bay width or the storey height, measured from the top left.
struct FacadeStyle {
    float WindowWidth = 0.42f;   ///< of the bay
    float WindowTop = 0.22f;     ///< of the storey, from its top
    float WindowBottom = 0.72f;  ///< of the storey, from its top
    bool Arched = false;         ///< round head
    int Panes = 2;               ///< glazing bars across
    float Sill = 0.035f;         ///< of the storey: trim under the window
    float Lintel = 0;            ///< of the storey: trim over the window
    float Reveal = 0.025f;       ///< of the bay: shaded inner edge
    float Blind = 0.18f;         ///< of the glass drawn down in accent (0 for none)
    bool Shutters = false;       ///< accent panels beside the window
    float Pilaster = 0;          ///< of the bay: trim at both bay edges
    float Band = 0.04f;          ///< of the storey: trim band at the floor line
};

/// The city's seven styles.
enum class FacadeKind { Stucco, Townhouse, Brick, Shuttered, Tower, Warehouse, Villa, Count };
const FacadeStyle& StyleOf(FacadeKind kind);

/// One upper-storey bay.
Image PaintStoreyBay(const FacadeStyle& style);
/// Shop fronts, six to a layer in 2 columns of 3, each one whole shop of the ground floor: the painted frame in wall,
/// a cream sign board with the shop's name, a lit display window with shelves of goods and a glazed door (left or
/// right). The window's inside is accent, meant as lamplight, with glass over it: dark shop glass makes a street look
/// closed.
inline constexpr int kShopVariants = 6;
Image PaintShopFronts();

}  // namespace Content::Kit
