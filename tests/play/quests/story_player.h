#pragma once
// A scripted player of the story: he goes to each quest's beacon, takes it, and plays its tasks by touches and
// keys. A task he cannot play or do is moved on for him, and the quest's log line names the first shortcut.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/catalogue/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/ui/ui_query.h"
#include "game/core/pool_manager.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/items/pickups.h"
#include "game/missions/hunt_tasks.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_screens.h"
#include "game/missions/qwest_timer_manager.h"
#include "game/missions/race/race.h"
#include "game/missions/race/race_manager.h"
#include "game/missions/race/race_screens.h"
#include "game/missions/race/race_task.h"
#include "game/missions/tasks.h"
#include "game/missions/training/training_manager.h"
#include "game/vehicles/vehicle_respawner.h"
#include "quest_arena.h"
#include "quest_drive.h"
#include "quest_fight.h"
#include "quest_flight.h"
#include "quest_fly.h"
#include "quest_jumps.h"
#include "quest_play.h"
#include "quest_route.h"
#include "quest_shop.h"

namespace quests {

/// Taps through conversations, the reward panel and a race's result table, until none is up; after a quest, an
/// offer left up is declined too.
inline bool CloseScreens(Play& p, bool declineOffers = false) {
    return p.Until(30, [&] {
        auto& dialogs = Game::DialogSystem::DialogManager::Instance();
        if (dialogs.IsDialogVisible()) {
            p.Press(Key::Return);
            return false;
        }
        if (Q::QwestCompletePanel::Instance().Showing()) {
            if (Showing("Continue")) p.Tap("Continue");
            p.Frames(3);
            return false;
        }
        auto* offer = Game::UI::UniversalYesNoPanel::Instance();
        if (declineOffers && offer && offer->Shown()) {
            p.Press(Key::Escape);  // the offer's No
            p.Frames(3);
            return false;
        }
        if (Game::RaceManager::Instance().GetRaceState() == Game::Racing::RaceState::Finish && Showing("Close")) {
            p.Tap("Close");
            p.Frames(3);
            return false;
        }
        return true;
    });
}

/// The task's class name, from its mangled type name: the last name of its nesting.
inline std::string KindOf(const Q::BaseTask& task) {
    const std::string mangled = typeid(task).name();
    std::string last;
    for (size_t i = 0; i < mangled.size();) {
        if (!std::isdigit(static_cast<unsigned char>(mangled[i]))) {
            ++i;
            continue;
        }
        size_t length = 0;
        while (i < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[i])))
            length = length * 10 + size_t(mangled[i++] - '0');
        last = mangled.substr(i, length);
        i += length;
    }
    return last;
}

inline bool Done(const std::string& quest) { return Q::QwestProfile::QwestStatus().ContainsKey(quest); }

class StoryPlayer {
public:
    explicit StoryPlayer(Play& p) : m_play(p), m_route(p) {
        WatchDeaths(p);
        if (auto* hints = Game::GlobalComponent::Training::TrainingManager::Instance()) hints->SkipTraining();
    }

    static constexpr int kQuestTries = 1;        ///< takes of one quest; on the last, a failing task is resolved
    static constexpr int kRaceTries = 2;         ///< a lost race is driven again, as a player would
    static constexpr double kBackOnTheMap = 40;  ///< s for a failed quest to be offered again
    static constexpr int kMostTasks = 40;        ///< tasks of the longest quest, with the fall-backs
    static constexpr double kTaskSettles = 3;    ///< s for a task played to its end to hand over to the next

    /// Plays the named quest to its end, taking it again after a failure; on the last take a task that fails is
    /// resolved for him, and the log names it. True once it is done.
    bool Quest(const std::string& name) {
        m_shortcut.clear();
        int takes = kQuestTries;
        for (int take = 1; take <= takes; ++take) {
            Q::Qwest* quest = Offered(name);
            if (!quest) {
                ADD_FAILURE() << "\"" << name << "\" is not offered" << m_play.Describe();
                return false;
            }
            if (IsARace(*quest)) takes = kRaceTries;
            m_lastTake = take == takes;
            m_route.ForgetTheCarsGivenUp();
            if (HuntsWithHisOwnGun(*quest)) TopUp();
            if (FightsACrewOnTheClock(*quest)) BuyKits(m_play, Content::Catalogue::Ids::HealthKit, kKitsForACrew);
            m_clock = {};
            if (Take(*quest)) {
                const double taken = engine::Time::GameTime();
                PlayTasks(*quest);
                m_clock = {engine::Time::GameTime() - taken, GivenSeconds(*quest)};
            }
            if (!CloseScreens(m_play, true))
                std::fprintf(stderr, "Campaign: \"%s\": a screen stays up\n", name.c_str());
            // A quest done at speed (a jump's landing) leaves the car running on: on the brakes before the next.
            if (DrivableVehicle* car = Seated()) Driver(m_play, *car).Stop(kBrakeAtTheEnd);
            if (Done(name)) {
                Report(*quest, take);
                return true;
            }
            std::fprintf(stderr, "Campaign: \"%s\" failed at take %d\n", name.c_str(), take);
        }
        // Every take failed: the story goes on past it, and the log names the gap.
        Q::Qwest* quest = Offered(name);
        if (!quest) {
            ADD_FAILURE() << "\"" << name << "\" is not done after " << takes << " takes" << m_play.Describe();
            return false;
        }
        auto& manager = Q::GameEventManager::Instance();
        if (!manager.IsActive(*quest)) manager.StartQwest(*quest);
        // A race's task asks first; its question, left open, would come up after the quest and hold the game.
        // Taken, the race is called off with the quest.
        if (dynamic_cast<Q::RaceTask*>(quest->GetCurrentTask())) TakeTheRaceOffer();
        manager.QwestResolved(*quest);
        CloseScreens(m_play);
        Shortcut("the whole quest (every take failed)");
        if (!Done(name)) ADD_FAILURE() << "\"" << name << "\" cannot be resolved" << m_play.Describe();
        Report(*quest, takes + 1);
        return Done(name);
    }

