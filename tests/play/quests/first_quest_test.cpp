// A new player walks to the mentor's roof, takes the first quest, reaches its point and is paid once.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/camera/view_blockers.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_screens.h"
#include "game/missions/qwest_triggers.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace Key = engine::Key;
namespace Q = Game::GlobalComponent::Qwest;
using engine::Vec3;
using play::EnterCity;
using play::Hero;
using play::NewPlayer;
using play::Play;
using play::Walker;

namespace {
Q::Qwest* Quest(const std::string& name) {
    for (auto& q : Q::GameEventManager::Instance().allQwests)
        if (q->Name == name) return q.get();
    return nullptr;
}

/// The top of the glow over the quest's start beacon, as far as it is drawn.
Vec3 StartBeaconTop(Play& p, const Q::Qwest& quest) {
    for (auto* start : p.Engine().FindObjectsOfType<Q::QwestStart>())
        if (start->Qwest == &quest)
            if (auto* look = start->Owner().GetInChildren<engine::MeshRenderer>()) {
                auto box = look->WorldBounds();
                return {box.center.x, box.Max().y, box.center.z};
            }
    return Vec3{0};
}

constexpr float kEyeHeight = 1.6f;   ///< m over the hero's feet
constexpr float kCameraRoom = 3.5f;  ///< m from the camera to his eyes, of the 4 it keeps on open ground

/// What solid or leaves stand between `eye` and `to`: empty when nothing does.
std::string InTheWay(const Vec3& eye, const Vec3& to) {
    const Vec3 way = glm::normalize(to - eye);
    const float length = glm::distance(eye, to);
    if (Game::Character::ViewBlockers::NearestInScene(eye, way, length) < length) return "leaves or an awning";
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(eye, way, hit, length, engine::LayerMask::Everything(),
                                  engine::QueryTriggers::Ignore))
        return {};
    return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f})", hit.Object() ? hit.Object()->Name() : std::string("?"),
                       hit.point.x, hit.point.y, hit.point.z);
}

bool SeenFromCamera(const Vec3& to) { return InTheWay(engine::Camera::Main()->Owner().Position(), to).empty(); }

/// The top bar drawn over where `sight` shows on screen: empty when none is.
std::string HudOver(const engine::Camera& camera, const Vec3& sight) {
    const Vec3 at = camera.WorldToScreenPoint(sight);
    for (auto* canvas : engine::ui::Canvas::Active())
        for (const char* bar : {"Money", "WantedStars"})
            if (auto* found = canvas->Owner().FindDeep(bar, false);
                found && found->ActiveInHierarchy() && engine::ui::RectOf(*found).ScreenRect().Contains(at))
                return bar;
    return {};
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

        // The start stands on a roof behind the shops. From the start its light shows over them, and through the
        // passage in the shops a new player sees the stair and the beacon.
        const Vec3 top = StartBeaconTop(p, *start);
        ASSERT_GT(top.y, start->StartPosition.y) << "no beacon at the first quest's start";
        EXPECT_TRUE(SeenFromCamera(top - Vec3{0, 1, 0})) << "the first quest's beacon is hidden from the start street";
        const Vec3 eye = Hero(p).Owner().Position() + Vec3{0, kEyeHeight, 0};
        const Vec3 stairFoot{-325, 2.3f, -43.3f};
        const Vec3 upTheStair{-331, 4.8f, -43.3f};  // the ammunition counter by the passage hides its very foot
        const Vec3 beacon = start->StartPosition + Vec3{0, 1.5f, 0};
        for (const Vec3& sight : {upTheStair, beacon})
            EXPECT_EQ(InTheWay(eye, sight), "")
                << fmt::format("({:.1f}, {:.1f}, {:.1f}) is hidden from the start", sight.x, sight.y, sight.z);
        // And he starts turned to them, with room behind him: a new player does not know to look round first, and a
        // camera pushed up against a wall lets his head fill the view.
        const engine::Camera& camera = *engine::Camera::Main();
        EXPECT_GT(glm::distance(camera.Owner().Position(), eye), kCameraRoom) << "the camera stands against a wall";
        for (const Vec3& sight : {upTheStair, beacon}) {
            const Vec3 v = camera.WorldToViewportPoint(sight);
            EXPECT_TRUE(v.z > 0 && v.x > 0.1f && v.x < 0.9f && v.y > 0.1f && v.y < 1)
                << fmt::format("({:.1f}, {:.1f}, {:.1f}) is at ({:.2f}, {:.2f}) of the start's view", sight.x, sight.y,
                               sight.z, v.x, v.y);
            EXPECT_EQ(InTheWay(camera.Owner().Position(), sight), "")
                << fmt::format("({:.1f}, {:.1f}, {:.1f}) is hidden from the start's view", sight.x, sight.y, sight.z);
            const std::string bar = HudOver(camera, sight);
            EXPECT_EQ(bar, "") << fmt::format("({:.1f}, {:.1f}, {:.1f}) is behind the HUD", sight.x, sight.y, sight.z);
        }
        p.Picture("quests_first_view");

        // Across the street, through the passage to the stair's foot, up the outside stair on the mentor's
        // south wall, onto the roof and to the golden beacon.
        Walker walk(p);
        ASSERT_TRUE(walk.To({-305, 0, -43.5f}, 25)) << walk.Where() << p.Describe();
        ASSERT_TRUE(walk.To(stairFoot, 20)) << walk.Where() << p.Describe();
        ASSERT_TRUE(walk.To({-335, 0, -43.3f}, 10)) << walk.Where() << p.Describe();  // halfway up
        ASSERT_TRUE(walk.To({-349, 0, -43.3f}, 10)) << walk.Where() << p.Describe();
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
