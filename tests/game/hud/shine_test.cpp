// The shine over a button: the button's graphic draws with a material of the shine's program while the shine is
// on, and the shine writes its place, width and light into that material as it sweeps along a curve in real time.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/ui_color_shine.h"

using namespace Game;

namespace {
// Puts a button with a shine and its sweep into an empty scene and reads the result from the
// image's material. The sweep moves the shine's position along a curve, and the shine copies
// position, width and emission into a material of its own, which replaces the button's while the
// shine is on. Switching the shine off gives the earlier material back. Property names are taken
// when it is switched on, so the tests turn it off and on to make changes count.
class ShineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("S", [](engine::Scene&) {});
        engine.LoadScene("S");
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5); ++i) engine.Frame(1.0 / 30);
    }
    static std::shared_ptr<engine::Shader> Program() {
        return std::make_shared<engine::Shader>("Test/Shine", "void main() { o_color = UiBase(); }");
    }
    /// A button's graphic with a shine swept from -0.5 to 1.5 over two seconds.
    UIColorShine& ShiningButton(bool withGraphic = true, std::shared_ptr<engine::Shader> program = Program()) {
        auto& button = engine.CreateObject("Buy");
        engine::ui::RectOf(button).SetSize({400, 100});
        // The Hold lasts until the function returns, so the program, width and curve are in place
        // before the components start. The button itself is created before it.
        engine::Engine::Hold authoring(engine);
        if (withGraphic) button.Add<engine::ui::Image>();
        auto& shine = button.Add<UIColorShine>();
        shine.m_Shader = std::move(program);
        shine.shineWidth = 0.1f;
        auto& sweep = button.Add<ShineAnimation>();
        // Two units in two seconds: after 1 s the position is 0.5, after 0.1 s it is -0.4.
        sweep.animCurve = engine::Curve::Linear(0, -0.5f, 2, 1.5f);
        return shine;
    }
    engine::Engine engine;
};
}  // namespace

TEST_F(ShineTest, WithoutAGraphicOrAProgramTheDeviceCanBuildTheShineTurnsItselfOff) {
    auto unsupported = Program();
    unsupported->MarkUnsupported();
    struct Case {
        const char* what;
        bool graphic;
        std::shared_ptr<engine::Shader> program;
    };
    for (const Case& c : {Case{"no graphic", false, Program()}, Case{"no program", true, nullptr},
                          Case{"unsupported program", true, unsupported}}) {
        SCOPED_TRACE(c.what);
        UIColorShine& shine = ShiningButton(c.graphic, c.program);
        Seconds(0.1);
        EXPECT_FALSE(shine.Enabled());
        // The case without a graphic has no image to look at, so the material is checked just for
        // the other two.
        if (auto* image = shine.Owner().Get<engine::ui::Image>()) {
            EXPECT_EQ(image->Material, nullptr) << "the button keeps its default look";
        }
    }
}

TEST_F(ShineTest, TheSweepWritesTheMaterialByItsNamesInRealTimeAndTheButtonGetsItsLookBack) {
    UIColorShine& shine = ShiningButton();
    auto& image = *shine.Owner().Get<engine::ui::Image>();
    // Colour, keyword and offset are given unusual values, so finding them on the shine's material
    // proves they were copied from here.
    auto own = engine::Material::Create("Button", engine::ShadingModel::Unlit, {0.2f, 0.4f, 0.6f, 1});
    own->EnableKeyword("PIXELSNAP_ON");
    own->TextureOffset = {0.5f, 0};
    image.Material = own;
    // The shine started with the image's former material; off and on again makes it take up the
    // new one.
    shine.Owner().SetActive(false);
    shine.Owner().SetActive(true);

    engine::Time::SetTimeScale(0);  // the shop pauses the game; its buy button shines all the same
    Seconds(1);
    std::shared_ptr<engine::Material> drawn = image.Material;
    // A separate material is needed, or the shine's values would be written into the button's own.
    ASSERT_NE(drawn, own);
    EXPECT_EQ(drawn->Name(), "UISprite/UIColorShine");
    EXPECT_EQ(drawn->CustomShader, shine.m_Shader);
    EXPECT_EQ(drawn->Color(), own->Color()) << "the button's colour, texture placement and snapping carry over";
    EXPECT_EQ(drawn->TextureOffset, own->TextureOffset);
    EXPECT_TRUE(drawn->IsKeywordEnabled("PIXELSNAP_ON"));
    EXPECT_EQ(drawn->GetFloat("PixelSnap"), 1);
    EXPECT_NEAR(shine.shinePositon, 0.5f, 0.05f);
    // The -9 is the answer for a property that was not set, so a missing write cannot pass for a
    // real position.
    EXPECT_EQ(drawn->GetFloat("_ShineLocation", -9), shine.shinePositon);
    EXPECT_EQ(drawn->GetFloat("_ShineWidth", -9), 0.1f);
    EXPECT_EQ(drawn->GetFloat("_EmissionGain", -9), shine.shineEmission);

    shine.SetEnabled(false);
    EXPECT_EQ(image.Material, own) << "switched off, the button draws as it did before";
    shine.SetEnabled(true);
    shine.m_LocationPropertyName = "_Elsewhere";  // names are read when the shine is switched on
    Seconds(0.1);
    // Still unset: the shine was already on when the name changed, so it goes on writing to the
    // old one.
    EXPECT_EQ(image.Material->GetFloat("_Elsewhere", -9), -9);
    // The fallback here is 9, so a value below 1 shows that the old name is still being written.
    EXPECT_LT(image.Material->GetFloat("_ShineLocation", 9), 1);

    shine.Owner().SetActive(false);
    shine.Owner().SetActive(true);
    Seconds(0.1);
    // After 0.1 s a fresh sweep stands near -0.4; one that carried on from before would be well
    // past -0.3.
    EXPECT_LT(shine.shinePositon, -0.3f) << "a button shown again sweeps from the start";
    EXPECT_EQ(image.Material->GetFloat("_Elsewhere", -9), shine.shinePositon);
    // The time scale is set through a static call and not on this engine, so it is put back before
    // the test ends.
    engine::Time::SetTimeScale(1);
}
