#include "content/screens/credits_screen.h"

#include "content/screens/screen_kit.h"
#include "content/sounds/sound_bank.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/builder.h"
#include "engine/ui/text.h"
#include "game/core/radio_and_water.h"
#include "game/hud/credits_manager.h"

namespace Content::Screens {

namespace {
using engine::Vec2;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;

constexpr Vec2 kLineSize{1400, 64};  ///< canvas units: one line of the credits
constexpr float kLineFont = 44;
constexpr float kRise = 680;          ///< canvas units a line rises before it has faded
constexpr float kScrollSpeed = 1.5f;  ///< canvas units a frame step

const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines{
        "SKYWARDEN",
        "A city to run, climb, rope, fly, fight and drive through",
        " ",
        "Every street, face, car and tune is made by the game's own code",
        " ",
        "Built with",
        "SDL, Bullet Physics, Box2D, Recast & Detour",
        "OpenAL Soft, FreeType, SQLite, meshoptimizer",
        "GLM, stb, fmt, spdlog, Dear ImGui",
        "The Inter typeface and the Material icons",
        " ",
        "Thank you for playing",
    };
    return lines;
}

/// The radio the credits read the stations' tunes from: only its station list, never run.
engine::Template RadioStations() {
    static const engine::Template radio("CreditsRadio", [](engine::SceneObject& root) {
        auto& manager = root.Add<Game::RadioManager>();
        for (const auto& station : Sounds::RadioStations())
            manager.Stations.push_back({station.name, nullptr, station.clips});
    });
    return radio;
}

engine::Template Line() {
    static const engine::Template line("CreditsLine", [](engine::SceneObject& o) {
        Ui l(o);
        l.Rect().SetSizeDelta(kLineSize);
        auto& t = o.Add<engine::ui::Text>();
        t.FontSize = kLineFont;
        t.Alignment = engine::ui::TextAnchor::MiddleCenter;
        t.RaycastTarget = false;
    });
    return line;
}
}  // namespace

engine::SceneObject& BuildCreditsPanel(engine::SceneObject& canvas) {
    auto& panel = FullPanel(canvas, "CreditsPanel", engine::Vec4{0, 0, 0, 0.55f});
    panel.Add<engine::Animator>();
    Ui ui(panel);
    Ui lines = ui.Child("Lines").Place(Anchor::Center, {0, 40}, {kLineSize.x, kRise + kLineSize.y}).ClickThrough();
    // Lines take the start's anchored position, so start, end and lines share the centre anchor.
    Ui start = lines.Child("Start").Place(Anchor::Center, {0, -kRise / 2}, kLineSize);
    Ui end = lines.Child("End").Place(Anchor::Center, {0, kRise / 2}, kLineSize);
    // The manager makes its lines when it is first enabled, once the panel opens.
    auto& credits = lines.Object().Add<Game::GlobalComponent::CreditsManager>();
    credits.CreditsLines = Lines();
    credits.ScrollSpeed = kScrollSpeed;
    credits.TextSample = Line();
    credits.StartTextPosition = start.Rect();
    credits.EndTextPosition = end.Rect();
    credits.CreditsPanel = lines.Object();
    credits.RadioManagerPrefub = RadioStations();
    panel.SetActive(false);
    return panel;
}

}  // namespace Content::Screens
