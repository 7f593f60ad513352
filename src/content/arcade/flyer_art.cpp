/*
 * Paints the flyer's pictures on Painter canvases and renders its sounds from synth voices. Each
 * picture has its own pixel grid, y up, and later shapes cover earlier ones, so the order of calls
 * is the drawing order. FlyerPictures paints everything once and keeps it in one shared FlyerArt;
 * the three sound functions keep nothing and render a new clip on each call.
 */
#include "content/arcade/flyer_art.h"

#include <cmath>

#include "content/arcade/painter.h"
#include "content/kit/palette.h"
#include "content/kit/sound/synth.h"

namespace Content::Arcade {
namespace {
using engine::Vec2;
namespace Pal = Kit::Palette;

constexpr uint32_t kDaySky = 0x9fd8f0;
constexpr uint32_t kDuskSky = 0xf3b48c;
constexpr uint32_t kDuskHigh = 0x7d6fb0;
constexpr uint32_t kStackBrick = 0xb85a3c;
constexpr uint32_t kStackMortar = 0x9a4630;

/// A round little courier bird: teal body, amber wing and beak, a satchel strap.
engine::Sprite Bird(float size) {
    // The body's radius of 20 in 52 pixels is what the scene's collider follows: on a bird 0.06
    // high it comes to 0.023, against a collider radius of 0.021.
    Painter p(64, 52);
    p.Triangle(Pal::HeroGraphite, {4, 30}, {16, 22}, {16, 36});  // tail
    p.Circle(Pal::HeroTeal, {32, 26}, 20);
    p.Circle(Pal::StuccoMint, {34, 20}, 11);                   // belly
    p.Stroke(Pal::HeroGraphite, {20, 40}, {42, 10}, 2.2f);     // satchel strap
    p.Triangle(Pal::HeroAmber, {50, 30}, {50, 20}, {63, 25});  // beak
    p.Circle(Pal::White, {42, 34}, 6.5f);                      // eye
    p.Circle(Pal::Black, {44, 34}, 3.2f);
    p.Triangle(Pal::HeroCape, {14, 28}, {34, 28}, {18, 44});  // raised wing
    p.Box(Pal::HeroAmberGlow, {16, 28}, {32, 31}, 1.5f);
    return p.ToSprite("FlyerBird", size, Vec2{0.5f, 0.5f});
}

/// A brick chimney, cap at the top; the lower stack of a pair is the same picture turned over.
engine::Sprite Stack(Vec2 size) {
    constexpr int kW = 40, kH = 320;
    Painter p(kW, kH);
    p.Box(kStackBrick, {4, 0}, {36, kH - 18.0f});
    // Rows 0 to 30 each get a mortar line and one upright joint, staggered between x 24 and 14.
    // The last joint runs up to 310, past the brick's top at 302; the cap painted afterwards
    // covers it.
    for (int row = 0; row * 10 < kH - 18; ++row) {
        const float y = float(row) * 10;
        p.Box(kStackMortar, {4, y}, {36, y + 1.5f});
        const float x = row % 2 ? 14 : 24;
        p.Box(kStackMortar, {x, y}, {x + 1.5f, y + 10});
    }
    p.Box(0xd57a55, {6, 0}, {11, kH - 18.0f});  // lit edge
    p.Box(Pal::Iron, {0, kH - 20.0f}, {40, kH - 4.0f}, 2);
    p.Box(Pal::Gunmetal, {2, kH - 6.0f}, {38, float(kH)}, 2);
    engine::Sprite s = p.ToSprite("FlyerStack", size.y, Vec2{0.5f, 0.5f});
    s.size.x = size.x;
    return s;
}

/// The roof ledge the bird must not touch: a parapet with tiles below.
engine::Sprite Ledge(Vec2 size) {
    Painter p(156, 32);
    p.Box(Pal::Brick, {0, 0}, {156, 24});
    // Joints every 12 pixels divide 156 into 13 whole tiles, so the pattern carries on unbroken
    // from one ledge to the next.
    for (int i = 0; i < 13; ++i) p.Box(0xa9553e, {float(i) * 12, 2}, {float(i) * 12 + 2, 22});
    p.Box(Pal::CreamTrim, {0, 22}, {156, 29});
    p.Box(Pal::Iron, {0, 29}, {156, 32});
    // The pivot is the top left corner, so a ledge placed at y 0 hangs down from there, which the
    // floor's collider relies on.
    engine::Sprite s = p.ToSprite("FlyerLedge", size.y, Vec2{0, 1});
    s.size.x = size.x;
    return s;
}

/// A sky with a low skyline; `dusk` turns it to evening.
engine::Sprite Sky(const char* name, bool dusk, Vec2 size) {
    constexpr int kW = 256, kH = 144;
    Painter p(kW, kH);
    const uint32_t low = dusk ? kDuskSky : kDaySky, high = dusk ? kDuskHigh : Pal::StuccoSky;
    p.Box(high, {0, 0}, {float(kW), float(kH)});
    // Soft bands toward the horizon colour.
    for (int band = 0; band < 6; ++band) {
        // Tops fall from 110 to 40, and each band fills everything below its top. The coats add
        // up: one just under 110, six under 40, where 1 - 0.65^6 makes about 92% horizon colour.
        const float top = 110.0f - float(band) * 14;
        p.Shape(
            low, [top](Vec2 at) { return at.y - top; }, 0.35f);
    }
    p.Circle(dusk ? Pal::HeroAmber : Pal::Lamp, {200, 96}, dusk ? 16.0f : 12.0f);
    const uint32_t walls[] = {Pal::StuccoSand, Pal::StuccoCoral, Pal::StuccoMint, Pal::StuccoSky};
    for (int i = 0; i < 12; ++i) {
        // The remainders vary the houses without a random source: widths of 18 to 24 on a 22 pixel
        // pitch, heights of 24 to 61. House 1 gets x 18, width 23, height 61.
        const float x = float(i) * 22.0f - 4, w = 18.0f + float((i * 5) % 7), h = 24.0f + float((i * 37) % 40);
        p.Box(dusk ? 0x5a4a78 : walls[i % 4], {x, 0}, {x + w, h}, 1.5f);
        for (float wy = 8; wy < h - 6; wy += 10)
            for (float wx = x + 4; wx < x + w - 5; wx += 7)
                p.Box(dusk ? Pal::Lamp : Pal::CreamTrim, {wx, wy}, {wx + 3, wy + 5}, 1);
    }
    engine::Sprite s = p.ToSprite(name, size.y, Vec2{0.5f, 0.5f});
    s.size.x = size.x;
    return s;
}

std::shared_ptr<engine::Texture> Clouds() {
    Painter p(256, 64);
    for (int i = 0; i < 5; ++i) {
        const float x = 20.0f + float(i) * 52, y = 24.0f + float((i * 13) % 20);
        p.Circle(Pal::White, {x, y}, 9);
        p.Circle(Pal::White, {x + 11, y + 5}, 11);
        p.Circle(Pal::White, {x + 23, y}, 8);
        p.Box(Pal::White, {x, y - 8}, {x + 23, y + 2}, 4);
    }
    // Not ToSprite, which clamps at the edges: the scene's cloud quad runs its u from 0 to 2.
    return p.ToTexture("FlyerClouds");
}

/// Chunky seven-segment digits in cream with a dark outline.
engine::Sprite Digit(int d, float size) {
    // One row per digit, one column per stroke in the order listed below, so 7 is top, upper right
    // and lower right. d is not checked and must be 0 to 9.
    constexpr bool kSegments[10][7] = {{1, 1, 1, 0, 1, 1, 1}, {0, 0, 1, 0, 0, 1, 0}, {1, 0, 1, 1, 1, 0, 1},
                                       {1, 0, 1, 1, 0, 1, 1}, {0, 1, 1, 1, 0, 1, 0}, {1, 1, 0, 1, 0, 1, 1},
                                       {1, 1, 0, 1, 1, 1, 1}, {1, 0, 1, 0, 0, 1, 0}, {1, 1, 1, 1, 1, 1, 1},
                                       {1, 1, 1, 1, 0, 1, 1}};
    // top, upper left, upper right, middle, lower left, lower right, bottom
    const Vec2 from[7] = {{8, 44}, {8, 26}, {24, 26}, {8, 26}, {8, 8}, {24, 8}, {8, 8}};
    const Vec2 to[7] = {{24, 44}, {8, 44}, {24, 44}, {24, 26}, {8, 26}, {24, 26}, {24, 8}};
    // Outlines of all lit strokes go down first, then all the cream fills. Stroke by stroke, one
    // outline would cut across its neighbour's fill where they meet.
    Painter p(32, 52);
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 7; ++k)
            if (kSegments[d][k]) p.Stroke(pass ? Pal::CreamTrim : Pal::HudNavy, from[k], to[k], pass ? 3.2f : 5.5f);
    return p.ToSprite("FlyerDigit", size, Vec2{0.5f, 0.5f});
}

// The level is matched on the finished mix, so callers add all their layers before calling this.
std::shared_ptr<engine::AudioClip> Clip(const char* name, Kit::Signal s, float level) {
    Kit::MatchLevel(s, level);
    return Kit::ToClip(name, std::move(s));
}
}  // namespace

