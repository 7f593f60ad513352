// The arena from the street: in through the sunken door, a run in the pit, its end, and back out to the city.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "content/arena/arena_place.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/core/app_preferences.h"
#include "game/core/doors/animatable_doors.h"
#include "game/core/pool_manager.h"
#include "game/core/sound_manager.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/game_mode.h"
#include "game/missions/arena/npc_generators.h"
#include "game/missions/arena/prize_wheel.h"
#include "game/missions/arena/roulette_panel.h"
#include "game/missions/arena/survival_timer.h"
#include "game/missions/cutscene_manager.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_screens.h"
#include "game/npc/arena/effect_dying_hit_entity.h"
#include "game/npc/arena/ragdollable_hit_entity.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace Key = engine::Key;
namespace Q = Game::GlobalComponent::Qwest;
using engine::Vec3;
using play::EnterCity;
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

engine::SceneObject* ObjectAt(Play& p, const std::string& path) {
    for (engine::Scene* s : p.Engine().LoadedScenes())
        for (engine::SceneObject* r : s->Roots())
            if (engine::SceneObject* o = r->Find(path)) return o;
    return nullptr;
}

std::string TextOf(Play& p, const std::string& path) {
    engine::SceneObject* o = ObjectAt(p, path);
    auto* t = o ? o->Get<engine::ui::Text>() : nullptr;
    return t ? t->GetText() : "";
}

/// Puts the hero down on the forecourt facing the door and walks him in until the arena's menu shows.
bool WalkThroughTheDoor(Play& p) {
    if (!p.Until(10, [&] { return p.SceneIs("Game"); })) return false;
    p.Seconds(1);
    const Vec3 door = Content::Arena::kDoor;
    Fighter(p).Teleport(door + Vec3{0, 0.05f, 6}, engine::LookRotation(Vec3{0, 0, -1}));
    p.Seconds(1.5);  // the camera settles behind him
    p.Picture("arena_door");
    // Straight south to the leaves: they swing open as he steps up, and a cutscene walks him into the opening.
    auto* leaves = p.Engine().FindObjectOfType<Game::RoomAnimatableDoor>();
    play::Walker walk(p);
    const bool open = walk.To(door + Vec3{0, 0, 1}, 6, 0.3f,
                              [&] { return leaves && leaves->State() == Game::DoorAnimator::DoorState::FullOpen; });
    EXPECT_TRUE(open);
    p.Seconds(1);
    p.Picture("arena_door_cutscene");
    const bool inside = p.Until(8, [&] { return Visible("ArenaFight"); });
    EXPECT_NE(Game::ClosedRoom::Current(), nullptr);
    const Vec3 at = Fighter(p).Owner().Position();
    EXPECT_TRUE(inside) << "hero at " << at.x << " " << at.y << " " << at.z;
    return inside;
}

