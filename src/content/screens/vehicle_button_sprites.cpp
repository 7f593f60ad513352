/*
 * Paints the round buttons for getting into vehicles, in code and without image files. Button lays
 * down a rimmed navy disc, lets one of the drawing functions put a white picture on it and turns
 * the pixels into a sprite. The drawing functions work in absolute pixels with rows running
 * downward, and later shapes cover earlier ones, so the order of calls within them matters.
 * GetInButtonSprites paints the full set on first use and then returns the same one.
 */
#include "content/screens/vehicle_button_sprites.h"

#include <algorithm>
#include <functional>

#include "content/kit/image.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Content::Screens {

namespace {
// The pictures below use fixed coordinates for a 128-pixel square. Changing this would resize the
// disc but not the drawings on it.
constexpr int kSize = 128;  ///< pixels, as the other control discs
constexpr float kRimWidth = 7;
const engine::Vec4 kNavy{0.059f, 0.106f, 0.188f, 0.85f};
const engine::Vec4 kWhite{1, 1, 1, 1};
const engine::Vec4 kRim{1, 1, 1, 0.95f};

/// Distance from p to the segment a-b, less half its width: a stroke.
float Stroke(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, float width) {
    const engine::Vec2 ab = b - a;
    // The share of the way from a to b nearest to p, clamped so that the stroke ends in round
    // caps. The points must differ, or this divides by zero. For a = (30, 92), b = (46, 92), width
    // 4 and p = (38, 95), t is 0.5 and the result 3 - 2 = 1: one pixel outside.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - width / 2;
}

/// A wheel: a white ring round a navy hub.
void Wheel(Kit::Image& img, float x, float y, float r) {
    img.FillEllipse(x, y, r, r, kWhite);
    img.FillEllipse(x, y, r * 0.45f, r * 0.45f, kNavy);
}

/// Several strokes in one pass, so their joins stay smooth. Points are in the picture's pixels, rows down.
void Strokes(Kit::Image& img, std::vector<std::pair<engine::Vec2, engine::Vec2>> lines, float width) {
    const engine::Vec2 centre{kSize / 2.0f};
    img.FillDistance(centre, engine::Vec2{kSize / 2.0f}, kWhite, 1, [&](engine::Vec2 p) {
        // The smallest distance wins, which merges the strokes into one shape. The large start
        // value means an empty list paints nothing. The shape function gets points relative to the
        // centre, so the centre is added back to match the lines' coordinates.
        float d = 1e9f;
        for (const auto& [a, b] : lines) d = std::min(d, Stroke(p + centre, a, b, width));
        return d;
    });
}

std::shared_ptr<engine::ui::Sprite> Button(const char* name, const std::function<void(Kit::Image&)>& draw) {
    Kit::Image img(kSize, kSize, engine::Vec4{1, 1, 1, 0});
    // The centre is 64 and the radius 62, which leaves two pixels for the soft edge. The navy disc
    // has radius 55, so 7 pixels of rim remain visible.
    const float c = kSize / 2.0f, r = kSize / 2.0f - 2;
    img.FillEllipse(c, c, r, r, kRim);
    img.FillEllipse(c, c, r - kRimWidth, r - kRimWidth, kNavy);
    draw(img);
    auto texture = engine::Texture::FromPixels(name, kSize, kSize, img.Pixels());
    return engine::ui::Sprite::Whole(texture, {kSize, kSize});
}

void Car(Kit::Image& img) {
    img.FillRoundRect(46, 48, 82, 66, 7, kWhite);  // the cabin
    img.FillRoundRect(32, 62, 96, 80, 7, kWhite);
    img.FillRoundRect(52, 53, 62, 62, 2, kNavy);  // two windows
    img.FillRoundRect(66, 53, 76, 62, 2, kNavy);
    // The wheels come last so that their rings and hubs stay whole where they overlap the body.
    Wheel(img, 48, 82, 9);
    Wheel(img, 80, 82, 9);
}

void Motorbike(Kit::Image& img) {
    Wheel(img, 40, 80, 12);
    Wheel(img, 88, 80, 12);
    // The frame starts and ends at the wheel centres (40, 80) and (88, 80); move a wheel and its
    // stroke has to move as well.
    Strokes(img, {{{40, 80}, {58, 64}}, {{58, 64}, {80, 64}}, {{80, 64}, {88, 80}}, {{78, 64}, {84, 48}}}, 6);
    img.FillRoundRect(50, 56, 70, 63, 3, kWhite);  // the seat
}

void Bicycle(Kit::Image& img) {
    for (float x : {40.0f, 88.0f}) {
        // Drawn without Wheel to get a thin tyre: radii 14 and 10 leave a ring of 4, the same as
        // the frame's strokes. Wheel would leave about 7.7.
        img.FillEllipse(x, 78, 14, 14, kWhite);
        img.FillEllipse(x, 78, 10, 10, kNavy);
    }
    Strokes(img,
            {{{40, 78}, {58, 60}},
             {{58, 60}, {80, 60}},
             {{80, 60}, {88, 78}},
             {{58, 60}, {64, 78}},
             {{64, 78}, {80, 60}},
             {{80, 60}, {78, 50}},
             {{54, 54}, {62, 54}}},
            4);
}

void Tank(Kit::Image& img) {
    img.FillRoundRect(30, 72, 98, 90, 9, kWhite);  // the tracks
    // Four navy rollers, 14 pixels apart, painted onto the tracks.
    for (float x : {42.0f, 56.0f, 70.0f, 84.0f}) img.FillEllipse(x, 81, 4, 4, kNavy);
    img.FillRoundRect(36, 60, 92, 72, 4, kWhite);
    img.FillEllipse(60, 56, 15, 10, kWhite);  // the turret
    img.FillRoundRect(70, 51, 104, 57, 2, kWhite);
}

void Copter(Kit::Image& img) {
    img.FillEllipse(56, 66, 20, 14, kWhite);
    img.FillEllipse(50, 63, 8, 6, kNavy);  // the canopy
    // The tail boom starts inside the body, which reaches column 76, so the two join without a
    // gap.
    img.FillRoundRect(70, 61, 102, 67, 3, kWhite);
    img.FillRoundRect(98, 54, 104, 68, 2, kWhite);
    img.FillRoundRect(28, 42, 86, 47, 2, kWhite);  // the rotor
    img.FillRoundRect(54, 44, 59, 54, 1, kWhite);
    Strokes(img, {{{40, 88}, {72, 88}}, {{48, 80}, {48, 88}}, {{64, 80}, {64, 88}}}, 4);
}

void Mech(Kit::Image& img) {
    img.FillRoundRect(56, 28, 72, 40, 3, kWhite);  // the head
    img.FillRoundRect(46, 40, 82, 68, 5, kWhite);
    img.FillRoundRect(34, 42, 44, 70, 4, kWhite);  // the arms
    img.FillRoundRect(84, 42, 94, 70, 4, kWhite);
    img.FillRoundRect(48, 70, 60, 96, 4, kWhite);  // the legs
    img.FillRoundRect(68, 70, 80, 96, 4, kWhite);
    img.FillRoundRect(59, 32, 69, 36, 1, kNavy);  // the visor
}

void Boat(Kit::Image& img) {
    const engine::Vec2 centre{kSize / 2.0f};
    // The hull: a band whose underside slopes up to the bow.
    img.FillDistance(centre, engine::Vec2{kSize / 2.0f}, kWhite, 1, [&](engine::Vec2 p) {
        const engine::Vec2 q = p + centre;
        // Up to column 72 the underside is at row 84, then it rises 0.6 rows per column. It meets
        // the deck at row 68 near column 98.7, so the bow closes to a point just before the limit
        // at 100.
        const float top = 68 - q.y, bottom = q.y - (84 - std::max(0.0f, q.x - 72) * 0.6f);
        // Each term is negative on the inner side of one edge, so the maximum is negative only
        // where all four hold.
        return std::max({top, bottom, 30 - q.x, q.x - 100});
    });
    img.FillRoundRect(44, 52, 70, 68, 3, kWhite);  // the cabin
    img.FillRoundRect(50, 56, 64, 63, 2, kNavy);
    Strokes(img, {{{30, 92}, {46, 92}}, {{58, 92}, {74, 92}}, {{86, 92}, {100, 92}}}, 4);  // the water
}
}  // namespace

const Game::SpritesForGetInButton& GetInButtonSprites() {
    // Initialised once, and the sprites are kept until the program ends. Designated initialisers
    // must follow the order in which the struct declares its fields.
    static const Game::SpritesForGetInButton sprites{
        .Car = Button("GetInCar", Car),
        .Motorbike = Button("GetInMotorbike", Motorbike),
        .Bicycle = Button("GetInBicycle", Bicycle),
        .Tank = Button("GetInTank", Tank),
        .Copter = Button("GetInCopter", Copter),
        .Mech = Button("GetInMech", Mech),
        .Boat = Button("GetInBoat", Boat),
    };
    return sprites;
}

}  // namespace Content::Screens
