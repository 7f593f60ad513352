/*
 * Turns one table of stats into two lookups: a list of pictures with shown names, and a
 * description for a given stat. Both are built on their first call and kept for the rest of the
 * run. The pictures are cut from the icon font's shared atlas into textures of their own, so the
 * font has to be available by that first call; a symbol that fails then stays without a picture.
 */
#include "content/catalogue/stat_icons.h"

#include <cmath>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"

namespace Content::Catalogue {

using Game::StatsList;

namespace {

/// A symbol of the icon font as a white picture on a clear square, to be tinted where it is shown.
std::shared_ptr<engine::ui::Sprite> SymbolSprite(char32_t symbol) {
    constexpr int kPixels = 96;  ///< the symbol's size in the picture
    auto font = engine::ui::Font::Get(engine::ui::FontStyle::Icons);
    // A missing font or symbol gives a null sprite; the stat's line keeps its name and text.
    if (!font) return nullptr;
    const engine::ui::Glyph& g = font->GetGlyph(symbol, kPixels);
    if (!g.found) return nullptr;
    // Copied out at once: a full atlas starts again and drops its glyphs.
    const std::vector<uint8_t>& atlas = engine::ui::Font::AtlasPixels();
    const int size = engine::ui::Font::AtlasSize();
    const int x0 = static_cast<int>(std::lround(g.uvMin.x * size));
    // Texture v counts from the bottom and atlas rows from the top, so the glyph's first row comes
    // from uvMax.y: with a 1024 px atlas and a v of 0.75 it is row 256.
    const int top = static_cast<int>(std::lround((1.0f - g.uvMax.y) * size));
    const int w = static_cast<int>(g.size.x), h = static_cast<int>(g.size.y);
    // The longer edge makes the square; the 1 keeps an empty glyph from asking for a texture
    // without pixels.
    const int side = std::max({w, h, 1});
    std::vector<uint8_t> rgba(static_cast<size_t>(side * side) * 4, 0);
    // Centres the glyph: 60 by 90 px gives a side of 90, 15 clear columns on the left and no rows
    // above.
    const int left = (side - w) / 2, down = (side - h) / 2;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const uint8_t* from = &atlas[(static_cast<size_t>(top + row) * size + x0 + col) * 4];
            uint8_t* to = &rgba[(static_cast<size_t>(down + row) * side + left + col) * 4];
            // Just the atlas's alpha is taken over. Colour is plain white, so a tint shows
            // unchanged.
            to[0] = to[1] = to[2] = 255;
            to[3] = from[3];
        }
    auto texture = engine::Texture::FromPixels("stat symbol", side, side, std::move(rgba),
                                               {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, 0});
    return engine::ui::Sprite::Whole(texture, {float(side), float(side)});
}

struct StatLine {
    // The key of both lookups; it appears on one line of the table.
    StatsList stat;
    // Code point in the icon font. Several stats may share one; each line still gets its own
    // picture, so 0xe566 is drawn three times.
    char32_t symbol;
    const char* name;
    const char* description;
};

// The single source for names, symbols and descriptions. A new stat needs one line here and
// nothing else in the lookups.
const std::vector<StatLine>& Lines() {
    static const std::vector<StatLine> lines{
        {StatsList::Health, 0xe87d, "Health", "More hits before you go down."},
        {StatsList::HealthRegeneration, 0xe548, "Health regeneration", "Wounds close faster between fights."},
        {StatsList::Stamina, 0xe566, "Stamina", "Run, rope and swing for longer."},
        {StatsList::StaminaRegeneration, 0xe1a3, "Stamina regeneration", "Get your breath back sooner."},
        {StatsList::MeleeWeaponDamage, 0xe925, "Melee damage", "Fists and blades hit harder."},
        {StatsList::MeleeWeaponAttackSpeed, 0xe425, "Melee speed", "Swing and punch faster."},
        {StatsList::ScatterBullets, 0xe1b3, "Accuracy", "Your shots spread less."},
        {StatsList::SuperFlySpeedMult, 0xe539, "Flight speed", "Cross the city faster in the air."},
        {StatsList::SuperFlySprintStaminaCost, 0xe566, "Flight sprint cost", "A flying sprint costs less stamina."},
        {StatsList::DrivingMaxSpeed, 0xe425, "Top speed", "Every vehicle you drive goes faster."},
        {StatsList::CarAcceleration, 0xe8e5, "Acceleration", "Pull away quicker from a standstill."},
        {StatsList::CarHealth, 0xe869, "Car armour", "Your vehicles take more punishment."},
        {StatsList::BulletsDefence, 0xe32a, "Bullet defence", "Bullets hurt you less."},
        {StatsList::EnergyDefence, 0xe3e7, "Energy defence", "Energy blasts hurt you less."},
        {StatsList::ExplosionsDefence, 0xe80e, "Blast defence", "Explosions hurt you less."},
        {StatsList::SpecialWeaponDamage, 0xe3e7, "Power damage", "Your powers hit harder."},
        {StatsList::SpecialWeaponStaminaCost, 0xe566, "Power cost", "Your powers cost less stamina."},
        {StatsList::ExplosionDamageMult, 0xe80e, "Blast damage", "Your explosions hurt more."},
        {StatsList::ExplosionForceMult, 0xe8e5, "Blast force", "Your explosions throw things farther."},
        {StatsList::HealthPickupChance, 0xe548, "Health drops", "Beaten foes drop health more often."},
        {StatsList::BodyArmorPickupChance, 0xe32a, "Armour drops", "Beaten foes drop armour more often."},
    };
    return lines;
}

}  // namespace

const Game::StatIconList& StatIcons() {
    static const Game::StatIconList list = [] {
        Game::StatIconList made;
        for (const StatLine& l : Lines()) made.m_Details.push_back({SymbolSprite(l.symbol), l.stat, l.name});
        return made;
    }();
    return list;
}

const Game::AdditionalFeature& StatDescription(StatsList stat) {
    // Asks StatIcons for the pictures, so the first description also builds the icon list.
    static const std::vector<Game::AdditionalFeature> descriptions = [] {
        std::vector<Game::AdditionalFeature> made;
        for (const StatLine& l : Lines()) made.push_back({StatIcons().GetDefinition(l.stat).Icon(), l.description});
        return made;
    }();
    // Static, so the reference returned for an unknown stat stays valid.
    static const Game::AdditionalFeature none;
    const auto& lines = Lines();
    // Descriptions were made by walking the same table in order, so the index of the matching line
    // is also the index of its description.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].stat == stat) return descriptions[i];
    return none;
}

}  // namespace Content::Catalogue