    /// The game time the last take of a quest took from its beacon to its end, and what its clock gave.
    struct Clock {
        double took = 0, given = 0;
    };
    const Clock& LastClock() const { return m_clock; }
    /// A timed quest's whole time: its countdown and every task's extra seconds; 0 without a clock.
    static double GivenSeconds(const Q::Qwest& quest) {
        if (!quest.IsTimeQwest()) return 0;
        double given = quest.TimerValue;
        for (const auto& task : quest.TasksList) given += std::max(0.0f, task->AdditionalTimer);
        return given;
    }

    int ByPlay() const { return m_byPlay; }
    /// Ways flown with the flight power.
    int Flights() const { return m_flights; }
    /// Whether the last quest was done with no shortcut.
    bool LastByPlay() const { return m_shortcut.empty(); }
    int Shortcuts() const { return m_shortcuts; }
    Route& Ways() { return m_route; }

private:
    /// The quest of that name on the map, or running already; waits a while for one that failed to come back.
    Q::Qwest* Offered(const std::string& name) {
        auto& manager = Q::GameEventManager::Instance();
        Q::Qwest* found = nullptr;
        m_play.Until(kBackOnTheMap, [&] {
            for (auto& q : manager.allQwests)
                if (q->Name == name && !Done(name) && (manager.IsAvailable(*q) || manager.IsActive(*q)))
                    found = q.get();
            return found != nullptr;
        });
        return found;
    }

    static bool IsARace(const Q::Qwest& quest) {
        for (const auto& task : quest.TasksList)
            if (dynamic_cast<const Q::RaceTask*>(task.get())) return true;
        return false;
    }

    /// Whether the quest sends him after people with the gun he owns: a massacre lends one that never runs dry.
    static bool HuntsWithHisOwnGun(const Q::Qwest& quest) {
        for (const auto& task : quest.TasksList)
            if (dynamic_cast<const Q::CollectItemsTask*>(task.get())) return true;
        return false;
    }
    /// Whether the quest sends him against a crew with a clock running: no time to back off and heal, so he takes
    /// health kits along, which pick him up where he would fall.
    static bool FightsACrewOnTheClock(const Q::Qwest& quest) {
        if (!quest.IsTimeQwest()) return false;
        for (const auto& task : quest.TasksList)
            if (dynamic_cast<const Q::MassacreTask*>(task.get())) return true;
        return false;
    }
    /// Rounds enough for a fight, bought before he takes the job rather than halfway through it.
    void TopUp() {
        Gunner gunner(m_play, m_route);
        if (gunner.Arm() && gunner.Rounds() < kFewRounds) gunner.Restock(kRoundsForAFight);
    }

    /// To its beacon and into it.
    bool Take(Q::Qwest& quest) {
        auto& manager = Q::GameEventManager::Instance();
        auto taken = [&] { return manager.IsActive(quest); };
        if (!Route::Reachable(quest.StartPosition)) {
            Shortcut("its start (no way up or down to it is known)");
        } else {
            m_route.Hurry(false);
            FlyNear(quest.StartPosition, taken);
            if (m_route.To(quest.StartPosition, 0.1f, taken) && taken()) return true;
            m_route.Feet().To(quest.StartPosition, 10, 0.1f, taken);
            m_route.Feet().Release();
            if (taken()) return true;
            if (!m_lastTake) return false;
            Shortcut("its start (the way there failed)");
        }
        manager.StartQwest(quest);
        return taken();
    }

    /// Wearing the flight power, a long way is flown, as a player who has it would, down by the place; the walk
    /// does the last metres.
    void FlyNear(const Vec3& place, const std::function<bool()>& done) {
        if (!Flyer::CanFly(m_play) || Seated() || done()) return;
        if (FlatDistance(Hero(m_play).Owner().Position(), place) < Route::kWalkReach) return;
        // A task's order comes up a moment after it starts, and the fly key does nothing under it.
        m_play.Frames(kOrderComesUp);
        CloseScreens(m_play);
        if (Flyer(m_play).FlyTo(place, kFlightReach, done)) ++m_flights;
    }

