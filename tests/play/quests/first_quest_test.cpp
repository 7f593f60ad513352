// A new player walks to the mentor's roof, takes the first quest, reaches its point and is paid once.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_screens.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
namespace Q = Game::GlobalComponent::Qwest;
using engine::Vec3;
using play::Hero;
using play::Play;

namespace {
/// A new player who has accepted the privacy terms and sat through the first-run benchmark.
play::PlayOptions NewPlayer() {
    play::PlayOptions o;
    o.arrange = [](engine::Store& prefs, engine::Store&) {
        prefs.SetString("v1_3_PPConfirmed", R"({"$content":true,"$type":"System.Boolean"})");
        prefs.SetString("v1_3_PerformanceDetected", R"({"$content":true,"$type":"System.Boolean"})");
    };
    return o;
}

/// From the menu into the city, as a player does.
bool EnterCity(Play& p) {
    if (!p.Until(15, [&] { return p.SceneIs("Menu") && engine::ui::LocateControl("PlayButton").visible; }))
        return false;
    p.Tap("PlayButton");
    if (!p.Until(20, [&] { return p.SceneIs("Game"); })) return false;
    p.Seconds(1);
    return true;
}

/// Steers with W A S D, relative to the camera, as a player does.
class Walker {
public:
    explicit Walker(Play& p) : m_play(p) {}
    ~Walker() { Release(); }

    /// Walks to `to` (on the ground plane) within `near` metres; false when `seconds` pass first.
    bool To(Vec3 to, double seconds, float near = 0.8f, const std::function<bool()>& arrived = {}) {
        return m_play.Until(seconds, [&] {
            if (arrived && arrived()) {
                Release();
                return true;
            }
            Vec3 at = Hero(m_play).Owner().Position();
            Vec3 d = engine::Flat(to - at);
            m_last = at;
            if (glm::length(d) < near) {
                Release();
                return true;
            }
            Steer(engine::Normalized(d));
            return false;
        });
    }
    /// Where the hero was last seen, for a failed walk.
    std::string Where() const { return fmt::format("hero at ({:.1f}, {:.1f}, {:.1f})", m_last.x, m_last.y, m_last.z); }
    void Release() {
        for (auto& [key, down] : m_down)
            if (down) m_play.KeyUp(key), down = false;
    }

private:
    void Set(engine::KeyCode key, bool want) {
        for (auto& [k, down] : m_down)
            if (k == key && down != want) {
                want ? m_play.KeyDown(k) : m_play.KeyUp(k);
                down = want;
            }
    }
    void Steer(Vec3 dir) {
        auto* cam = engine::Camera::Main();
        Vec3 f = engine::Normalized(engine::Flat(cam->Owner().Forward()));
        Vec3 r{f.z, 0, -f.x};
        float ahead = glm::dot(dir, f), side = glm::dot(dir, r);
        constexpr float kBand = 0.38f;  // about 67 degrees either side of an axis counts
        Set(Key::W, ahead > kBand);
        Set(Key::S, ahead < -kBand);
        Set(Key::D, side > kBand);
        Set(Key::A, side < -kBand);
    }
    Play& m_play;
    Vec3 m_last{0};
    std::pair<engine::KeyCode, bool> m_down[4]{{Key::W, false}, {Key::A, false}, {Key::S, false}, {Key::D, false}};
};

Q::Qwest* Quest(const std::string& name) {
    for (auto& q : Q::GameEventManager::Instance().allQwests)
        if (q->Name == name) return q.get();
    return nullptr;
}

/// Taps through whatever conversation is up.
bool TalkThrough(Play& p) {
    return p.Until(30, [&] {
        auto& dialogs = Game::DialogSystem::DialogManager::Instance();
        if (!dialogs.IsDialogVisible()) return true;
        p.Press(Key::Return);
        return false;
    });
}
}  // namespace

