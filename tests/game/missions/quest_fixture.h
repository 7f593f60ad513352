#pragma once
// A scene with the quest manager and its services, fed by a catalogue the test writes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/core_fixture.h"
#include "game/core/pool_manager.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_screens.h"
#include "game/missions/qwest_timer_manager.h"
#include "game/missions/qwest_triggers.h"
#include "game/missions/tasks.h"

namespace Q = Game::GlobalComponent::Qwest;

class QuestScene : public test::EngineFixture {
protected:
    using Quests = std::vector<std::unique_ptr<Q::Qwest>>;

    /// A quest of `points` reach-point tasks; parent and follow-ups are linked by `Follow`.
    static Q::Qwest& Add(Quests& list, const std::string& name, int points = 1, float timer = 0) {
        auto& q = *list.emplace_back(std::make_unique<Q::Qwest>());
        q.Name = name;
        q.QwestTitle = name + " title";
        q.TimerValue = timer;
        q.Rewards.MoneyReward = 100;
        q.Rewards.ExperienceReward = 50;
        for (int i = 0; i < points; ++i) {
            auto t = std::make_shared<Q::ReachPointTask>();
            t->TaskText = "Point " + std::to_string(i);
            t->PointPosition = {10.0f * (i + 1), 0, 0};
            if (!q.TasksList.empty()) {
                q.TasksList.back()->NextTask = t.get();
                t->PrevTask = q.TasksList.back().get();
            }
            q.TasksList.push_back(std::move(t));
        }
        return q;
    }
    static void Follow(Q::Qwest& parent, Q::Qwest& child) {
        parent.QwestTree.push_back(&child);
        child.ParentQwest = &parent;
    }

    /// Loads the scene with the catalogue that `make` builds (called again on each load).
    void Load(std::function<Quests()> make) {
        m_make = std::move(make);
        engine->RegisterScene("Quests", [this](engine::Scene& s) {
            s.CreateRoot("Pools").Add<Game::GlobalComponent::PoolManager>();
            s.CreateRoot("Timer").Add<Q::QwestTimerManager>();
            s.CreateRoot("Dialogs").Add<Game::DialogSystem::DialogManager>();
            auto& panel = s.CreateRoot("Reward").Add<Q::QwestCompletePanel>();
            (void)panel;
            auto& manager = s.CreateRoot("QwestManager").Add<Q::GameEventManager>();
            manager.QwestCatalogue = m_make;
            manager.QwestStartPrefab = engine::Template("Start", [](engine::SceneObject& o) {
                o.Add<engine::SphereCollider>(1.0f).SetTrigger(true);
                o.Add<Q::QwestStart>();
            });
            manager.QwestPointPrefab = engine::Template("Point", [](engine::SceneObject& o) {
                o.Add<engine::SphereCollider>(1.0f).SetTrigger(true);
                o.Add<Q::QwestPoint>();
            });
            if (m_extra) m_extra(s);
        });
        engine->LoadScene("Quests");
        engine->Frame(1.0 / 30);
    }

    Q::GameEventManager& Manager() { return Q::GameEventManager::Instance(); }
    Q::Qwest& Quest(const std::string& name) {
        for (auto& q : Manager().allQwests)
            if (q->Name == name) return *q;
        throw std::runtime_error("no quest " + name);
    }
    /// What the point trigger reports when the player touches the current task's point.
    void ReachCurrentPoint(Q::Qwest& q) {
        auto* task = q.GetCurrentTask();
        Manager().Event().PointReachedEvent(task->TaskTarget() ? task->TaskTarget()->Position() : engine::Vec3{0},
                                            task);
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5); ++i) engine->Frame(1.0 / 30);
    }
    /// Closes whatever conversation the quest opened, as the player's leave button does.
    void SkipTalk() {
        auto& d = Game::DialogSystem::DialogManager::Instance();
        while (d.IsDialogVisible()) d.ExitFromDialog();
    }

    std::function<Quests()> m_make;
    std::function<void(engine::Scene&)> m_extra;  ///< more of the scene, built after the quest manager
};