/// Leaves the arena's menu: the door's cutscene walks him out onto the forecourt and hands him back his controls.
bool WalkOut(Play& p) {
    if (!p.Tap("ArenaLeave")) return false;
    return p.Until(10, [] { return Visible("Jump") && Game::ClosedRoom::Current() == nullptr; });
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

/// The objects below one, itself included, inactive ones too.
int ObjectsBelow(engine::SceneObject* o) {
    if (!o) return 0;
    int n = 1;
    for (engine::SceneObject* c : o->Children()) n += ObjectsBelow(c);
    return n;
}

/// Zombies handed out by the pools, alive or lying dead.
int ZombiesOut() {
    std::vector<Game::HitEntity*> out(512);
    const int n = Game::GlobalComponent::PoolManager::Instance().GetItemInUse<Game::HitEntity>(std::span(out));
    int zombies = 0;
    for (int i = 0; i < n; ++i)
        if (dynamic_cast<Brekko::Entity::RagdollableHitEntity*>(out[i]) ||
            dynamic_cast<Brekko::Entity::EffectDyingHitEntity*>(out[i]))
            ++zombies;
    return zombies;
}

/// A player who has been here before: past the privacy terms and the first-run tuning, with chips on the wave
/// wheel. He comes in by the menu, so the whole game runs, his purse too.
play::PlayOptions WithChips(int chips) {
    play::PlayOptions o;
    o.ads = play::RewardedAdsOnly();
    o.arrange = [chips](engine::Store& prefs, engine::Store&) {
        prefs.SetString("v1_3_PPConfirmed", R"({"$content":true,"$type":"System.Boolean"})");
        prefs.SetString("v1_3_PerformanceDetected", R"({"$content":true,"$type":"System.Boolean"})");
        prefs.SetInt("ChipsWave", chips);
    };
    return o;
}

/// Pulls the wheel's lever from its rest to the far right and lets go.
void Pull(Play& p) {
    engine::SceneObject* lever = ObjectAt(p, "Canvas/Game/ArenaMenus/RoulettePanel/Plate/WheelPull");
    ASSERT_NE(lever, nullptr);
    const engine::ui::Rect area = lever->Get<engine::ui::RectTransform>()->ScreenRect();
    const float y = area.Center().y, x0 = area.min.x + 3, x1 = area.Max().x - 2;
    p.Drag(engine::Vec2(x0, y), engine::Vec2(x1, y), 0.4);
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
    {  // the count is written clear of the wanted stars' plate
        engine::SceneObject* info = ObjectAt(p, "Canvas/Game/Controls/ArenaInfo/Info");
        engine::SceneObject* stars = ObjectAt(p, "Canvas/Game/Controls/WantedStars");
        ASSERT_TRUE(info && stars);
        const engine::ui::Rect a = info->Get<engine::ui::RectTransform>()->ScreenRect();
        const engine::ui::Rect b = stars->Get<engine::ui::RectTransform>()->ScreenRect();
        const bool apart = a.Max().x <= b.min.x || b.Max().x <= a.min.x || a.Max().y <= b.min.y || b.Max().y <= a.min.y;
        EXPECT_TRUE(apart) << "the count at (" << a.min.x << ", " << a.min.y << ") to (" << a.Max().x << ", "
                           << a.Max().y << "), the stars at (" << b.min.x << ", " << b.min.y << ") to (" << b.Max().x
                           << ", " << b.Max().y << ")";
    }
    ASSERT_TRUE(p.Until(10, [&] { return Living(p) >= 2; })) << p.Describe();
    p.Seconds(2);
    p.Picture("arena_fight");

    // Standing still, the zombies win: the run ends on the result panel, and the street stays still behind it.
    ASSERT_TRUE(p.Until(120, [&] { return Visible("ArenaAgain"); })) << p.Describe();
    EXPECT_TRUE(Fighter(p).IsDead());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/ResultPanel/Plate/Title"), "Your result is");
    p.Picture("arena_result");

    // Back leaves the run: the pit unloads and the hero stands alive in the doorway, the menu before him.
    ASSERT_TRUE(p.Tap("ArenaResultBack"));
    ASSERT_TRUE(p.Until(5, [&] { return !p.Engine().FindScene(Content::Arena::kArenaScene); })) << p.Describe();
    EXPECT_FALSE(Fighter(p).IsDead());
    EXPECT_LT(glm::length(Fighter(p).Owner().Position() - Content::Arena::kDoorway), 0.5f);
    EXPECT_NE(Game::ClosedRoom::Current(), nullptr);
    EXPECT_TRUE(Visible("ArenaLeave"));
    EXPECT_EQ(Living(p), 0);
    // Leave walks him out through the door's cutscene, as when he leaves before a run.
    ASSERT_TRUE(p.Tap("ArenaLeave"));
    p.Seconds(0.2);
    auto* door = p.Engine().FindObjectOfType<Game::RoomAnimatableDoor>();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->m_ExitCutsceneManager && door->m_ExitCutsceneManager->Inited()) << "the exit cutscene runs";
    p.Seconds(1.0);
    p.Picture("arena_walk_out");
    ASSERT_TRUE(p.Until(10, [] { return Visible("Jump") && Game::ClosedRoom::Current() == nullptr; })) << p.Describe();
    EXPECT_FALSE(Fighter(p).IsDead());
    EXPECT_LT(glm::length(engine::Flat(Fighter(p).Owner().Position() - Content::Arena::kOutside)), 1.5f);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
}

