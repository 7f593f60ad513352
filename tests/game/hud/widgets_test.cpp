// Small widgets: star rows, the self-closing panel, scaling elements and the credits roll.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud/credits_manager.h"
#include "game/hud/small_widgets.h"

using namespace Game;

namespace {
// Gives each widget an empty scene, sets its fields under a Hold where it reads them at its start,
// and then steps time in frames of a thirtieth of a second. The checks fall just before and just
// after the moment a widget should change, so the step counts and the widgets' durations belong
// together.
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
        // The controller has to have its stars before its creation step, which hides them; the
        // check after the block relies on that.
        engine::Engine::Hold authoring(engine);
        c = &panel->Add<WinnerStarsController>();
        c->Stars = stars;
    }
    EXPECT_FALSE(stars[0]->ActiveSelf());
    // Five asked for with three in the row: the surplus is ignored and the three show.
    c->SetStarts(5);
    for (auto& s : stars) EXPECT_TRUE(s->ActiveSelf());
    // A lower count also hides stars that were showing, so the row can be set again at any time.
    c->SetStarts(1);
    EXPECT_TRUE(stars[0]->ActiveSelf());
    EXPECT_FALSE(stars[1]->ActiveSelf());
}

TEST_F(WidgetsTest, ThePanelClosesAfterFiveSecondsEveryTimeItOpens) {
    auto& panel = engine.CreateObject("Hint");
    panel.Add<TurnOffIn10sec>();
    // 147 frames, 4.9 s, leave the panel open, and nine more bring it to 5.2 s, past the
    // five-second limit.
    Seconds(4.9);
    EXPECT_TRUE(panel.ActiveSelf());
    Seconds(0.3);
    EXPECT_FALSE(panel.ActiveSelf());
    // Opening again starts a new count. Had the old one run on, the panel would close well before
    // another 4.9 s.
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
    // Selecting what is already selected must not add a second growth on top of the first.
    e->SetSelectStatus(true);
    // Half of the 0.2 s has passed, so the scale is about halfway from 1 to 1.2, near 1.1; the
    // bounds leave room for a frame either way.
    Seconds(0.1);
    EXPECT_GT(button.LocalScale().x, 1.05f);
    EXPECT_LT(button.LocalScale().x, 1.15f);
    // 0.4 s in all is twice the scaling time, which shows that the growth stops at 1.2 and does
    // not overshoot.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.2f);
}

// Lines that fade before the three seconds' wait after the last is over still let the roll start again.
TEST_F(WidgetsTest, TheCreditsStartOverWhenTheirLastLineFadedDuringTheWait) {
    auto& panel = engine.CreateObject("Credits");
    engine::ui::RectOf(panel);
    GlobalComponent::CreditsManager* credits = nullptr;
    {
        engine::Engine::Hold authoring(engine);
        auto& start = panel.AddChild("Start");
        auto& end = panel.AddChild("End");
        // Sets the end 100 units above the start, the distance a line travels before it is gone.
        engine::ui::RectOf(end).SetAnchoredPosition({0, 100});
        credits = &panel.Add<GlobalComponent::CreditsManager>();
        credits->CreditsLines = {"One", "Two"};
        credits->ScrollSpeed = 10;  // a line's life: 100 units at 10 a frame, a third of a second
        credits->TextSample = engine::Template("Line", [](engine::SceneObject& o) {
            engine::ui::RectOf(o).SetSizeDelta({200, 20});
            o.Add<engine::ui::Text>();
        });
        credits->StartTextPosition = engine::ui::RectOf(start);
        credits->EndTextPosition = engine::ui::RectOf(end);
        credits->CreditsPanel = panel;
    }
    // Collects the texts found in the scene; an empty result means that no credit line is left.
    auto shown = [&] {
        std::vector<std::string> texts;
        for (auto* t : engine.FindObjectsOfType<engine::ui::Text>()) texts.push_back(t->GetText());
        return texts;
    };
    Seconds(2);  // every line of the first roll has faded and gone; the wait runs
    EXPECT_TRUE(shown().empty());
    bool again = false;
    // Up to 120 frames, 4 s, more than the whole three-second wait even if none of it had run yet;
    // the loop stops at the first line that appears.
    for (int frame = 0; frame < 4 * 30 && !again; ++frame) {
        engine.Frame(1.0 / 30);
        again = !shown().empty();
    }
    EXPECT_TRUE(again) << "the roll starts over";
}