TEST(QuestPlay, ANewPlayerWalksToTheMentorTakesTheFirstQuestAndIsPaidOnce) {
    Play p(NewPlayer());
    int paid = 0;
    {
        ASSERT_TRUE(EnterCity(p)) << p.Describe();
        auto& manager = Q::GameEventManager::Instance();
        Q::Qwest* start = Quest("Start");
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(manager.IsAvailable(*start));
        EXPECT_FALSE(manager.IsAvailable(*Quest("Jumping testing")));  // its parent is not done yet
        const int money = Game::PlayerInfoManager::Money();

        // Up the outside stair on the mentor's south wall, onto the roof and to the golden beacon.
        Walker walk(p);
        // Round the tall brick house south of it, then up the gap between the houses to the stair's foot.
        ASSERT_TRUE(walk.To({-291, 0, -66}, 25)) << walk.Where() << p.Describe();
        ASSERT_TRUE(walk.To({-325, 0, -66}, 25)) << walk.Where() << p.Describe();
        ASSERT_TRUE(walk.To({-325, 0, -43.3f}, 20)) << walk.Where() << p.Describe();
        ASSERT_TRUE(walk.To({-349, 0, -43.3f}, 20)) << walk.Where() << p.Describe();
        ASSERT_TRUE(walk.To({-349, 0, -39}, 10)) << walk.Where() << p.Describe();
        ASSERT_TRUE(walk.To(start->StartPosition, 10, 7)) << walk.Where() << p.Describe();
        p.Picture("quests_start_beacon");
        ASSERT_TRUE(walk.To(start->StartPosition, 15, 0.1f, [&] { return manager.IsActive(*start); })) << p.Describe();
        EXPECT_EQ(manager.MarkedQwest, start);
        p.Frames(20);
        p.Picture("quests_conversation");
        ASSERT_TRUE(TalkThrough(p)) << p.Describe();
        p.Seconds(0.5);
        EXPECT_TRUE(manager.DirectionArrow->ActiveSelf());  // pointing along the roof to the mentor
        p.Picture("quests_arrow");

        // The quest panel lists it with its task.
        ASSERT_TRUE(p.Tap("QuestsButton"));
        p.Frames(2);
        p.Picture("quests_quest_panel");
        auto* panel = p.Engine().FindObjectOfType<Q::QwestPanelManager>();
        ASSERT_NE(panel, nullptr);
        ASSERT_GE(panel->Records.size(), 2u);
        EXPECT_EQ(panel->Records[1]->Qwest, start);
        EXPECT_EQ(panel->Records[1]->Text->GetText(), "Start workin': Go to Redezur");
        p.Press(Key::Escape);
        p.Frames(2);

        // Along the roof to the mentor.
        Vec3 goal = start->GetQwestTarget()->Position();
        ASSERT_TRUE(walk.To(goal, 25, 0.1f, [&] { return !manager.IsActive(*start); })) << p.Describe();
        auto& reward = Q::QwestCompletePanel::Instance();
        EXPECT_TRUE(reward.Showing());
        EXPECT_EQ(Game::PlayerInfoManager::Money(), money + 30);
        ASSERT_TRUE(TalkThrough(p)) << p.Describe();
        p.Picture("quests_reward_panel");
        EXPECT_EQ(reward.LineTexts(), (std::vector<std::string>{"+30 money!", "+500 EXP!"}));
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // the panel holds the game still
        ASSERT_TRUE(p.Tap("Continue"));
        p.Frames(2);
        EXPECT_FALSE(reward.Showing());
        EXPECT_GT(engine::Time::TimeScale(), 0.0f);
        EXPECT_TRUE(Q::QwestProfile::QwestStatus().ContainsKey("Start"));
        EXPECT_TRUE(manager.IsAvailable(*Quest("Jumping testing")) || manager.IsActive(*Quest("Jumping testing")));
        p.Seconds(1);
        EXPECT_EQ(Game::PlayerInfoManager::Money(), money + 30);
        paid = money + 30;
    }
    // After a restart the first quest stays done and unpaid; its follow-up waits at the roof's edge.
    p.Restart();
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto& manager = Q::GameEventManager::Instance();
    EXPECT_FALSE(manager.IsAvailable(*Quest("Start")));
    EXPECT_TRUE(manager.IsAvailable(*Quest("Jumping testing")));
    EXPECT_EQ(Game::PlayerInfoManager::Money(), paid);
}
