// People who keep a spot: the standers at the shops and the metro, the gangs' guards and an old-town madman.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/city/city_plan.h"
#include "content/people/people.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/core/object_respawner.h"
#include "game/core/pool_manager.h"
#include "game/core/sound_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/simple_humanoid_controller.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/npc/talking_object.h"
#include "game/player/player.h"
#include "play/harness/play.h"

using Game::BaseNPC;
using Game::SmartHumanoidController;
using play::Hero;
using play::InGame;
using play::Play;
using Type = Game::BaseNPC::NPCControllerType;

namespace {

constexpr double kSettle = 2.5;  ///< s for the sectors to follow a hero sent across the city

void PutHeroAt(Play& p, const engine::Vec3& at, const engine::Vec3& facing) {
    Hero(p).Teleport(at + engine::Vec3{0, 0.1f, 0}, engine::LookRotation(engine::Normalized(engine::Flat(facing))));
    p.Seconds(0.5);
}

/// Sends the hero far across the city and waits until the sectors round him have woken and those he left have
/// sent their people back.
void SendHeroTo(Play& p, const engine::Vec3& at, const engine::Vec3& facing) {
    PutHeroAt(p, at, facing);
    p.Seconds(kSettle);
}

/// The respawner whose spot's name starts with that text.
Game::GlobalComponent::ObjectRespawner* PostNamed(Play& p, const std::string& prefix) {
    for (auto* r : p.Engine().FindObjectsOfType<Game::GlobalComponent::ObjectRespawner>(true))
        if (r->Owner().Name().rfind(prefix, 0) == 0) return r;
    return nullptr;
}

BaseNPC* KeeperOf(Game::GlobalComponent::ObjectRespawner& post) {
    auto* body = post.ControlledObject();
    return body && body->ActiveInHierarchy() ? body->Get<BaseNPC>() : nullptr;
}

}  // namespace

TEST(PostsPlay, StandersKeepTheirSpotsAndGreetTheHeroWalkingUp) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    for (const char* place : {"ArcadeStander", "PizzeriaStander", "MetroTowersStander"}) {
        SCOPED_TRACE(place);
        auto* post = PostNamed(p, place);
        ASSERT_NE(post, nullptr);
        const engine::Vec3 spot = post->Owner().Position();
        const engine::Vec3 facing = post->Owner().Forward();
        // Well in front of him, out of his greeting's reach, then walked up to him.
        SendHeroTo(p, spot + engine::Flat(facing) * 6.0f, -facing);
        BaseNPC* npc = nullptr;
        ASSERT_TRUE(p.Until(3, [&] { return (npc = KeeperOf(*post)) != nullptr; })) << p.Describe();
        EXPECT_EQ(npc->CurrentControllerType(), Type::Simple);
        p.Seconds(3);
        EXPECT_LT(glm::length(engine::Flat(npc->Owner().Position() - spot)), 1.0f) << "he keeps his spot";
        auto* voice = npc->NPCPhrases.TryGet();
        ASSERT_NE(voice, nullptr);
        // The keys walk the way the camera looks: the hero comes at him from behind the camera.
        const engine::Vec3 view = engine::Normalized(engine::Flat(engine::Camera::Main()->Owner().Forward()));
        PutHeroAt(p, npc->Owner().Position() - view * 5.0f, view);
        const double silentUntil = voice->NextAvaibleTalkTime();
        p.KeyDown(engine::Key::W);
        float nearest = 1e9f;
        const bool greeted = p.Until(3, [&] {
            nearest =
                std::min(nearest, glm::length(engine::Flat(Hero(p).Owner().Position() - npc->Owner().Position())));
            return voice->NextAvaibleTalkTime() != silentUntil;
        });
        p.KeyUp(engine::Key::W);
        EXPECT_TRUE(greeted) << "he says hello to the hero walking up; the hero came within " << nearest << " m";
        p.Picture(std::string("npc_post_") + place);
    }
}