    void PlayTasks(Q::Qwest& quest) {
        auto& manager = Q::GameEventManager::Instance();
        m_skipped.clear();
        m_route.Hurry(quest.IsTimeQwest());
        for (int step = 0; step < kMostTasks && manager.IsActive(quest); ++step) {
            if (!CloseScreens(m_play)) return;
            Q::BaseTask* task = quest.GetCurrentTask();
            if (!task || !manager.IsActive(quest)) return;
            m_failed.clear();
            const bool played = PlayTask(quest, *task);
            if (OutOfTime(quest) && quest.GetCurrentTask() == task) {
                Skip(quest, *task, KindOf(*task) + " (the quest's clock ran short)");
                continue;
            }
            if (played && m_failed.empty()) {
                // Played but not over: a task that did not move on after its play counts as failed.
                m_play.Until(kTaskSettles, [&] { return quest.GetCurrentTask() != task || !manager.IsActive(quest); });
                if (quest.GetCurrentTask() == task && manager.IsActive(quest)) m_failed = "it did not end";
            }
            if (played && m_failed.empty()) continue;
            const std::string why = played ? KindOf(*task) + " (" + m_failed + ")" : KindOf(*task) + " (not played)";
            if (played && !m_lastTake) {
                std::fprintf(stderr, "Campaign: \"%s\" task \"%s\" failed: %s\n", quest.Name.c_str(),
                             task->TaskText.c_str(), why.c_str());
                Give(quest);
                return;
            }
            Skip(quest, *task, why);
        }
    }

    /// Moves the quest on past a task he could not do, as its success would, and logs the gap: the tasks after
    /// it are still played.
    void Skip(Q::Qwest& quest, Q::BaseTask& task, const std::string& why) {
        Shortcut("its " + why);
        std::fprintf(stderr, "Campaign: \"%s\" task \"%s\" skipped: %s\n", quest.Name.c_str(), task.TaskText.c_str(),
                     why.c_str());
        auto& manager = Q::GameEventManager::Instance();
        if (!manager.IsActive(quest) || quest.GetCurrentTask() != &task) return;
        // A task that came back after its skip (a drive wants a car again) would come back for good.
        if (std::find(m_skipped.begin(), m_skipped.end(), &task) != m_skipped.end()) {
            manager.QwestResolved(quest);
            return;
        }
        m_skipped.push_back(&task);
        quest.MoveToTask(task.NextTask);
    }

    /// On the last take, a timed quest whose clock is about to run out.
    bool OutOfTime(const Q::Qwest& quest) const {
        const auto& timer = Q::QwestTimerManager::Instance();
        return m_lastTake && quest.IsTimeQwest() && timer.Counting() && timer.TimeLeft() < kLastSeconds;
    }

    /// Lets a failed quest go, as a player does from the quest panel.
    void Give(Q::Qwest& quest) {
        if (DrivableVehicle* car = Seated()) {
            Driver(m_play, *car).Stop(4);
            GetOut(m_play);
        }
        auto& manager = Q::GameEventManager::Instance();
        if (!manager.IsActive(quest)) return;
        CloseScreens(m_play);
        // Not while the panel's button is away (a death, a cutscene): the next take goes on with the quest then.
        if (!engine::ui::LocateControl("QuestsButton").visible) return;
        m_play.Tap("QuestsButton");
        m_play.Frames(2);
        if (engine::ui::LocateControl("Cancel").visible) m_play.Tap("Cancel");
        m_play.Frames(2);
        m_play.Press(Key::Escape);
        m_play.Frames(5);
    }

    /// Plays one task; false when its kind is not played yet.
    bool PlayTask(Q::Qwest& quest, Q::BaseTask& task) {
        auto moved = [&] {
            return quest.GetCurrentTask() != &task || !Q::GameEventManager::Instance().IsActive(quest) ||
                   OutOfTime(quest);
        };
        if (auto* reach = dynamic_cast<Q::ReachPointTask*>(&task)) {
            if (!reach->HasPoint() || !Route::Reachable(reach->PointPosition)) return false;
            FlyNear(reach->PointPosition, moved);
            if (!m_route.To(reach->PointPosition, 0.1f, moved) && !moved()) m_failed = "the way there failed";
            return true;
        }
        if (dynamic_cast<Q::EnterArenaTask*>(&task)) {
            m_arena = std::make_unique<ArenaVisit>(m_play, m_route);
            if (!m_arena->ThroughTheDoor(moved) && !moved()) m_failed = "the door did not let him in";
            return true;
        }
        if (dynamic_cast<Q::ArenaTutorialTask*>(&task)) {
            if (!m_arena) m_arena = std::make_unique<ArenaVisit>(m_play, m_route);
            if (!m_arena->Tutorial(moved)) m_failed = "the tutorial did not get there";
            return true;
        }
        if (auto* collect = dynamic_cast<Q::CollectItemsTask*>(&task)) {
            const Game::Faction faction = collect->TargetFaction;
            Hunt([faction](const HitEntity& e) { return e.Faction == faction; }, quest.StartPosition, moved);
            return true;
        }
        if (dynamic_cast<Q::MassacreTask*>(&task)) {
            // Anyone of the street will do, but the police who come after him, who shoot back hardest, and the
            // traffic's robots, who take a magazine each and blow up in his face. Officers standing at their
            // station are that job's marks.
            Hunt(
                [](const HitEntity& e) {
                    if (e.Faction == Game::Faction::Police) return InAQuestCrew(e);
                    return e.Faction != Game::Faction::Transformer;
                },
                quest.StartPosition, moved);
            return true;
        }
        if (auto* steal = dynamic_cast<Q::StealAVehicleTask*>(&task)) return Steal(*steal, moved);
        if (auto* drive = dynamic_cast<Q::DriveToPointTask*>(&task)) return DriveTo(quest, *drive, moved);
        if (auto* leave = dynamic_cast<Q::LeaveACarAtPointTask*>(&task)) return Leave(*leave, moved);
        if (dynamic_cast<Q::RaceTask*>(&task)) {
            if (const std::string lost = DriveTheRace(); !lost.empty()) {
                RecoverFromTheRace();
                m_failed = "the race was lost: " + lost;
            }
            return true;
        }
        return false;
    }

