// Small widgets: star rows, the self-closing panel and scaling elements.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/hud/small_widgets.h"

using namespace Game;

namespace {
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("W", [](engine::Scene&) {});
        engine.LoadScene("W");
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5); ++i) engine.Frame(1.0 / 30);
    }
    engine::Engine engine;
};
}  // namespace

TEST_F(WidgetsTest, AStarRowShowsNoMoreStarsThanItHas) {
    auto& row = engine.CreateObject("Stars");
    std::vector<engine::Ref<engine::SceneObject>> stars;
    for (int i = 0; i < 3; ++i) stars.emplace_back(row.AddChild("Star"));
    engine::SceneObject* panel = &row;
    WinnerStarsController* c = nullptr;
    {
        engine::Engine::Hold authoring(engine);
        c = &panel->Add<WinnerStarsController>();
        c->Stars = stars;
    }
    EXPECT_FALSE(stars[0]->ActiveSelf());
    c->SetStarts(5);
    for (auto& s : stars) EXPECT_TRUE(s->ActiveSelf());
    c->SetStarts(1);
    EXPECT_TRUE(stars[0]->ActiveSelf());
    EXPECT_FALSE(stars[1]->ActiveSelf());
}

TEST_F(WidgetsTest, ThePanelClosesAfterFiveSecondsEveryTimeItOpens) {
    auto& panel = engine.CreateObject("Hint");
    panel.Add<TurnOffIn10sec>();
    Seconds(4.9);
    EXPECT_TRUE(panel.ActiveSelf());
    Seconds(0.3);
    EXPECT_FALSE(panel.ActiveSelf());
    panel.SetActive(true);
    Seconds(4.9);
    EXPECT_TRUE(panel.ActiveSelf());
}

TEST_F(WidgetsTest, AScalableElementGrowsToItsSelectedScaleOnce) {
    auto& button = engine.CreateObject("Mode");
    ScalableElement* e = nullptr;
    {
        engine::Engine::Hold authoring(engine);
        e = &button.Add<ScalableElement>();
        e->m_SelectedScale = engine::Vec3{1.2f};
        e->ScaleTime = 0.2f;
    }
    EXPECT_EQ(button.LocalScale(), engine::Vec3{1});
    e->SetSelectStatus(true);
    e->SetSelectStatus(true);
    Seconds(0.1);
    EXPECT_GT(button.LocalScale().x, 1.05f);
    EXPECT_LT(button.LocalScale().x, 1.15f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.2f);
}