TEST(PostsPlay, AStandersVoiceFollowsTheSoundSettingAndFallsSilentInAPause) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    auto* post = PostNamed(p, "ArcadeStander");
    ASSERT_NE(post, nullptr);
    SendHeroTo(p, post->Owner().Position() + engine::Flat(post->Owner().Forward()) * 6.0f, -post->Owner().Forward());
    BaseNPC* npc = nullptr;
    ASSERT_TRUE(p.Until(3, [&] { return (npc = KeeperOf(*post)) != nullptr; })) << p.Describe();
    const auto* voice = npc->NPCPhrases->Owner().Get<engine::AudioSource>();
    ASSERT_NE(voice, nullptr);
    using Game::Managers::SoundManager;
    const float setting = SoundManager::GetSoundValue();
    SoundManager::SetSoundValue(0.3f);  // as the settings' sound slider does
    EXPECT_FLOAT_EQ(voice->Volume, 0.3f);
    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(3);
    EXPECT_FLOAT_EQ(voice->Volume, 0) << "paused";
    ASSERT_TRUE(p.Tap("Resume"));
    p.Frames(3);
    EXPECT_FLOAT_EQ(voice->Volume, 0.3f) << "resumed";
    SoundManager::SetSoundValue(setting);
}

// The gang and the police are at war: a patrol that walks up to the hangout is set upon and gives as good as it gets.
TEST(PostsPlay, TheHangoutsCrewAndAPolicePatrolFightEachOther) {
    constexpr int kPatrol = 3;
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    const engine::Vec3 hangout = Content::City::Place("GangHangout").Point;
    // The hero looks on from beyond the guards' sight, across the street to the north.
    SendHeroTo(p, hangout + engine::Vec3{0, 0, 30}, {0, 0, -1});
    auto* post = PostNamed(p, "GangHangoutGuard");
    ASSERT_NE(post, nullptr);
    BaseNPC* guard = nullptr;
    ASSERT_TRUE(p.Until(3, [&] { return (guard = KeeperOf(*post)) != nullptr; })) << p.Describe();
    auto* brain = dynamic_cast<SmartHumanoidController*>(guard->CurrentController());
    ASSERT_NE(brain, nullptr) << "a guard stands in his combat brain";
    std::vector<Game::BaseStatusNPC*> crew;
    for (auto* r : p.Engine().FindObjectsOfType<Game::GlobalComponent::ObjectRespawner>(true))
        if (BaseNPC* keeper = r->Owner().Name().rfind("GangHangout", 0) == 0 ? KeeperOf(*r) : nullptr)
            crew.push_back(keeper->StatusNpc.TryGet());
    const auto crewHurt = [&] {
        for (auto* member : crew)
            if (member->IsDead() || member->Health.Current < member->Health.Max) return true;
        return false;
    };

    std::vector<Game::BaseStatusNPC*> patrol;
    for (int i = 0; i < kPatrol; ++i) {
        auto& body = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
            Content::People::PoliceTemplate(), hangout + engine::Vec3{-7, 0.1f, 1.5f * float(i - 1)});
        BaseNPC& officer = *body.Get<BaseNPC>();
        officer.ChangeController(Type::Simple);
        patrol.push_back(officer.StatusNpc.TryGet());
    }
    const auto patrolHurt = [&] {
        for (auto* officer : patrol)
            if (officer->IsDead() || officer->Health.Current < officer->Health.Max) return true;
        return false;
    };
    ASSERT_TRUE(p.Until(5,
                        [&] {
                            for (auto* officer : patrol)
                                if (brain->EnemyTarget() == officer) return true;
                            return false;
                        }))
        << "the guard never went for the patrol\n"
        << p.Describe();
    ASSERT_TRUE(p.Until(15, patrolHurt)) << p.Describe();
    p.Picture("npc_guards_and_patrol");
    // Struck, the officers fight back.
    EXPECT_TRUE(p.Until(20, crewHurt)) << "no officer's blow or shot landed on the crew\n" << p.Describe();
}