    /// Shoots the nearest of the people the task is after, picks up what they drop, and goes on until the task
    /// moves on or the hunt's time is up.
    void Hunt(const TargetFilter& fits, const Vec3& giver, const std::function<bool()>& moved) {
        OutOfTheCar();
        Gunner gunner(m_play, m_route);
        // A massacre lends a gun that never runs dry; his own may, and he goes for more rounds.
        const bool own = !Q::GameEventManager::Instance().MassacreTaskActive;
        const Vec3 ground = Hero(m_play).Owner().Position();  // where the job is, to go back to
        int restocks = 0, rests = 0, emptyLooks = 0, blocks = 0;
        bool shotOutOfRest = false;
        int targets = 0, kills = 0;
        int64_t lastRetry = engine::Time::FrameCount();
        std::vector<const HitEntity*> left;                       // behind walls, or running faster than he walks
        std::vector<const Game::PickUps::QuestPickUp*> unpicked;  // reached, and still lying there
        const TargetFilter wanted = [&](const HitEntity& e) {
            return fits(e) && std::find(left.begin(), left.end(), &e) == left.end();
        };
        const double until = engine::Time::GameTime() + kHuntSeconds;
        // A panel that holds the game stops its clock, so the frames bound the hunt too.
        const int64_t lastFrame = engine::Time::FrameCount() + static_cast<int64_t>(kHuntSeconds * m_play.Fps() * 2);
        while (!moved() && engine::Time::GameTime() < until && engine::Time::FrameCount() < lastFrame) {
            // A second death's help offer holds the game until it is answered: as a player would, he turns it down.
            CloseScreens(m_play, true);
            // A way across town ends at the wheel once a target comes within range.
            OutOfTheCar();
            const Vec3 at = Hero(m_play).Owner().Position();
            if (Game::PickUps::QuestPickUp* item = NearestQuestItem(at, unpicked)) {
                engine::Ref<Game::PickUps::QuestPickUp> held = *item;
                const auto gone = [&] { return moved() || !held || !held->Owner().ActiveInHierarchy(); };
                const int64_t before = engine::Time::FrameCount();
                m_route.Walk(item->Owner().Position(), 0.3f, gone);
                // Over one that does not count, at another height, the walk takes no frame at all: he moves on.
                if (engine::Time::FrameCount() == before && !m_play.Until(1, gone)) unpicked.push_back(item);
                continue;
            }
            // Not on a quest's clock, which has no time for it, nor in a massacre, where anyone will do and the
            // soldiers shoot him down as he walks off; and not again after a rest he was shot out of until his
            // health is back.
            const auto hurt = [&] { return gunner.Health() < kHurt * Hero(m_play).Health.Max; };
            if (!hurt()) shotOutOfRest = false;
            const auto mayRest = [&] {
                return own && !shotOutOfRest && rests < kMostRests && !Q::QwestTimerManager::Instance().Counting();
            };
            if (hurt() && mayRest()) {
                ++rests;
                shotOutOfRest = !Recover(gunner, wanted, moved);
                continue;
            }
            if (own && gunner.Armed() && gunner.Rounds() == 0 && restocks < kMostRestocks) {
                ++restocks;
                gunner.Restock(kRoundsForAFight);
                continue;
            }
            HitEntity* target = gunner.Nearest(at, Gunner::kSearchRange, wanted);
            if (!target) {
                // None about: after the nearest the marks show, wherever he is (back from the hospital, say).
                if (HitEntity* far = gunner.Nearest(at, kAnywhere, wanted)) {
                    const Vec3 to = far->Owner().Position();
                    auto near = [&] {
                        return moved() || gunner.Nearest(Hero(m_play).Owner().Position(), Gunner::kFiringRange, wanted);
                    };
                    const int64_t before = engine::Time::FrameCount();
                    Q::GameEventManager::Instance().MassacreTaskActive ? m_route.Walk(to, Gunner::kFiringRange, near)
                                                                       : m_route.To(to, Gunner::kFiringRange, near);
                    // One the ways he knows do not lead to takes no frame to give up on: he is left, or the hunt
                    // would spin with the game's clock stopped.
                    if (engine::Time::FrameCount() == before) left.push_back(far);
                    continue;
                }
                // Nobody about, anywhere: those he left are tried again a while later, and meanwhile he goes back
                // to where the job was, where they show again, and looks round there.
                if (!left.empty() && engine::Time::FrameCount() - lastRetry > m_play.Fps() * kTryLeftAgain) {
                    left.clear();
                    lastRetry = engine::Time::FrameCount();
                    continue;
                }
                // A crew that fell, to him or to anyone, comes back only once its quarter has been left and
                // entered again: after a while of looking round an empty place he walks the block, as the hints
                // tell a player to, out to where the job was given and back.
                if (++emptyLooks > kLooksBeforeTheBlock && blocks < kMostBlocks &&
                    FlatDistance(at, giver) > kOutOfTheQuarter) {
                    emptyLooks = 0;
                    ++blocks;
                    std::fprintf(stderr, "Fight: nobody about; round the block to (%.0f, %.0f) and back\n", giver.x,
                                 giver.z);
                    m_route.To(giver, Gunner::kFiringRange, moved);
                    continue;
                }
                if (FlatDistance(at, ground) > Gunner::kFiringRange)
                    m_route.To(ground, Gunner::kFiringRange * 0.5f, moved);
                const int64_t before = engine::Time::FrameCount();
                gunner.LookAround();
                m_play.Until(kLookAgain, moved);
                // The game quit itself: nothing steps any more.
                if (engine::Time::FrameCount() == before) break;
                continue;
            }
            ++targets;
            emptyLooks = 0;
            // Hurt in the middle of it, he breaks off to back away, as a player does, rather than fight on
            // until the crew round him shoots him down.
            kills += gunner.Kill(*target, kOneKillSeconds, [&] { return moved() || (hurt() && mayRest()); });
            if (gunner.Left()) left.push_back(target);
            // What a quest's crew drops falls before he looks for it; a massacre wants nothing of the dead.
            if (own) m_play.Until(1, moved);
        }
        if (!moved()) m_failed = fmt::format("the hunt's time ran out, {} of {} targets down", kills, targets);
    }