TEST(ArenaPlay, ASurvivalRunKeepsItsClockAndPoisonAndARestartStartsBothAgain) {
    Play p(InGame());
    ASSERT_TRUE(WalkThroughTheDoor(p)) << p.Describe();
    ASSERT_TRUE(p.Tap("SurvivalButton"));
    p.Frames(2);
    EXPECT_NE(TextOf(p, "Canvas/Game/ArenaMenus/ChoosePanel/Plate/About/Description").find("poison"),
              std::string::npos);
    ASSERT_TRUE(p.Tap("ArenaFight"));
    ASSERT_TRUE(InThePit(p)) << p.Describe();
    p.Seconds(3);
    EXPECT_EQ(TextOf(p, "Canvas/Game/Controls/ArenaInfo/Info"),
              std::to_string(Game::SurvivalTimer::CurrentTimeToInt()) + " S ");
    EXPECT_EQ(TextOf(p, "Canvas/Game/Controls/ArenaInfo/PoisonText"), "Zombie Posion");
    auto* bar = ObjectAt(p, "Canvas/Game/Controls/ArenaInfo/Poison")->Get<engine::ui::Slider>();
    // Past the grace period without a blow the poison fills and the bar follows it.
    ASSERT_TRUE(p.Until(30, [&] { return Game::ZombiePosionTimer::Value() > 1 || Visible("ArenaAgain"); }))
        << p.Describe();
    p.Frames(2);
    if (!Visible("ArenaAgain")) {
        EXPECT_NEAR(bar->Value(), Game::ZombiePosionTimer::Value() / 20, 0.02f);
    }
    p.Picture("arena_survival");
    ASSERT_TRUE(p.Until(120, [&] { return Visible("ArenaAgain"); })) << p.Describe();
    const float lasted = Game::PlayerInfo::LastResult();
    EXPECT_GT(lasted, 3);
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/ResultPanel/Plate/Title"), "New Record!");
    EXPECT_FLOAT_EQ(Game::AppPreferences::GetFloat("SurvivalKey"), lasted);

    // Again: alive, the clock from 0 and the bar empty, even though the poison was not empty before.
    ASSERT_TRUE(p.Tap("ArenaAgain"));
    p.Frames(3);
    EXPECT_FALSE(Fighter(p).IsDead());
    EXPECT_LT(Game::SurvivalTimer::CurrentTime(), 1);
    // The poison starts again from 0 and, the grace period long spent, grows at once; the bar follows it down.
    EXPECT_LT(Game::ZombiePosionTimer::Value(), 0.5f);
    EXPECT_NEAR(bar->Value(), Game::ZombiePosionTimer::Value() / 20, 0.01f);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);

    // The best outlives the game.
    p.Restart();
    ASSERT_TRUE(p.Until(10, [&] { return p.SceneIs("Game"); }));
    EXPECT_FLOAT_EQ(Game::AppPreferences::GetFloat("SurvivalKey"), lasted);
}

