// UI/Hud: one frame of a HUD-sized screen without drawing: input routing, two layout passes and the draw list
// of about 40 controls with 60 texts, two of which change every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input_module.h"
#include "engine/ui/builder.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"

namespace {

// Builds the screen through a scene, runs one frame untimed so that first-frame work stays out of
// the result, then times text changes, the frame and the draw list together.
void Hud(benchmark::State& state) {
    using namespace engine;
    using namespace engine::ui;
    Engine e;
    e.AddModule<input::InputModule>();
    auto& ui = e.AddModule<UiModule>();
    // Set by the scene builder below, so they are usable only once the scene has been built; the
    // loop writes through them.
    Text* money = nullptr;
    Text* clock = nullptr;
    e.RegisterScene("Bench", [&](Scene&) {
        auto hud = Ui::Canvas("Hud");
        auto bars = hud.Panel("Bars", Rgb(0x0F1B30, 0.85f)).Place(Anchor::TopLeft, {300, -30}, {500, 170});
        auto column = bars.Column("Column", 10).Fill(16);
        for (int i = 0; i < 3; ++i) column.Slider("Bar" + std::to_string(i), 0, 100, 60).Cell({460, 28});
        money = &hud.Label("Money", "24,850", 44).Place(Anchor::TopLeft, {300, -220}, {300, 60}).Get<Text>();
        clock = &hud.Label("Clock", "00:00", 44).Place(Anchor::Top, {0, -30}, {300, 60}).Get<Text>();
        auto grid = hud.Grid("Buttons", {150, 150}).Place(Anchor::BottomRight, {-40, 40}, {800, 500});
        // Thirty buttons share ten keys: B3, B13 and B23 are all bound to Num0 + 3.
        for (int i = 0; i < 30; ++i) grid.RoundButton("B" + std::to_string(i), U'\uE3E7').Key(Key::Num0 + i % 10);
        auto feed = hud.Column("Feed", 8).Place(Anchor::Left, {40, 0}, {700, 600});
        for (int i = 0; i < 20; ++i)
            feed.Label("Line" + std::to_string(i), "Message <color=FFB829>number</color> " + std::to_string(i), 30)
                .Cell({700, 36});
    });
    e.LoadScene("Bench");
    e.Frame(1.0 / 30);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        money->SetText(std::to_string(24850 + frame));
        // Both strings differ from the previous frame's, so neither text can be reused; frame 125
        // gives "2:5" here and "24975" above.
        clock->SetText(std::to_string(frame / 60) + ":" + std::to_string(frame % 60));
        e.Frame(1.0 / 30);
        // Nothing draws in this benchmark, so the list is requested explicitly, and using its size
        // keeps the work from being optimized away.
        benchmark::DoNotOptimize(ui.BuildDrawList().vertices.size());
    }
}
BENCHMARK(Hud)->Name("UI/Hud")->Unit(benchmark::kMicrosecond);

}  // namespace
