// The arena from the street: in through the sunken door, a run in the pit, its end, and back out to the city.
#include <gtest/gtest.h>

#include "content/arena/arena_place.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/game_mode.h"
#include "game/missions/arena/npc_generators.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using engine::Vec3;
using play::InGame;
using play::Play;

namespace {

/// The hero, also while a blow has knocked him down (his body is then a ragdoll and he is inactive).
Game::Player& Fighter(Play& p) {
    auto* hero = p.Engine().FindObjectOfType<Game::Player>(true);
    if (!hero) throw std::runtime_error("no hero");
    return *hero;
}

bool Visible(const std::string& name) { return engine::ui::LocateControl(name).visible; }

std::string TextOf(Play& p, const std::string& path) {
    for (engine::Scene* s : p.Engine().LoadedScenes())
        for (engine::SceneObject* r : s->Roots())
            if (engine::SceneObject* o = r->Find(path))
                if (auto* t = o->Get<engine::ui::Text>()) return t->GetText();
    return "";
}

/// Puts the hero down on the forecourt facing the door and walks him in until the arena's menu shows.
bool WalkThroughTheDoor(Play& p) {
    if (!p.Until(10, [&] { return p.SceneIs("Game"); })) return false;
    p.Seconds(1);
    const Vec3 door = Content::Arena::kDoor;
    Fighter(p).Teleport(door + Vec3{0, 0.05f, 6}, engine::LookRotation(Vec3{0, 0, -1}));
    p.Seconds(1.5);  // the camera settles behind him
    p.Picture("arena_door");
    // The way in is straight south: the key that walks that way from where the camera looks.
    const Vec3 f = engine::Normalized(engine::Flat(engine::Camera::Main()->Owner().Forward()));
    const Vec3 south{0, 0, -1};
    const float ahead = glm::dot(south, f), side = glm::dot(south, Vec3{f.z, 0, -f.x});
    const engine::KeyCode key =
        std::abs(ahead) > std::abs(side) ? (ahead > 0 ? Key::W : Key::S) : (side > 0 ? Key::D : Key::A);
    p.KeyDown(key);
    const bool inside = p.Until(8, [&] { return Visible("ArenaFight"); });
    p.KeyUp(key);
    const Vec3 at = Fighter(p).Owner().Position();
    EXPECT_TRUE(inside) << "hero at " << at.x << " " << at.y << " " << at.z;
    return inside;
}

bool InThePit(Play& p) {
    return p.Until(20, [&] {
        return p.Engine().FindScene(Content::Arena::kArenaScene) &&
               Fighter(p).Owner().Position().y < Content::Arena::kPit.y + 3 && Visible("Jump");
    });
}

/// Living enemies of the pit.
int Living(Play& p) {
    int n = 0;
    for (auto* e : p.Engine().FindObjectsOfType<Game::HitEntity>())
        if (e->Faction != Game::Faction::Player && !e->IsDead() && e->Owner().Position().y < Content::Arena::kPit.y + 5)
            ++n;
    return n;
}

}  // namespace

TEST(ArenaPlay, AWaveRunFromTheDoorToTheResultAndBackOutToTheStreet) {
    Play p(InGame());
    ASSERT_TRUE(WalkThroughTheDoor(p)) << p.Describe();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // the menu holds the street still
    p.Picture("arena_choose");
    ASSERT_TRUE(p.Tap("WavesButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("ArenaFight"));
    ASSERT_TRUE(InThePit(p)) << p.Describe();
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Game::ArenaWave::Number(), 0);
    EXPECT_EQ(TextOf(p, "Canvas/Game/Controls/ArenaInfo/Info"), "1 Wave");
    ASSERT_TRUE(p.Until(10, [&] { return Living(p) >= 2; })) << p.Describe();
    p.Seconds(2);
    p.Picture("arena_fight");

    // Standing still, the zombies win: the run ends on the result panel, and the street stays still behind it.
    ASSERT_TRUE(p.Until(120, [&] { return Visible("ArenaAgain"); })) << p.Describe();
    EXPECT_TRUE(Fighter(p).IsDead());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/ResultPanel/Plate/Title"), "Your result is");
    p.Picture("arena_result");

    // Back leaves the run: the pit unloads and the hero stands alive outside the door, the menu before him.
    ASSERT_TRUE(p.Tap("ArenaResultBack"));
    ASSERT_TRUE(p.Until(5, [&] { return !p.Engine().FindScene(Content::Arena::kArenaScene); })) << p.Describe();
    EXPECT_FALSE(Fighter(p).IsDead());
    EXPECT_NEAR(Fighter(p).Owner().Position().z, Content::Arena::kOutside.z, 1.5f);
    EXPECT_TRUE(Visible("ArenaLeave"));
    EXPECT_EQ(Living(p), 0);
    ASSERT_TRUE(p.Tap("ArenaLeave"));
    p.Frames(3);
    EXPECT_TRUE(Visible("Jump"));
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
}
