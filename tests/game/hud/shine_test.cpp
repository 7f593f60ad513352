// The shine over a button: a band laid over its graphic and clipped to it, swept along a curve in real time.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/ui_color_shine.h"

using namespace Game;

namespace {
class ShineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("S", [](engine::Scene&) {});
        engine.LoadScene("S");
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5); ++i) engine.Frame(1.0 / 30);
    }
    static std::shared_ptr<engine::ui::Sprite> Band() {
        const std::vector<uint8_t> white(4 * 4 * 4, 255);
        return engine::ui::Sprite::Whole(engine::Texture::FromPixels("band", 4, 4, white, {}), {4, 4});
    }
    /// A button's graphic with a shine swept from -0.5 to 1.5 over two seconds.
    UIColorShine& ShiningButton(bool withGraphic = true, bool withBand = true) {
        auto& button = engine.CreateObject("Buy");
        engine::ui::RectOf(button).SetSize({400, 100});
        engine::Engine::Hold authoring(engine);
        if (withGraphic) button.Add<engine::ui::Image>();
        auto& shine = button.Add<UIColorShine>();
        if (withBand) shine.m_Shader = Band();
        shine.shineWidth = 0.1f;
        auto& sweep = button.Add<ShineAnimation>();
        sweep.animCurve = engine::Curve::Linear(0, -0.5f, 2, 1.5f);
        return shine;
    }
    static engine::ui::Image* BandOf(UIColorShine& shine) {
        engine::SceneObject* clip = shine.Owner().Children().empty() ? nullptr : shine.Owner().Children().back();
        return clip && clip->Get<engine::ui::Mask>() && !clip->Children().empty()
                   ? clip->Children().front()->Get<engine::ui::Image>()
                   : nullptr;
    }
    engine::Engine engine;
};
}  // namespace

TEST_F(ShineTest, WithoutAGraphicOrABandTheShineTurnsItselfOff) {
    for (const bool graphic : {false, true}) {
        SCOPED_TRACE(graphic);
        UIColorShine& shine = ShiningButton(graphic, !graphic);
        Seconds(0.1);
        EXPECT_FALSE(shine.Enabled());
        EXPECT_EQ(BandOf(shine), nullptr) << "nothing is laid over the button";
    }
}

TEST_F(ShineTest, TheBandSweepsAlongTheCurveInRealTimeAndStartsOverWhenShownAgain) {
    UIColorShine& shine = ShiningButton();
    engine::Time::SetTimeScale(0);  // the shop pauses the game; its buy button shines all the same
    Seconds(1);
    engine::ui::Image* band = BandOf(shine);
    ASSERT_NE(band, nullptr);
    EXPECT_NEAR(shine.shinePositon, 0.5f, 0.05f);
    EXPECT_NEAR(band->Rect().AnchorMin().x, shine.shinePositon - 0.1f, 1e-4f);
    EXPECT_NEAR(band->Rect().AnchorMax().x, shine.shinePositon + 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(band->Color.w, shine.shineEmission);
    EXPECT_FALSE(band->RaycastTarget) << "taps reach the button";

    shine.Owner().SetActive(false);
    shine.Owner().SetActive(true);
    Seconds(0.1);
    EXPECT_LT(shine.shinePositon, -0.3f) << "a button shown again sweeps from the start";
    EXPECT_TRUE(band->Owner().ActiveInHierarchy());
    engine::Time::SetTimeScale(1);
}
