// The message feed: one line at a time, in order, a few on screen, frozen while paused.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/pool_manager.h"
#include "game/hud/in_game_log_manager.h"

using Game::MessageType;
using Game::GlobalComponent::InGameLogManager;

namespace {
// Loads a scene with a pool manager and a feed, then registers messages and steps time in frames
// of a thirtieth of a second. A message waits in the queue, is shown as a text line at the top
// once the interval since the previous one has passed, and leaves by age or when too many lines
// are up. Queued() and Shown() give the two counts, and the texts themselves are looked up in the
// scene.
class FeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("Hud", [this](engine::Scene& s) {
            s.CreateRoot("Pools").Add<Game::GlobalComponent::PoolManager>();
            auto& canvas = s.CreateRoot("Canvas");
            canvas.Add<engine::ui::Canvas>();
            auto& panel = canvas.AddChild("Feed");
            engine::ui::RectOf(panel);
            auto& start = panel.AddChild("Start");
            // The start rectangle's height of 60 is the step by which older lines move down.
            engine::ui::RectOf(start).SetSizeDelta({400, 60});
            auto& feed = canvas.Add<InGameLogManager>();
            feed.TextSample = engine::Template("FeedLine", [](engine::SceneObject& line) {
                engine::ui::RectOf(line);
                line.Add<engine::ui::Text>();
            });
            feed.InGameLogPanel = panel;
            feed.StartTextPosition = engine::ui::RectOf(start);
            feed.StartedShowTime = 0.5f;
            feed.MessageLifeTime = 10;
            // Three lines stay up with a limit of 4, as the line that reaches the limit pushes out
            // the oldest.
            feed.MaxMessageCount = 4;
        });
        engine.LoadScene("Hud");
        engine.Frame(1.0 / 30);
    }
    void Seconds(double s) {
        // Adding 0.5 before the cut to int rounds to the nearest frame: 0.1 s gives 3 frames, 1.2
        // s gives 36.
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5); ++i) engine.Frame(1.0 / 30);
    }
    engine::Engine engine;
};
}  // namespace

TEST_F(FeedTest, LinesShowOneByOneInOrderAndAtMostThreeStay) {
    auto& feed = InGameLogManager::Instance();
    for (int i = 0; i < 5; ++i) feed.RegisterNewMessage(MessageType::Money, std::to_string(i));
    EXPECT_EQ(feed.Queued(), 5u);
    Seconds(0.1);
    EXPECT_EQ(feed.Shown(), 1u);
    // 0.6 s have passed in total, one interval of 0.5 s after the first line, so a second is due
    // but not a third.
    Seconds(0.5);
    EXPECT_EQ(feed.Shown(), 2u);
    // By 2.6 s the five lines have had their turns, about 0, 0.5, 1, 1.5 and 2 s. None is near its
    // 10 s of life, so the missing two left because of the limit.
    Seconds(2);
    EXPECT_EQ(feed.Queued(), 0u);
    EXPECT_EQ(feed.Shown(), 3u);  // the fourth on screen pushes the oldest out in the same step
}

TEST_F(FeedTest, FormatsAndColoursComeFromTheType) {
    auto& feed = InGameLogManager::Instance();
    feed.RegisterNewMessage(MessageType::QuestFinished, "{Bank} job");
    Seconds(0.1);
    auto lines = engine.FindObjectsOfType<engine::ui::Text>();
    ASSERT_EQ(lines.size(), 1u);
    // Braces inside the message come through unchanged, so the text is inserted and not read as a
    // format itself.
    EXPECT_EQ(lines[0]->GetText(), "'{Bank} job' complete!");
    EXPECT_EQ(lines[0]->Color, engine::Vec4(1, 1, 0.8f, 1));
}

TEST_F(FeedTest, WhilePausedNothingIsShownAndNothingExpires) {
    auto& feed = InGameLogManager::Instance();
    feed.RegisterNewMessage(MessageType::HealthPack, "25");
    Seconds(0.1);
    feed.RegisterNewMessage(MessageType::HealthPack, "30");
    engine::Time::SetTimeScale(0);
    // 20 s is twice a line's life and forty intervals, yet with time scale 0 neither the shown nor
    // the queued message moves.
    Seconds(20);
    EXPECT_EQ(feed.Shown(), 1u);
    EXPECT_EQ(feed.Queued(), 1u);
    engine::Time::SetTimeScale(1);
    Seconds(1);
    EXPECT_EQ(feed.Shown(), 2u);
}

TEST_F(FeedTest, EachNewLineTakesTheTopAndTheShownOnesStepDownALine) {
    auto& feed = InGameLogManager::Instance();
    feed.RegisterNewMessage(MessageType::SitInCar, "Cervo");
    feed.RegisterNewMessage(MessageType::RadioName, "Your FM");
    feed.RegisterNewMessage(MessageType::Money, "20");
    // Lines appear at about 0, 0.5 and 1 s, so 1.2 s is just enough for three.
    Seconds(1.2);
    ASSERT_EQ(feed.Shown(), 3u);
    // Keyed by text, so the check does not depend on the order in which the lines are found.
    std::map<std::string, float> heights;
    for (auto* text : engine.FindObjectsOfType<engine::ui::Text>())
        if (text->Owner().ActiveInHierarchy())
            heights[text->GetText()] = engine::ui::RectOf(text->Owner()).AnchoredPosition().y;
    EXPECT_FLOAT_EQ(heights["20 money"], 0);
    EXPECT_FLOAT_EQ(heights["Your FM"], -60);
    EXPECT_FLOAT_EQ(heights["Cervo"], -120);
}