TEST(ArenaPlay, TheWheelStopsOnThePrizeItPaysAndAWatchedAdRaisesAShare) {
    Play p(WithChips(2));
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    ASSERT_TRUE(WalkThroughTheDoor(p)) << p.Describe();
    ASSERT_TRUE(Visible("WaveWheel"));
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/ChoosePanel/Plate/Wheels/WaveWheel/Chips"), "2");
    ASSERT_TRUE(p.Tap("WaveWheel"));
    p.Frames(2);
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/RoulettePanel/Plate/Spins"), "You have 2 spins");
    p.Picture("arena_wheel");
    auto* wheel = p.Engine().FindObjectOfType<RoulettePanel>();
    ASSERT_NE(wheel, nullptr);

    // Luck up: the house ad runs its time, is collected, and the chosen prize's share grows for the next spin.
    ASSERT_TRUE(p.Tap("LuckButton"));
    p.Frames(2);
    p.Picture("arena_luck");
    const float before = wheel->Distribution()[5].Probability;  // the rifle, the first luck prize
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/RoulettePanel/Plate/LuckPanel/Plate/Buttons/LuckUp0/Button/Luck"),
              "+20%");
    ASSERT_TRUE(p.Tap("Canvas/Game/ArenaMenus/RoulettePanel/Plate/LuckPanel/Plate/Buttons/LuckUp0/Button"));
    p.Frames(2);
    EXPECT_FALSE(Visible("AdCollect"));
    ASSERT_TRUE(p.Until(6, [&] { return Visible("AdCollect"); }));
    p.Picture("arena_house_ad");
    ASSERT_TRUE(p.Tap("AdCollect"));
    p.Frames(3);
    EXPECT_TRUE(wheel->Luck());
    EXPECT_NEAR(wheel->Distribution()[5].Probability, (before + 0.2f) / 1.2f, 1e-4f);
    EXPECT_TRUE(Visible("LuckIndicator"));

    const int money = Game::PlayerInfoManager::Money(), gems = Game::PlayerInfoManager::Gems(),
              xp = Game::PlayerInfoManager::Experience();
    using Game::Managers::SoundManager;
    const float setting = SoundManager::GetSoundValue();
    SoundManager::SetSoundValue(0.3f);  // as the settings' sound slider does
    Pull(p);
    EXPECT_TRUE(wheel->Spinning());
    const auto* ratchet = wheel->Owner().Get<engine::AudioSource>();
    ASSERT_NE(ratchet, nullptr);
    EXPECT_TRUE(ratchet->IsPlaying()) << "the spin plays in the paused game";
    EXPECT_FLOAT_EQ(ratchet->Volume, 0.3f) << "at the sound setting";
    SoundManager::SetSoundValue(setting);
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/RoulettePanel/Plate/Spins"), "You have 1 spins");
    Roulette::Prize* drawn = wheel->NeedPrize();
    ASSERT_NE(drawn, nullptr);
    p.Seconds(1);
    p.Picture("arena_wheel_spinning");
    ASSERT_TRUE(p.Until(20, [&] { return Visible("PrizeOk"); })) << p.Describe();
    ASSERT_NE(wheel->SelectedCell(), nullptr);
    Roulette::Prize* shown = wheel->SelectedCell()->GetPrize();
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/RoulettePanel/Plate/WonPrize/Plate/Name"), shown->Description());
    // What the cell under the selector holds is what is paid.
    const bool paid = Game::PlayerInfoManager::Money() > money || Game::PlayerInfoManager::Gems() > gems ||
                      Game::PlayerInfoManager::Experience() > xp || dynamic_cast<Roulette::PrizeGameItem*>(shown);
    EXPECT_TRUE(paid) << shown->Description() << " money " << money << " -> " << Game::PlayerInfoManager::Money();
    EXPECT_EQ(shown, drawn) << "the strip stops on the drawn prize";
    EXPECT_FALSE(wheel->Luck());  // the boost lasted one spin
    p.Picture("arena_won_prize");
    ASSERT_TRUE(p.Tap("PrizeOk"));

    // The chip left is stored when the game ends, and there after a restart.
    p.Restart();
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    ASSERT_TRUE(WalkThroughTheDoor(p)) << p.Describe();
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/ChoosePanel/Plate/Wheels/WaveWheel/Chips"), "1");
}

TEST(ArenaPlay, EnteringAndLeavingTenTimesLeavesNothingBehind) {
    Play p(InGame());
    int menus = 0, finals = 0, waves = 0, zombies = 0, scenes = 0;
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(WalkThroughTheDoor(p)) << round << p.Describe();
        if (round % 3 == 0) {  // some rounds fight and lose, the others only look in
            ASSERT_TRUE(p.Tap("WavesButton"));
            ASSERT_TRUE(p.Tap("ArenaFight"));
            ASSERT_TRUE(InThePit(p)) << p.Describe();
            ASSERT_TRUE(p.Until(10, [&] { return Living(p) > 0; })) << p.Describe();
            Fighter(p).Health.Current = 1;  // the next blow ends the run
            ASSERT_TRUE(p.Until(60, [&] { return Visible("ArenaResultBack"); })) << p.Describe();
            ASSERT_TRUE(p.Tap("ArenaResultBack"));
            ASSERT_TRUE(p.Until(5, [&] { return !p.Engine().FindScene(Content::Arena::kArenaScene); }));
        }
        ASSERT_TRUE(WalkOut(p)) << round << p.Describe();
        EXPECT_EQ(p.Engine().FindScene(Content::Arena::kArenaScene), nullptr);
        if (round == 0) {
            menus = ObjectsBelow(ObjectAt(p, "Canvas/Game/ArenaMenus")) + ObjectsBelow(ObjectAt(p, "Arena"));
            finals = Game::Manager::OnFinal().Count();
            waves = Game::ArenaWave::OnNumberUpdate().Count();
            zombies = ZombiesOut();
            scenes = p.Engine().SceneLoaded.Count();
        }
    }
    EXPECT_EQ(ObjectsBelow(ObjectAt(p, "Canvas/Game/ArenaMenus")) + ObjectsBelow(ObjectAt(p, "Arena")), menus);
    EXPECT_EQ(Game::Manager::OnFinal().Count(), finals);
    EXPECT_EQ(Game::ArenaWave::OnNumberUpdate().Count(), waves);
    EXPECT_EQ(p.Engine().SceneLoaded.Count(), scenes);
    EXPECT_EQ(ZombiesOut(), zombies);
}