    /// Hurt, he backs off out of the fight and waits for his health to come back, as a player does, rather than
    /// die and start again from the hospital. Shot at where he waits, he turns back to the fight.
    /// False when he came back lower than he left: shot at on the way or there.
    bool Recover(Gunner& gunner, const TargetFilter& foes, const std::function<bool()>& moved) {
        const Vec3 at = Hero(m_play).Owner().Position();
        const HitEntity* foe = gunner.Nearest(at, Gunner::kSearchRange, foes);
        Vec3 away = foe ? engine::Flat(at - foe->Owner().Position()) : Vec3{0};
        if (glm::length(away) < 0.1f) away = -engine::Flat(Hero(m_play).Owner().Forward());
        const float before = gunner.Health();
        // Along the walking mesh, which ends at the water's edge and the walls: straight away from a crew on a
        // beach is out to sea.
        Vec3 refuge = at + engine::Normalized(away) * kRefuge;
        if (engine::NavHit edge; engine::NavMesh::Raycast(at, refuge, edge, engine::NavMesh::AllAreas))
            refuge = edge.position;
        m_route.Walk(refuge, kRefugeReach, moved);
        const float healed = kHealed * Hero(m_play).Health.Max, lowest = std::min(before, gunner.Health());
        m_play.Until(kMostRest,
                     [&] { return moved() || gunner.Health() >= healed || gunner.Health() < lowest - kShotAt; });
        std::fprintf(stderr, "Fight: backed off hurt, health %.0f to %.0f\n", before, gunner.Health());
        return gunner.Health() >= before;
    }

    /// A gun is fired on foot: out of the car that brought him. At the wheel the fire key does nothing.
    void OutOfTheCar() {
        if (DrivableVehicle* car = Seated()) {
            Driver(m_play, *car).Stop(4);
            GetOut(m_play);
        }
        if (Flyer::Flying(m_play)) Flyer(m_play).Land();
    }

    Game::PickUps::QuestPickUp* NearestQuestItem(const Vec3& at,
                                                 const std::vector<const Game::PickUps::QuestPickUp*>& skip) const {
        Game::PickUps::QuestPickUp* best = nullptr;
        float nearest = kItemReach;
        for (auto* item : m_play.Engine().FindObjectsOfType<Game::PickUps::QuestPickUp>()) {
            if (!item->Owner().ActiveInHierarchy() || std::find(skip.begin(), skip.end(), item) != skip.end()) continue;
            const float d = FlatDistance(item->Owner().Position(), at);
            if (d < nearest) best = item, nearest = d;
        }
        return best;
    }