// The first call paints, later ones return the same object. Callers that need another size copy
// the sprite and change the copy, as the scene does for bird and stack.
const FlyerArt& FlyerPictures() {
    static const FlyerArt art = [] {
        FlyerArt a;
        a.bird = Bird(1.0f);
        a.stack = Stack({1, 8});
        a.ledge = Ledge({3.9f, 0.8f});
        a.skies = {Sky("FlyerDay", false, {16, 9}), Sky("FlyerDusk", true, {16, 9})};
        a.clouds = Clouds();
        for (int d = 0; d < 10; ++d) a.digits[size_t(d)] = Digit(d, 1.0f);
        return a;
    }();
    return art;
}

std::shared_ptr<engine::AudioClip> FlapSound() {
    using namespace Kit;
    Signal s = Render({.Shape = Wave::Noise,
                       .Level = {.Attack = 0.01f, .Decay = 0.09f, .Sustain = 0.0f, .Release = 0.03f},
                       .Tone = {.Kind = FilterKind::BandPass, .Cutoff = 900, .CutoffEnd = 2600},
                       .Gain = 0.5f},
                      0.1f);
    MixInto(s, Render({.Shape = Wave::Triangle,
                       .Frequency = 520,
                       .FrequencyEnd = 780,
                       .Level = {.Attack = 0.004f, .Decay = 0.07f, .Sustain = 0.0f, .Release = 0.03f},
                       .Gain = 0.3f},
                      0.07f));
    return Clip("FlyerFlap", std::move(s), -24);
}