namespace {

Q::Qwest* ArenaQuest() {
    for (auto& q : Q::GameEventManager::Instance().allQwests)
        if (q->Name == "ArenaQuests") return q.get();
    return nullptr;
}

/// Taps through whatever conversation is up.
bool TalkThrough(Play& p) {
    return p.Until(30, [&] {
        auto* dialogs = Game::DialogSystem::DialogManager::TryInstance();
        if (!dialogs || !dialogs->IsDialogVisible()) return true;
        p.Press(Key::Return);
        return false;
    });
}

/// The nearest living zombie of the pit, or null.
Game::HitEntity* NearestZombie(Play& p, const Vec3& from) {
    Game::HitEntity* best = nullptr;
    float bestDistance = 1e9f;
    for (auto* e : p.Engine().FindObjectsOfType<Game::HitEntity>()) {
        if (e->Faction == Game::Faction::Player || e->IsDead() || e->Owner().Position().y > Content::Arena::kPit.y + 5)
            continue;
        const float d = glm::length(e->Owner().Position() - from);
        if (d < bestDistance) best = e, bestDistance = d;
    }
    return best;
}

/// Fights with fists as a player does: turns to the nearest zombie, closes in and punches, until `done`.
bool Brawl(Play& p, double seconds, const std::function<bool()>& done) {
    engine::KeyCode held = 0;
    auto hold = [&](engine::KeyCode key) {
        if (held == key) return;
        if (held) p.KeyUp(held);
        if (key) p.KeyDown(key);
        held = key;
    };
    const bool ok = p.Until(seconds, [&] {
        if (done()) return true;
        Game::Player& hero = Fighter(p);
        Game::HitEntity* target =
            hero.Owner().ActiveInHierarchy() ? NearestZombie(p, hero.Owner().Position()) : nullptr;
        if (!target) {
            hold(0);
            return false;
        }
        const Vec3 to = engine::Flat(target->Owner().Position() - hero.Owner().Position());
        if (glm::length(to) > 1.4f) {
            const Vec3 f = engine::Normalized(engine::Flat(engine::Camera::Main()->Owner().Forward()));
            const Vec3 dir = engine::Normalized(to);
            const float ahead = glm::dot(dir, f), side = glm::dot(dir, Vec3{f.z, 0, -f.x});
            hold(std::abs(ahead) > std::abs(side) ? (ahead > 0 ? Key::W : Key::S) : (side > 0 ? Key::D : Key::A));
        } else {
            hold(0);
            hero.Owner().SetRotation(engine::LookRotation(to));
            p.Press(Key::F);
        }
        return false;
    });
    hold(0);
    return ok;
}

}  // namespace

