/*
 * Draws the runner game's pictures out of triangles, boxes, circles and strokes, and synthesises
 * its jump and crash sounds. Each picture function fills its own Painter in pixels, y growing
 * upward, and turns it into a sprite or, for the pavement, a texture. Later shapes cover earlier
 * ones, so the order of calls decides what lies in front. The pictures are painted together on
 * first use and kept, while the sounds are rendered again at each call.
 */
#include "content/arcade/runner_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/arcade/painter.h"
#include "content/kit/palette.h"
#include "content/kit/sound/synth.h"

namespace Content::Arcade {
namespace {
using engine::Vec2;
using engine::Vec4;
namespace Pal = Kit::Palette;

constexpr int kCell = 64;            ///< px of a character frame
// The head's top, at 58.5 of 64 px, comes to about 1.19 m, close to the 1.2 m capsule the scene
// gives him.
constexpr float kRunnerHigh = 1.3f;  ///< m the courier's frame stands

/// The courier: teal suit, amber cape and visor. `phase` 0..1 swings the limbs; airborne tucks them.
engine::Sprite Courier(float phase, bool airborne) {
    Painter p(kCell, kCell);
    // Phases 0, 0.25, 0.5 and 0.75 give swings 0, 1, 0 and -1: two opposite strides with the legs
    // passing in between.
    const float swing = std::sin(phase * 6.2831853f);
    const Vec2 hip{30, 24}, shoulder{33, 40};
    // Cape behind, flapping with the stride.
    p.Triangle(Pal::HeroCape, shoulder + Vec2{-1, 4}, shoulder + Vec2{2, -8}, Vec2{10 - 3 * swing, 16 + 5 * swing});
    // Shares an edge with the triangle above, so the flapping tip must be the same in both or the
    // cape splits. It moves from (13, 11) at swing -1 to (7, 21) at swing 1.
    p.Triangle(Pal::HeroCape, shoulder + Vec2{-1, 4}, Vec2{10 - 3 * swing, 16 + 5 * swing}, Vec2{8, 30});
    auto leg = [&](float s, uint32_t tone) {
        const Vec2 knee = airborne ? hip + Vec2{8, -5} : hip + Vec2{7 * s, -9};
        // While running, only a forward leg lifts its foot: s 1 puts the foot at (38, 8), s -1 at
        // (16, 5).
        const Vec2 foot = airborne ? knee + Vec2{-6, -6} : knee + Vec2{-3 + 4 * s, -10 + std::max(0.0f, s) * 3};
        p.Stroke(tone, hip, knee, 3.6f);
        p.Stroke(tone, knee, foot, 3.2f);
        p.Box(Pal::Black, foot + Vec2{-3, -2}, foot + Vec2{5, 2}, 1.5f);
    };
    // Far limbs go in before the torso and near limbs after it, so that each overlaps the right
    // way.
    leg(-swing, Pal::HeroGraphite);
    auto arm = [&](float s, uint32_t tone) {
        const Vec2 elbow = shoulder + (airborne ? Vec2{6, 6} : Vec2{-6 * s, -7});
        p.Stroke(tone, shoulder, elbow, 2.8f);
        p.Stroke(tone, elbow, elbow + (airborne ? Vec2{4, 5} : Vec2{4, -2 - 2 * s}), 2.5f);
    };
    arm(swing, Pal::HeroGraphite);
    p.Stroke(Pal::HeroTeal, hip, shoulder, 7.0f);                       // torso
    p.Box(Pal::HeroAmber, hip + Vec2{-6, -1}, hip + Vec2{7, 3}, 1.5f);  // belt
    leg(swing, Pal::HeroTeal);
    arm(-swing, Pal::HeroTeal);
    p.Circle(Pal::HeroTeal, shoulder + Vec2{3, 11}, 7.5f);                          // head
    p.Box(Pal::HeroAmberGlow, shoulder + Vec2{4, 10}, shoulder + Vec2{11, 14}, 2);  // visor
    // 0.47 and 0.03 of 64 px are x 30 and y 2: the hip's column, just under the lowest sole at y
    // 3.
    return p.ToSprite("RunnerCourier", kRunnerHigh, Vec2{0.47f, 0.03f});
}

engine::Sprite Cone() {
    Painter p(40, 56);
    p.Box(Pal::Rubber, {2, 0}, {38, 6}, 2);
    p.Triangle(Pal::AccentOrange, {7, 5}, {33, 5}, {20, 54});
    p.Box(Pal::White, {11, 20}, {29, 26});
    p.Box(Pal::White, {15, 34}, {25, 39});
    p.Triangle(Pal::AccentOrange, {10, 26}, {30, 26}, {20, 54});
    // The triangle above covers everything from y 26 up, so this stripe has to be painted after
    // it.
    p.Box(Pal::White, {15, 34}, {25, 39});
    return p.ToSprite("RunnerCone", 0.9f);
}

engine::Sprite Barrier() {
    Painter p(96, 56);
    p.Box(Pal::Iron, {10, 0}, {16, 44}, 2);
    p.Box(Pal::Iron, {80, 0}, {86, 44}, 2);
    p.Box(Pal::CreamTrim, {2, 24}, {94, 48}, 4);
    for (int i = 0; i < 5; ++i) {
        const float x = 4.0f + 20.0f * float(i);
        // Two triangles make one slanted stripe, 10 px wide and shifted 10 px to the right at its
        // top; the step of 20 leaves equal cream gaps.
        p.Triangle(Pal::AccentRed, {x, 26}, {x + 10, 26}, {x + 20, 46});
        p.Triangle(Pal::AccentRed, {x, 26}, {x + 20, 46}, {x + 10, 46});
    }
    p.Circle(Pal::AccentOrange, {48, 52}, 4);
    return p.ToSprite("RunnerBarrier", 0.7f);
}

engine::Sprite Pigeon() {
    Painter p(64, 40);
    p.Triangle(Pal::Gunmetal, {6, 20}, {20, 16}, {20, 26});  // tail
    p.Circle(Pal::Steel, {30, 20}, 12);
    p.Circle(Pal::Steel, {46, 26}, 7);
    p.Triangle(Pal::AccentOrange, {52, 28}, {52, 23}, {60, 25});
    p.Circle(Pal::Black, {48, 28}, 1.6f);
    p.Box(Pal::StuccoMint, {40, 18}, {48, 22}, 2);            // neck sheen
    p.Triangle(Pal::Gunmetal, {20, 24}, {40, 24}, {28, 38});  // raised wing
    return p.ToSprite("RunnerPigeon", 0.45f);
}

engine::Sprite Skyline() {
    Painter p(512, 128);
    const uint32_t walls[] = {Pal::StuccoSky, Pal::StuccoMint, Pal::StuccoCoral, Pal::StuccoSand};
    for (int i = 0; i < 14; ++i) {
        // The remainders give an uneven but repeatable street: building 1 is 35 px wide and 69
        // high, building 2 is 29 by 98. The tallest reaches 108 px, inside the canvas.
        const float x = float(i) * 37.0f - 6.0f, w = 28.0f + float((i * 7) % 13), h = 40.0f + float((i * 29) % 70);
        p.Box(walls[i % 4], {x, 0}, {x + w, h}, 2);
        for (float wy = 10; wy < h - 8; wy += 14)
            for (float wx = x + 5; wx < x + w - 7; wx += 9) p.Box(Pal::CreamTrim, {wx, wy}, {wx + 4, wy + 7}, 1);
    }
    p.Box(Pal::Haze, {0, 0}, {512, 8});
    return p.ToSprite("RunnerSkyline", 4.0f);
}

std::shared_ptr<engine::Texture> Paving() {
    // The tile repeats along x: the bands run the full width and the one upright joint stays
    // inside, so left and right edges meet without a seam.
    Painter p(64, 64);
    p.Box(Pal::Paving, {0, 0}, {64, 64});
    p.Box(Pal::Iron, {0, 58}, {64, 64});       // kerb shadow line on top
    p.Box(Pal::CreamTrim, {0, 52}, {64, 58});  // kerb
    p.Box(0xb9aa91, {30, 0}, {33, 52});        // slab joint
    p.Box(0xb9aa91, {0, 24}, {64, 26});
    return p.ToTexture("RunnerPaving");
}

std::shared_ptr<engine::AudioClip> Clip(const char* name, Kit::Signal s, float level) {
    // Levelled in place before the move below gives the samples away.
    Kit::MatchLevel(s, level);
    return Kit::ToClip(name, std::move(s));
}
}  // namespace

// The local static is initialised once, even if threads race for it. The scene's obstacle
// templates keep pointers to these sprites, so the object has to live on at one address.
const RunnerArt& Art() {
    static const RunnerArt art = [] {
        RunnerArt a;
        constexpr int kFrames = 4;
        for (int i = 0; i < kFrames; ++i) a.runFrames.push_back(Courier(float(i) / kFrames, false));
        a.cone = Cone();
        a.barrier = Barrier();
        a.bird = Pigeon();
        a.skyline = Skyline();
        a.paving = Paving();
        return a;
    }();
    return art;
}

std::shared_ptr<engine::AudioClip> JumpSound() {
    using namespace Kit;
    // The pitch triples while a Sustain of 0 lets the note die away instead of holding.
    Signal s = Render({.Shape = Wave::Square,
                       .Frequency = 330,
                       .FrequencyEnd = 990,
                       .PulseWidth = 0.3f,
                       .Level = {.Attack = 0.003f, .Decay = 0.12f, .Sustain = 0.0f, .Release = 0.05f},
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 5000},
                       .Gain = 0.4f},
                      0.12f);
    return Clip("RunnerJump", std::move(s), -22);
}

std::shared_ptr<engine::AudioClip> DeathSound() {
    using namespace Kit;
    Signal s = Render({.Shape = Wave::Saw,
                       .Frequency = 440,
                       .FrequencyEnd = 70,
                       .Level = {.Attack = 0.003f, .Decay = 0.5f, .Sustain = 0.0f, .Release = 0.15f},
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 3000, .CutoffEnd = 300},
                       .Gain = 0.5f},
                      0.5f);
    // A short noise burst adds the impact to the falling tone. It is mixed in before Clip so that
    // the level is matched on the sum.
    MixInto(s, Render({.Shape = Wave::Noise,
                       .Level = {.Attack = 0.002f, .Decay = 0.15f, .Sustain = 0.0f, .Release = 0.05f},
                       .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 1800},
                       .Gain = 0.5f},
                      0.1f));
    return Clip("RunnerCrash", std::move(s), -16);
}

}  // namespace Content::Arcade
