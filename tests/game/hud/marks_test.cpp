// Screen marks: on the target in view, on the border toward it otherwise; hidden when near.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"
#include "game/hud/ui_mark_manager.h"
#include "game/tools/fast_math.h"

using namespace Game;
using GlobalComponent::UIMarkView;
using Tools::FastMath;

TEST(FastMath, RectanglesSegmentsAndBorders) {
    // Holds x, y, width and height, so the right edge lies at 0.1 + 0.8 = 0.9.
    engine::Vec4 r{0.1f, 0.1f, 0.8f, 0.8f};
    EXPECT_TRUE(FastMath::PointInRect({0.9f, 0.5f, 0}, r));  // the edge counts as inside
    EXPECT_FALSE(FastMath::PointInRect({0.91f, 0.5f, 0}, r));
    // The segment runs level from the centre out past the right side, so it crosses the border at
    // x = 0.9 with y unchanged.
    engine::Vec3 at = FastMath::LineIntersectionRect({0.5f, 0.5f, 0}, {2.5f, 0.5f, 0}, r);
    EXPECT_NEAR(at.x, 0.9f, 1e-5);
    EXPECT_NEAR(at.y, 0.5f, 1e-5);
    // A vector this short gives no usable direction, so the result is zero and not a vector of
    // length 20.
    EXPECT_EQ(FastMath::SetVectorLength({1e-6f, 0, 0}, 20), engine::Vec3{0});
}

namespace {
class MarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.AddModule<engine::ui::UiModule>();
        engine::ui::Screen::Set({1280, 720});
        // The builder stores pointers to the scene's objects in the fixture; they are null until
        // the scene has loaded.
        engine.RegisterScene("Marks", [this](engine::Scene& s) {
            auto& cam = s.CreateRoot("Camera");
            camera = &cam.Add<engine::Camera>();
            auto& canvas = s.CreateRoot("Canvas");
            canvas.Add<engine::ui::Canvas>().Mode = engine::ui::ScaleMode::ConstantPixelSize;
            auto& markObject = canvas.AddChild("Mark");
            engine::ui::RectOf(markObject);
            markObject.Add<engine::ui::CanvasGroup>();
            view = &markObject.Add<UIMarkView>();
            view->m_CanvasGroup = markObject.Get<engine::ui::CanvasGroup>();
            target = &s.CreateRoot("Target", {0, 0, 10});
            manager = &s.CreateRoot("Marks").Add<UIMarkManager>();
            manager->m_Camera = *camera;
            manager->m_StaticMark.mark = view;
            manager->m_StaticMark.target = *target;
        });
        engine.LoadScene("Marks");
    }
    // Runs two frames so that a moved target has reached the mark, then turns the mark's screen
    // position into viewport units.
    engine::Vec3 ViewportOfMark() {
        engine.Frame(1.0 / 30);
        engine.Frame(1.0 / 30);
        return camera->ScreenToViewportPoint(view->Rect().Position());
    }
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    UIMarkView* view = nullptr;
    engine::SceneObject* target = nullptr;
    UIMarkManager* manager = nullptr;
};
}  // namespace

TEST_F(MarksTest, TheMarkSitsOnAVisibleTargetAndOnTheBorderTowardOthers) {
    engine::Vec3 v = ViewportOfMark();
    EXPECT_NEAR(v.x, 0.5f, 0.01f);
    EXPECT_NEAR(v.y, 0.5f, 0.01f);
    target->SetPosition({200, 0, 10});  // far right, in front
    v = ViewportOfMark();
    EXPECT_NEAR(v.x, 0.9f, 0.01f);
    // Plain projection mirrors a point behind the camera to the other side, so this checks that
    // the mark still lies to the left.
    target->SetPosition({-1, 0, -10});  // behind, a little to the left
    v = ViewportOfMark();
    EXPECT_LT(v.x, 0.5f);
}

TEST_F(MarksTest, TheStaticMarkHidesNearItsTarget) {
    manager->m_StaticMark.MinDistanceView = 3;
    target->SetPosition({0, 0, 3.4f});  // 2.9 m from the point half a metre before the camera
    ViewportOfMark();
    EXPECT_TRUE(view->Hidden());
    // 3.6 - 0.5 = 3.1 metres, just over the limit of 3, so the mark comes back.
    target->SetPosition({0, 0, 3.6f});
    ViewportOfMark();
    EXPECT_FALSE(view->Hidden());
}
