#pragma once
// The look of every screen and the HUD: navy plates with white rims, round glassy buttons, pill bars and key hints,
// all painted once as distance-field shapes into sprites, then tinted per use.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/builder.h"
#include "engine/ui/image.h"

namespace Content::Kit::Theme {

// sRGB colours of the interface.
inline constexpr uint32_t Navy = 0x0f1b30;
inline constexpr uint32_t White = 0xffffff;
inline constexpr uint32_t Amber = 0xffc533;
inline constexpr uint32_t Coral = 0xff5560;  ///< health
inline constexpr uint32_t Aqua = 0x45c8ff;   ///< armour, charge
inline constexpr uint32_t Lime = 0x74e05c;   ///< stamina
inline constexpr uint32_t Muted = 0xb9c8dc;  ///< secondary text
inline constexpr uint32_t KeyPlate = 0xf1f4f8;
inline constexpr uint32_t Attack = 0xf2543d;  ///< the main action button
inline constexpr uint32_t Blue = 0x1d8fe0;
inline constexpr uint32_t Gem = 0xd47bff;

inline constexpr float PlateAlpha = 0.9f;   ///< panels; below 0.8 they drown in the street
inline constexpr float ButtonAlpha = 0.8f;  ///< navy buttons
inline constexpr float RimAlpha = 0.85f;

/// Symbols of the game's icon font.
namespace Icons {
inline constexpr char32_t Heart = 0xe87d;
inline constexpr char32_t Shield = 0xe32a;
inline constexpr char32_t Bolt = 0xe3e7;
inline constexpr char32_t Star = 0xe838;
inline constexpr char32_t Flag = 0xe153;
inline constexpr char32_t Pointer = 0xe55d;
inline constexpr char32_t Fist = 0xea2c;
inline constexpr char32_t Jump = 0xe5d8;
inline constexpr char32_t Aim = 0xe1b3;
inline constexpr char32_t Fly = 0xeacf;
inline constexpr char32_t Sprint = 0xe566;
inline constexpr char32_t Car = 0xe531;
inline constexpr char32_t Home = 0xe88a;
inline constexpr char32_t Shop = 0xe8d1;
inline constexpr char32_t Pause = 0xe034;
inline constexpr char32_t Close = 0xe5cd;
inline constexpr char32_t Settings = 0xe8b8;
inline constexpr char32_t Lock = 0xe897;
inline constexpr char32_t Check = 0xe5ca;
inline constexpr char32_t Back = 0xe5c4;
}  // namespace Icons

// The shared sprites, painted on first use. White parts are tinted by the image's colour.
std::shared_ptr<engine::ui::Sprite> PlateSprite();  ///< navy rounded plate with a faint white rim, nine-sliced
std::shared_ptr<engine::ui::Sprite> DiscSprite();   ///< a white disc with a soft drop shadow (tint it)
std::shared_ptr<engine::ui::Sprite> GlossSprite();  ///< a button's sheen and white rim, laid over the disc
std::shared_ptr<engine::ui::Sprite> RingSprite();   ///< a thick white ring, for radial charge fills
std::shared_ptr<engine::ui::Sprite> PillSprite();   ///< a white pill, nine-sliced: bar tracks and fills
std::shared_ptr<engine::ui::Sprite> KeySprite();    ///< the light plate of a key hint, nine-sliced
std::shared_ptr<engine::ui::Sprite> CardSprite();   ///< a white rounded card with a shaded lower lip, nine-sliced
std::shared_ptr<engine::ui::Sprite> GemSprite();    ///< the premium currency's cut stone
std::shared_ptr<engine::ui::Sprite> CoinSprite();   ///< the money coin

engine::Vec4 Color(uint32_t hex, float alpha = 1);

/// A navy plate placed like any child.
engine::ui::Ui Plate(const engine::ui::Ui& parent, std::string name);
/// The small light label under a control that shows its key ("SPACE").
engine::ui::Ui KeyHint(const engine::ui::Ui& parent, const std::string& key);
/// A round button of the given diameter: disc in its tint, sheen and rim, a white icon and its key hint.
/// Children: "Disc", "Gloss", "Icon", "Key", and "Charge" (a radial fill, full by default).
engine::ui::Ui RoundButton(const engine::ui::Ui& parent, std::string name, char32_t icon, float diameter,
                           uint32_t tint = Navy, const std::string& key = "", std::function<void()> onClick = {});
/// A menu button: a rounded card in its tint with a bold white label (child "Label").
engine::ui::Ui MenuButton(const engine::ui::Ui& parent, std::string name, std::string label, uint32_t tint = Blue,
                          std::function<void()> onClick = {});
/// A stat bar: icon, a faint track and a filled pill in the tint (child "Fill", an Image of type Filled).
engine::ui::Ui StatBar(const engine::ui::Ui& parent, std::string name, char32_t icon, uint32_t tint, float width,
                       float thickness);

}  // namespace Content::Kit::Theme