// Two notes five semitones apart, 79 then 84, the second starting 0.07 s after the first.
std::shared_ptr<engine::AudioClip> ScoredSound() {
    using namespace Kit;
    auto note = [](float midi) {
        return Render({.Shape = Wave::Square,
                       .Frequency = NoteFrequency(midi),
                       .PulseWidth = 0.25f,
                       .Level = {.Attack = 0.002f, .Decay = 0.12f, .Sustain = 0.0f, .Release = 0.06f},
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 4500},
                       .Gain = 0.35f},
                      0.1f);
    };
    Signal s = note(79);
    MixInto(s, note(84), SamplesOf(0.07f));
    return Clip("FlyerScored", std::move(s), -22);
}

std::shared_ptr<engine::AudioClip> CrashSound() {
    using namespace Kit;
    Signal s = Render({.Shape = Wave::Noise,
                       .Level = {.Attack = 0.001f, .Decay = 0.2f, .Sustain = 0.0f, .Release = 0.05f},
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 1400, .CutoffEnd = 200},
                       .Gain = 0.6f},
                      0.15f);
    MixInto(s,
            Render({.Shape = Wave::Square,
                    .Frequency = 330,
                    .FrequencyEnd = 90,
                    .PulseWidth = 0.4f,
                    .Level = {.Attack = 0.003f, .Decay = 0.45f, .Sustain = 0.0f, .Release = 0.1f},
                    .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 2500, .CutoffEnd = 400},
                    .Gain = 0.4f},
                   0.45f),
            SamplesOf(0.05f));
    return Clip("FlyerCrash", std::move(s), -17);
}

}  // namespace Content::Arcade