TEST(PostsPlay, TheOldTownMadmanGoesForAPasserByAndForTheHero) {
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    auto* post = PostNamed(p, "Maniac");
    ASSERT_NE(post, nullptr);
    const engine::Vec3 spot = post->Owner().Position();
    SendHeroTo(p, spot + engine::Vec3{30, 0, 4}, {-1, 0, 0});
    BaseNPC* maniac = nullptr;
    ASSERT_TRUE(p.Until(3, [&] { return (maniac = KeeperOf(*post)) != nullptr; })) << p.Describe();
    auto* brain = dynamic_cast<SmartHumanoidController*>(maniac->CurrentController());
    ASSERT_NE(brain, nullptr) << "his quiet brain is the combat brain";
    EXPECT_TRUE(brain->IsManiac);

    // The hero walking by is set upon.
    Game::Player& hero = Hero(p);
    PutHeroAt(p, maniac->Owner().Position() + engine::Vec3{6, 0, 0}, {-1, 0, 0});
    const float before = hero.Health.Current;
    ASSERT_TRUE(p.Until(15, [&] { return hero.Health.Current < before; })) << p.Describe();

    // The hero gets away; a passer-by who comes along next is no enemy of anyone's, yet he goes for her.
    PutHeroAt(p, spot + engine::Vec3{30, 0, 4}, {-1, 0, 0});
    auto& body = Game::GlobalComponent::PoolManager::Instance().GetFromPool(
        Content::People::CivilianTemplate(1), maniac->Owner().Position() + engine::Vec3{5, 0.1f, 0});
    BaseNPC& woman = *body.Get<BaseNPC>();
    woman.ChangeController(Type::Simple);
    Game::BaseStatusNPC& status = *woman.StatusNpc;
    const float health = status.Health.Current;
    ASSERT_TRUE(p.Until(15, [&] { return status.IsDead() || status.Health.Current < health; })) << p.Describe();
    p.Picture("npc_madman");
    std::printf("madman: passer-by %.0f -> %.0f, hero %.0f -> %.0f\n", health, status.Health.Current, before,
                hero.Health.Current);
}

// An arrested hero is put down at the big police station's door, where its officers stand: they are the law, not
// guards, and let be a hero who has done them nothing; the one who shoots at one of them has them on him.
TEST(PostsPlay, TheStationsOfficersLeaveTheHeroAloneUntilHeShootsAtThem) {
    constexpr double kWatch = 8;  ///< s he stands among them
    constexpr float kShot = 10;   ///< a pistol round's damage
    constexpr int kOnHim = 3;     ///< officers who answer the shot
    Play p(InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    SendHeroTo(p, Content::City::Place("PoliceStation").Point, {1, 0, 0});
    std::vector<BaseNPC*> officers;
    const auto allUp = [&] {
        officers.clear();
        for (auto* r : p.Engine().FindObjectsOfType<Game::GlobalComponent::ObjectRespawner>(true))
            if (BaseNPC* keeper = r->Owner().Name().rfind("PoliceStation", 0) == 0 ? KeeperOf(*r) : nullptr)
                officers.push_back(keeper);
        return officers.size() >= 7;
    };
    ASSERT_TRUE(p.Until(3, allUp)) << officers.size() << " officers at the station\n" << p.Describe();
    Game::Player& hero = Hero(p);
    const float health = hero.Health.Current;
    p.Seconds(kWatch);
    EXPECT_EQ(hero.Health.Current, health) << "an officer went for the hero who did nothing";

    Game::BaseStatusNPC& struck = *officers.front()->StatusNpc;
    struck.OnHit(Game::DamageType::Bullet, engine::Ref<Game::HitEntity>(hero), kShot, struck.Owner().Position(),
                 engine::Normalized(struck.Owner().Position() - hero.Owner().Position()));
    const auto onHim = [&] {
        int count = 0;
        for (BaseNPC* officer : officers) {
            auto* brain = dynamic_cast<SmartHumanoidController*>(officer->CurrentController());
            if (brain && brain->EnemyTarget() == &hero) ++count;
        }
        return count >= kOnHim;
    };
    EXPECT_TRUE(p.Until(5, onHim)) << "the shot's alarm did not set the officers on him\n" << p.Describe();
    EXPECT_TRUE(p.Until(15, [&] { return hero.Health.Current < health; })) << "no officer's shot landed\n"
                                                                           << p.Describe();
    p.Picture("npc_station_officers");
}