    /// Finds a vehicle of the kind the task asks for and gets in.
    bool Steal(Q::StealAVehicleTask& task, const std::function<bool()>& moved) {
        const CarFilter fits = [&](const DrivableVehicle& car) {
            return Q::VehicleMatches(&car, task.SpecificVehicleName, task.VehicleType);
        };
        if (DrivableVehicle* car = Seated(); car && fits(*car)) {
            // Already in one: out and in again, as the task counts the getting in.
            GetOut(m_play);
        }
        const engine::SceneObject* parked = ParkingSpotOf(ParkedModel(task));
        for (int tries = 0; tries < 3 && !moved(); ++tries) {
            // One standing within reach is taken; a far one is gone to. Near him the traffic's cars go by, and one
            // of them, or of the models the task asks for, may take a while to stop or come by.
            DrivableVehicle* nearest = nullptr;
            Smoke tooDamaged = Smoke::Medium;
            m_play.Until(kTrafficBrings, [&] {
                const Vec3 at = Hero(m_play).Owner().Position();
                const CarFilter free = [&](const DrivableVehicle& c) { return fits(c) && !m_route.Shunned(c); };
                nearest = StandingCarNear(m_play, at, Route::kCarSearch, free);
                // None sound by him: one that smokes does, as a player takes the car the last jump landed,
                // rather than chase the traffic's far off, which drove away as he came up to each.
                tooDamaged = nearest ? Smoke::Medium : Smoke::Critical;
                if (!nearest) nearest = StandingCarNear(m_play, at, Route::kCarSearch, free, tooDamaged);
                // A model he knows to stand parked somewhere is fetched there, not chased through the traffic.
                if (DrivableVehicle* far = nearest || parked ? nullptr : NearestAnywhere(fits))
                    if (FlatDistance(far->Owner().Position(), at) > Route::kCarSearch) nearest = far;
                return nearest != nullptr;
            });
            if (tries == 0 && (!nearest || FlatDistance(nearest->Owner().Position(), Hero(m_play).Owner().Position()) >
                                               Route::kCarSearch))
                LogCarsNear(fits);
            if (!nearest) {
                // None about: a model asked for by name, or a helicopter, is parked somewhere in town, as he knows
                // from his drives, and it stands there once he comes near.
                const engine::SceneObject* spot = ParkingSpotOf(ParkedModel(task));
                if (!spot || FlatDistance(Hero(m_play).Owner().Position(), spot->Position()) < Route::kCarSearch) {
                    // None stood there either: after one of the traffic's, then.
                    if (!parked) return false;
                    parked = nullptr;
                    continue;
                }
                m_route.To(spot->Position(), Route::kCarSearch * 0.5f, moved);
                continue;
            }
            const Vec3 at = nearest->Owner().Position();
            if (FlatDistance(Hero(m_play).Owner().Position(), at) > Route::kCarSearch)
                m_route.To(at, Route::kCarSearch * 0.5f, moved);
            if (Seated()) GetOut(m_play);
            m_route.TakeACar(Route::kCarSearch, fits, tooDamaged);
            m_play.Until(3, moved);
        }
        return moved();
    }

    /// Why no car was taken: each one near him that fits, and what kept him from it.
    void LogCarsNear(const CarFilter& fits) {
        const Vec3 at = Hero(m_play).Owner().Position();
        for (auto* car : m_play.Engine().FindObjectsOfType<DrivableVehicle>()) {
            const engine::SceneObject& body = car->Owner();
            if (FlatDistance(body.Position(), at) > Route::kCarSearch) continue;
            const auto* status = car->GetVehicleStatus();
            std::fprintf(
                stderr,
                "Campaign: a car %.0f m off at (%.0f, %.0f): active %d, fits %d, %.0f km/h, driven %d, tag %s, "
                "shunned %d, health %.0f %%\n",
                FlatDistance(body.Position(), at), body.Position().x, body.Position().z, body.ActiveInHierarchy(),
                fits(*car), car->Speed(), car->Controller() != nullptr, body.Tag().c_str(), m_route.Shunned(*car),
                status ? status->HealthProcent() * 100 : -1.0f);
        }
    }

    bool DriveTo(Q::Qwest& quest, Q::DriveToPointTask& task, const std::function<bool()>& moved) {
        DrivableVehicle* car = Seated();
        if (!car || !Q::VehicleMatches(car, task.SpecificVehicleName, task.VehicleType)) return false;
        if (Flies(*car)) {
            if (!Pilot(m_play, *car).FlyTo(task.PointPosition, task.PointRadius, moved)) m_failed = "the flight failed";
            return true;
        }
        if (Springboards::InTheAir(task.PointPosition)) return m_jumps.Jump(quest, task, *car, moved);
        m_jumps.Landed();
        const float top = quest.IsTimeQwest() ? Route::kHurriedKmh : Route::kTopKmh;
        const auto* next = dynamic_cast<const Q::DriveToPointTask*>(task.NextTask);
        // A drive whose time ran out short of the point is driven on, as a player keeps driving: on seed 7 the car
        // at the club, turned round for "Race 4"'s start line 30 m behind it, was left 11 m short of the line.
        for (int drive = 0; drive < kDrivesToAPoint && !moved() && Seated() == car; ++drive) {
            m_route.PassOnTo(next && !Springboards::InTheAir(next->PointPosition) ? std::optional(next->PointPosition)
                                                                                  : std::nullopt);
            m_route.Drive(*car, task.PointPosition, std::max(1.0f, task.PointRadius * 0.6f), top, moved, true,
                          AnyCarWillDo(task.SpecificVehicleName, task.VehicleType));
            m_route.PassOnTo(std::nullopt);
            // Stuck fast: out of it, and the quest wants a car again, which is another one.
            const bool stuck = !moved() && m_route.Shunned(*car);
            if (stuck) GetOut(m_play);
            m_play.Until(3, moved);
            if (stuck) break;
        }
        return true;
    }
    static constexpr int kDrivesToAPoint = 2;

