// Bars over characters and the warning panel.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "game/hud/player_info_displays.h"

using namespace Game::UI;

namespace {
// Runs a bare scene with the UI module and checks two displays through what the player would see:
// the bar's active state, text and scale, and the panel's text and alpha. The bar is driven by
// calls to Setup(), the warning by Activate() and Deactivate() with frames in between for its
// blinking.
class DisplaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.AddModule<engine::ui::UiModule>();
        engine.RegisterScene("Hud", [](engine::Scene&) {});
        engine.LoadScene("Hud");
    }
    engine::Engine engine;
};
}  // namespace

TEST_F(DisplaysTest, AWorldBarHidesWhenFullOrEmptyAndRoundsItsText) {
    auto& root = engine.CreateObject("Bar");
    auto& front = root.AddChild("Front");
    auto& text = root.AddChild("Text").Add<engine::TextRenderer>();
    auto& bar = root.Add<WorldStatBar>();
    bar.SpriteFrontTrf = front;
    engine.Frame(1.0 / 30);
    struct Case {
        float current;
        bool shown;
        std::string text;
    };
    // Visibility goes by the raw value and the text by the rounded one: 99.6 reads 100/100 but
    // still shows, while exactly 100 hides. 12.5 gives 13, so halves round up and not to the even
    // 12.
    for (const Case& c : {Case{50, true, "50/100"}, Case{99.6f, true, "100/100"}, Case{12.5f, true, "13/100"},
                          Case{100, false, ""}, Case{0, false, ""}}) {
        bar.Setup(100, c.current);
        EXPECT_EQ(front.ActiveSelf(), c.shown) << c.current;
        if (c.shown) {
            EXPECT_EQ(text.Text, c.text);
            // The front part's x scale is the unrounded share, so 12.5 of 100 gives 0.125 although
            // the text says 13.
            EXPECT_NEAR(front.LocalScale().x, c.current / 100, 1e-5);
        }
    }
}

TEST_F(DisplaysTest, TheWarningKeepsItsFirstMessageAndBlinks) {
    // Plain pointers, because the objects are made inside the Hold block and used after it has
    // ended.
    engine::SceneObject* panelObject = nullptr;
    engine::ui::Image* imagePtr = nullptr;
    engine::ui::Text* labelPtr = nullptr;
    DangerIndicator* dangerPtr = nullptr;
    {
        engine::Engine::Hold authoring(engine);  // fields are set before the creation step, as a scene would
        auto& canvas = engine.CreateObject("Canvas");
        canvas.Add<engine::ui::Canvas>();
        panelObject = &canvas.AddChild("Panel");
        imagePtr = &panelObject->Add<engine::ui::Image>();
        labelPtr = &panelObject->AddChild("Text").Add<engine::ui::Text>();
        dangerPtr = &canvas.Add<DangerIndicator>();
        dangerPtr->Panel = *panelObject;
        dangerPtr->Text = *labelPtr;
    }
    auto& panel = *panelObject;
    auto& image = *imagePtr;
    auto& label = *labelPtr;
    auto& danger = *dangerPtr;
    EXPECT_FALSE(panel.ActiveSelf());
    danger.Activate("You are drowning.");
    // A second call while the warning is up leaves the first text in place.
    danger.Activate("Something else");
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(label.GetText(), "You are drowning.");
    float lowest = 1;
    // 45 frames are 1.5 seconds. The lowest alpha of them is kept, since a single reading could
    // fall on a bright moment of the blink.
    for (int i = 0; i < 45; ++i) {
        engine.Frame(1.0 / 30);
        lowest = std::min(lowest, image.RenderAlpha());
    }
    EXPECT_LT(lowest, 0.2f);
    danger.Deactivate();
    EXPECT_FALSE(panel.ActiveSelf());
}