TEST(ArenaPlay, TheTutorialFromTheDoorToTheFirstSpinCompletesTheArenaQuest) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    p.Seconds(1);
    auto& quests = Q::GameEventManager::Instance();
    Q::Qwest* quest = ArenaQuest();
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(quests.IsAvailable(*quest));
    // The quest's beacon stands on the forecourt: step onto it and hear the soldier out.
    Fighter(p).Teleport(quest->StartPosition + Vec3{0, 0.05f, 0}, engine::kIdentity);
    ASSERT_TRUE(p.Until(5, [&] { return quests.IsActive(*quest); })) << p.Describe();
    ASSERT_TRUE(TalkThrough(p));

    ASSERT_TRUE(WalkThroughTheDoor(p)) << p.Describe();
    EXPECT_EQ(Game::ArenaTutorial::State(), Game::ArenaTutorial::TutorialState::ClickTutorial);
    ASSERT_TRUE(Visible("ArenaTutorial"));
    EXPECT_TRUE(Visible("FingerToTutorial"));
    p.Picture("arena_tutorial_choose");
    ASSERT_TRUE(p.Tap("ArenaTutorial"));
    ASSERT_TRUE(InThePit(p)) << p.Describe();
    EXPECT_EQ(Game::ArenaTutorial::State(), Game::ArenaTutorial::TutorialState::WinArena);
    // The coach speaks a little into the fight.
    ASSERT_TRUE(p.Until(4, [&] { return Game::DialogSystem::DialogManager::Instance().IsDialogVisible(); }));
    p.Picture("arena_tutorial_coach");
    ASSERT_TRUE(TalkThrough(p));

    ASSERT_TRUE(Brawl(p, 120, [&] { return Visible("ArenaResultBack") || Fighter(p).IsDead(); })) << p.Describe();
    ASSERT_FALSE(Fighter(p).IsDead()) << p.Describe();
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/ResultPanel/Plate/Title"), "Victory");
    EXPECT_TRUE(Visible("FingerToBackInMenu"));
    p.Picture("arena_tutorial_victory");
    ASSERT_TRUE(p.Tap("ArenaResultBack"));
    p.Frames(3);

    // The free spin waits on the survival wheel.
    ASSERT_TRUE(Visible("SurvivalWheel"));
    EXPECT_TRUE(Visible("FingerToRoulette"));
    ASSERT_TRUE(p.Tap("SurvivalWheel"));
    p.Frames(2);
    EXPECT_EQ(TextOf(p, "Canvas/Game/ArenaMenus/RoulettePanel/Plate/Spins"), "You have 1 spins");
    Pull(p);
    ASSERT_TRUE(p.Until(20, [&] { return Visible("PrizeOk"); })) << p.Describe();
    ASSERT_TRUE(p.Tap("PrizeOk"));
    EXPECT_TRUE(Visible("FingerToBackRoulette"));
    ASSERT_TRUE(p.Tap("WheelBack"));
    p.Frames(3);
    EXPECT_EQ(Game::ArenaTutorial::State(), Game::ArenaTutorial::TutorialState::None);
    EXPECT_EQ(Game::AppPreferences::GetInt(Game::ArenaTutorial::CompletedKey), 1);
    EXPECT_FALSE(quests.IsActive(*quest));
    EXPECT_TRUE(Q::QwestProfile::QwestStatus().ContainsKey("ArenaQuests"));
    // The reward comes up over the lobby the wheel went back to, and its button takes the tap.
    ASSERT_TRUE(Q::QwestCompletePanel::Instance().Showing());
    p.Picture("arena_tutorial_reward");
    ASSERT_TRUE(p.Tap("Continue")) << p.Describe();
    p.Frames(3);
    EXPECT_FALSE(Q::QwestCompletePanel::Instance().Showing());
}

TEST(ArenaPlay, LeavingForTheMenuMidRunEndsItAndTheArenaWorksAgainAfter) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    ASSERT_TRUE(WalkThroughTheDoor(p)) << p.Describe();
    ASSERT_TRUE(p.Tap("WavesButton"));
    ASSERT_TRUE(p.Tap("ArenaFight"));
    ASSERT_TRUE(InThePit(p)) << p.Describe();
    p.Seconds(1);
    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("MainMenu"));
    p.Frames(2);
    if (Visible("Yes")) p.Tap("Yes");
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Menu"); })) << p.Describe();
    EXPECT_FALSE(Game::Manager::IsActivated());
    EXPECT_EQ(p.Engine().FindScene(Content::Arena::kArenaScene), nullptr);
    EXPECT_EQ(Game::ArenaWave::Number(), -1);
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    ASSERT_TRUE(WalkThroughTheDoor(p)) << p.Describe();
    ASSERT_TRUE(p.Tap("ArenaFight"));
    ASSERT_TRUE(InThePit(p)) << p.Describe();
}

TEST(ArenaPlay, WavesGrowAsTheyAreClearedAndTheFourthEarnsAChip) {
    Play p(InGame());
    ASSERT_TRUE(WalkThroughTheDoor(p)) << p.Describe();
    auto* wheel = p.Engine().FindObjectOfType<Roulette::WaveRouletteController>(true);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->Spins(), 0);
    ASSERT_TRUE(p.Tap("WavesButton"));
    ASSERT_TRUE(p.Tap("ArenaFight"));
    ASSERT_TRUE(InThePit(p)) << p.Describe();
    // A hero who cannot be hurt, so that the play is about the waves and not about his skill.
    Fighter(p).Immortal = true;
    int biggest = 0, wave = 0;
    ASSERT_TRUE(Brawl(p, 400,
                      [&] {
                          if (Game::ArenaWave::Number() > wave) {
                              wave = Game::ArenaWave::Number();
                              EXPECT_EQ(TextOf(p, "Canvas/Game/Controls/ArenaInfo/Info"),
                                        std::to_string(wave + 1) + " Wave");
                          }
                          biggest = std::max(biggest, Living(p));
                          return wave >= 3;
                      }))
        << "reached wave " << wave << p.Describe();
    EXPECT_GE(biggest, 3);
    EXPECT_EQ(wheel->Spins(), 1);
    p.Picture("arena_fourth_wave");
}