    bool Leave(Q::LeaveACarAtPointTask& task, const std::function<bool()>& moved) {
        DrivableVehicle* car = Seated();
        if (!car) return false;
        if (Flies(*car)) {
            // Down on the place first: out of a helicopter aloft he would fall with it.
            Pilot(m_play, *car).FlyTo(task.PointPosition, task.PointRadius, moved);
            CloseScreens(m_play);
            GetOut(m_play, kClimbingOut);
            m_play.Until(10, moved);
            return true;
        }
        m_route.Drive(*car, task.PointPosition, std::max(1.0f, task.PointRadius * 0.6f), Route::kTopKmh, moved, true,
                      AnyCarWillDo(task.SpecificVehicleName, task.VehicleType));
        Driver(m_play, *car).Stop(6);
        CloseScreens(m_play);
        GetOut(m_play);
        m_play.Until(10, moved);
        return true;
    }

    /// Whether a task takes any car off the street, so that one stuck fast may be left for another.
    static bool AnyCarWillDo(Game::Vehicle::VehicleList model, Game::Vehicle::VehicleType type) {
        return model == Game::Vehicle::VehicleList::None && type == Game::Vehicle::VehicleType::Car;
    }

    /// The helicopter is flown, not driven.
    static bool Flies(const DrivableVehicle& car) { return car.GetVehicleType() == Game::Vehicle::VehicleType::Copter; }

    /// The nearest vehicle that fits, as the task's marks find them: every one the pools have out, also those
    /// parked in a quarter asleep far away.
    DrivableVehicle* NearestAnywhere(const CarFilter& fits) const {
        auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
        if (!pools) return nullptr;
        std::vector<DrivableVehicle*> found(kMostVehicles);
        found.resize(size_t(pools->GetItemInUse(std::span<DrivableVehicle*>(found))));
        const Vec3 at = Hero(m_play).Owner().Position();
        DrivableVehicle* best = nullptr;
        float nearest = 1e9f;
        for (auto* car : found) {
            if (!car->Owner().CompareTag("Untagged") || !fits(*car) || m_route.Shunned(*car) ||
                Smokes(*car, Smoke::Medium) || InTheWater(*car))
                continue;
            const float d = FlatDistance(car->Owner().Position(), at);
            if (d < nearest) best = car, nearest = d;
        }
        return best;
    }
    static constexpr size_t kMostVehicles = 400;

    /// The model the task's vehicle stands parked as: the one it names, or the helicopter for any copter, which
    /// stands on its pads out of the traffic.
    static Game::Vehicle::VehicleList ParkedModel(const Q::StealAVehicleTask& task) {
        using Game::Vehicle::VehicleList;
        if (task.SpecificVehicleName != VehicleList::None) return task.SpecificVehicleName;
        return task.VehicleType == Game::Vehicle::VehicleType::Copter ? VehicleList::Helicopter : VehicleList::None;
    }

    /// The nearest spot where a car of that model is parked; null for none, or for any model.
    const engine::SceneObject* ParkingSpotOf(Game::Vehicle::VehicleList model) const {
        if (model == Game::Vehicle::VehicleList::None) return nullptr;
        const std::string name = std::string(Game::Vehicle::VehicleListName(model)) + "Spot";
        const Vec3 at = Hero(m_play).Owner().Position();
        const engine::SceneObject* best = nullptr;
        for (auto* spot : m_play.Engine().FindObjectsOfType<Game::Vehicle::VehicleRespawner>(true))
            if (spot->Owner().Name() == name &&
                (!best || FlatDistance(spot->Owner().Position(), at) < FlatDistance(best->Position(), at)))
                best = &spot->Owner();
        return best;
    }

    /// Takes the club's offer and drives the race round by keys, then closes its table. Empty when it is won,
    /// else what went wrong.
    std::string DriveTheRace() {
        Play& p = m_play;
        auto& races = Game::RaceManager::Instance();
        if (!TakeTheRaceOffer()) return "no offer came up to say yes to";
        auto* car = IntoTheRaceCar(p);
        if (!car) return "he is not in the race car";
        if (!p.Until(15, [&] { return races.GetRaceState() == Game::Racing::RaceState::Race; }))
            return "the race does not start";
        std::vector<Vec3> corners;
        for (engine::SceneObject* gate : races.GetCurrentRace()->GetCheckPoints()) corners.push_back(gate->Position());
        Driver driver(p, *car);
        // A race lost ends by itself: three rivals in before him take it down.
        const double started = engine::Time::GameTime();
        Pace pace = kRacePace;
        pace.legsToTheLine = races.GetLaps() * static_cast<int>(corners.size());
        driver.Circuit(
            corners, 95, 240, [&] { return races.GetRaceState() != Game::Racing::RaceState::Race; }, pace);
        if (races.GetRaceState() != Game::Racing::RaceState::Finish) return "beaten, with the " + driver.Where();
        if (const auto* table = Game::Racing::UiRaceManager::Instance().resultTableInfoPanelView.TryGet())
            std::fprintf(stderr, "Campaign: the race finished in place %d after %.0f s\n", table->GetPlayerPosition(),
                         engine::Time::GameTime() - started);
        CloseScreens(p);
        for (int taps = 0; taps < 3 && races.GetRaceState() != Game::Racing::RaceState::BeforeStart; ++taps) {
            if (Showing("Close")) p.Tap("Close");
            p.Frames(3);
        }
        return races.GetRaceState() == Game::Racing::RaceState::BeforeStart ? "" : "its table stays up";
    }

