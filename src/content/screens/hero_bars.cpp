/*
 * Puts the hero's health, armour and stamina on one HUD plate and ties each stat to its bar. Each
 * bar is a read-only slider with a transparent flash image on top, animated by one graph that all
 * the bars share. Linking a stat also fills its bar at once from the current values. The player
 * must already be on the hero and Controls on the canvas.
 */
#include "content/screens/hero_bars.h"

#include <memory>

#include "content/kit/ui/theme.h"
#include "content/screens/hud_layout.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/items/kits.h"
#include "game/player/player.h"
#include "game/player/stat_displays.h"

namespace Content::Screens {

namespace {
using engine::ui::Ui;
namespace Theme = Kit::Theme;

constexpr float kBarWidth = 420;     ///< canvas units
constexpr float kBarThickness = 22;  ///< canvas units
// Rows sit at 38, 0 and -38: bars 22 thick leave 16 between them, and the outer edges at 49 stay
// inside the plate's half height of 66.
constexpr float kRowStep = 38;       ///< canvas units between the bars' centres
constexpr float kBlinkSeconds = 0.45f;
constexpr float kBlinkPeak = 0.85f;  ///< alpha of the flash at its height

/// A short flash over the bar on the trigger "Blink", back to rest by itself.
engine::AnimatorGraphRef BlinkGraph() {
    // Built on the first call and kept for good; each bar's animator gets the same graph.
    static const engine::AnimatorGraphRef graph = [] {
        auto clip = std::make_shared<engine::Clip>("Blink", kBlinkSeconds, false);
        // Alpha climbs from 0 to 0.85 in the first 0.135 s, then falls back to 0 at 0.45 s. Only
        // alpha is written, so the bar's tint survives.
        clip->Property<engine::ui::Image>("", "alpha",
                                          engine::Curve{{0, 0}, {kBlinkSeconds * 0.3f, kBlinkPeak}, {kBlinkSeconds, 0}},
                                          [](engine::ui::Image& image, float a) { image.Color.w = a; });
        auto g = std::make_shared<engine::AnimatorGraph>("StatBlink");
        g->Trigger("Blink");
        auto base = g->Layer("Base");
        auto rest = base.State("Rest");
        auto flash = base.State("Blink", engine::ClipMotion(clip));
        base.FromAny(flash).If("Blink").Fade(0);
        // Leaves only once the clip has played through, when alpha is already 0, so the cut to
        // rest doesn't show.
        flash.To(rest).ExitTime(1).Fade(0);
        return engine::AnimatorGraphRef(g);
    }();
    return graph;
}

/// One bar: icon, track and a fill the slider stretches to the stat's share, with the flash over it.
Game::StatBar& Bar(const Ui& plate, const char* name, char32_t icon, uint32_t tint, float y) {
    Ui bar = Theme::StatBar(plate, name, icon, tint, kBarWidth, kBarThickness);
    bar.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bar.Rect().SetAnchoredPosition({0, y});
    Ui track = bar.Find("Track");
    Ui fill = track.Find("Fill");
    fill.Get<engine::ui::Image>().Type = engine::ui::ImageType::Sliced;  // the slider shortens it
    auto& slider = bar.Object().Add<engine::ui::Slider>();
    slider.FillRect = fill.Rect();
    // The slider only displays the stat; a press must not change it.
    slider.SetInteractable(false);
    // A child of the track rather than of the fill, so the flash covers the full bar even when the
    // stat is nearly empty.
    Ui flash = track.Picture("Blink", Theme::PillSprite(), Theme::Color(tint, 0)).Fill().ClickThrough();
    flash.Get<engine::ui::Image>().Type = engine::ui::ImageType::Sliced;
    flash.Object().Add<engine::Animator>().SetGraph(BlinkGraph());
    auto& display = bar.Object().Add<Game::StatBar>();
    display.DoSetColor = true;
    display.BarColor = Theme::Color(tint);
    return display;
}

// Links the stat to its bar, then sets the bar from the stat's maximum and current value so it
// doesn't wait for the first change.
void Show(Game::CharacterStat& stat, Game::StatBar& bar) {
    stat.StatDisplay = bar;
    bar.Setup(stat.Max, stat.Current);
}

// Looks only at components on the scene's root objects, not their children, and takes the first
// match; null when there is none.
Game::PowerShield::BodyArmorManager* Armour(engine::Scene& scene) {
    for (engine::SceneObject* root : scene.Roots())
        if (auto* armour = root->Get<Game::PowerShield::BodyArmorManager>()) return armour;
    return nullptr;
}
}  // namespace

void BuildHeroBars(engine::SceneObject& canvasGame, engine::SceneObject& hero) {
    auto* player = hero.Get<Game::Player>();
    if (!player) return;
    Ui controls = Ui(canvasGame).Find("Controls");
    Ui plate = HudLayout::Place(Theme::Plate(controls, "HeroBars"), HudLayout::kHeroBars).ClickThrough();
    Show(player->Health, Bar(plate, "HealthBar", Theme::Icons::Heart, Theme::Coral, kRowStep));
    // Without a body armour manager the middle row stays empty and the other two keep their
    // places.
    if (auto* armour = Armour(canvasGame.OwnerScene()))
        Show(armour->BodyArmor, Bar(plate, "ArmorBar", Theme::Icons::Shield, Theme::Aqua, 0));
    Show(player->stats.stamina, Bar(plate, "StaminaBar", Theme::Icons::Bolt, Theme::Lime, -kRowStep));
}

}  // namespace Content::Screens