    /// Through the race task's conversation to its question, and yes.
    bool TakeTheRaceOffer() {
        CloseScreens(m_play);
        if (!m_play.Until(5, [] {
                auto* offer = Game::UI::UniversalYesNoPanel::Instance();
                return offer && offer->Shown();
            }))
            return false;
        const bool taken = m_play.Tap("Yes");
        m_play.Frames(2);
        return taken;
    }

    /// After a lost race: the table closed, the game running again, the hero out of the car.
    void RecoverFromTheRace() {
        Play& p = m_play;
        CloseScreens(p);
        auto& races = Game::RaceManager::Instance();
        if (races.GetRaceState() == Game::Racing::RaceState::Finish && Showing("Close")) p.Tap("Close");
        // Still on the course: out of the car, and the clock ends the race.
        if (races.GetRaceState() == Game::Racing::RaceState::Race) GetOut(p);
        p.Until(40, [&] {
            return !Q::QwestTimerManager::Instance().Counting() &&
                   races.GetRaceState() == Game::Racing::RaceState::BeforeStart;
        });
        p.Frames(5);
    }

    void Shortcut(const std::string& why) {
        if (m_shortcut.empty()) m_shortcut = why;
    }

    void Report(const Q::Qwest& quest, int take) {
        std::string how = m_shortcut.empty() ? "by play" : "with a shortcut at " + m_shortcut;
        if (take > 1) how += fmt::format(", at take {}", take);
        (m_shortcut.empty() ? m_byPlay : m_shortcuts)++;
        engine::Log::Info("Campaign quest \"{}\" done {}", quest.Name, how);
        std::fprintf(stderr, "Campaign quest \"%s\" done %s at %.0f s\n", quest.Name.c_str(), how.c_str(),
                     engine::Time::GameTime());
        // A timed quest's route beside its clock: each should be done in seven tenths of its time.
        if (m_clock.given > 0)
            std::fprintf(stderr, "Campaign clock: \"%s\" took %.0f s of %.0f (%.0f %%)\n", quest.Name.c_str(),
                         m_clock.took, m_clock.given, 100 * m_clock.took / m_clock.given);
    }

    static constexpr double kClimbingOut = 6;     ///< s of a helicopter's door opening and the climb down
    static constexpr double kBrakeAtTheEnd = 6;   ///< s on the brakes after a quest done at the wheel
    static constexpr double kTrafficBrings = 30;  ///< s to wait for the traffic to bring a model asked for
    static constexpr float kLastSeconds = 5;      ///< s on a timed quest's clock at which the last take gives up
    static constexpr double kHuntSeconds = 480;   ///< s of game time a hunt may take, with his rests
    static constexpr double kOneKillSeconds = 40;
    static constexpr double kLookAgain = 3;         ///< s to wait for people to come by when none is in sight
    static constexpr double kTryLeftAgain = 20;     ///< s after which the targets he left are tried again
    static constexpr float kHurt = 0.6f;            ///< of his health, under which he backs off to recover
    static constexpr float kHealed = 0.9f;          ///< of his health, at which he goes back to the fight
    static constexpr int kMostRests = 8;            ///< times one hunt backs off
    static constexpr float kRefuge = 45.0f;         ///< m he backs off, away from the nearest foe
    static constexpr float kRefugeReach = 5.0f;     ///< m
    static constexpr double kMostRest = 40;         ///< s he waits there at most
    static constexpr float kShotAt = 10.0f;         ///< health lost while waiting that sends him back to the fight
    static constexpr float kAnywhere = 2000.0f;     ///< m, the whole city
    static constexpr int kFewRounds = 80;           ///< rounds below which he tops up before a hunt
    static constexpr int kKitsForACrew = 3;         ///< health kits he carries into a fight on the clock
    static constexpr int kRoundsForAFight = 160;    ///< a boss takes a magazine or two, and shots go wide
    static constexpr int kMostRestocks = 2;         ///< trips to the counter in one hunt
    static constexpr int kLooksBeforeTheBlock = 4;  ///< looks round an empty place before he walks the block
    static constexpr int kMostBlocks = 2;           ///< walks round the block in one hunt
    static constexpr float kOutOfTheQuarter = 200;  ///< m: two of the city's quarters, whose people sleep then
    static constexpr float kItemReach = 40.0f;      ///< m round him where dropped quest items are fetched
    static constexpr float kFlightReach = 6.0f;     ///< m from the place where a flight drops him
    static constexpr int kOrderComesUp = 10;        ///< frames

    Play& m_play;
    Route m_route;
    Springboards m_jumps{m_play, m_route};
    std::vector<const Q::BaseTask*> m_skipped;  ///< tasks of the quest in play moved on without their play
    std::unique_ptr<ArenaVisit> m_arena;        ///< the visit in play, from its door to the wheel
    std::string m_shortcut;
    int m_byPlay = 0, m_shortcuts = 0, m_flights = 0;
    Clock m_clock;
    bool m_lastTake = false;
    std::string m_failed;  ///< why the task in play failed, empty while it goes well
};

}  // namespace quests
