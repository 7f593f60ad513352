/*
 * Runs the current mode by calling begin, process, restart and end on the distinct interpreters
 * its rules refer to. A manager component holds the active flag and the interpreter list, and its
 * events are relayed to class-wide events, so listeners need no pointer to the manager and stay
 * subscribed when it is replaced. A mode change swaps the interpreters first and is announced
 * afterwards. A newly registered manager takes over the remembered activation.
 */
#include "game/missions/arena/game_mode.h"

#include <algorithm>

#include "engine/math/random.h"
#include "game/missions/arena/class_wide.h"

namespace Brekko::GameModes {

namespace {
bool Holds(const std::vector<engine::Ref<RuleInterpreter>>& list, const engine::Ref<RuleInterpreter>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

// An interpreter shared by several rules is listed once, so it gets one call a step: rules {A, B}
// and {B, C} give A, B, C. Empty references are dropped, and a null mode gives an empty list.
std::vector<engine::Ref<RuleInterpreter>> DistinctInterpreters(const GameMode* mode) {
    std::vector<engine::Ref<RuleInterpreter>> out;
    if (!mode) return out;
    for (const auto& rule : mode->m_rules) {
        if (!rule) continue;
        for (const auto& interpreter : rule->m_RuleInterpreters)
            if (interpreter && !Holds(out, interpreter)) out.push_back(interpreter);
    }
    return out;
}

const std::vector<engine::Ref<RuleInterpreter>>& GameMode::Interpreters() {
    // The list is cached, so rules changed after the first read do not show here. The manager
    // calls DistinctInterpreters itself and gets a fresh list at each mode change.
    if (!m_interpretersBuilt) {
        m_Interpreters = DistinctInterpreters(this);
        m_interpretersBuilt = true;
    }
    return m_Interpreters;
}

GameMode* RandomGameModeGetter::GetGameMode() {
    if (m_Modes.empty()) return nullptr;
    return m_Modes[engine::Random::Shared().Range(0, static_cast<int>(m_Modes.size()))].TryGet();
}

}  // namespace Brekko::GameModes

namespace Game {

using Brekko::GameModes::GameMode;
using Brekko::GameModes::RuleInterpreter;

void VariableGameModeGetter::SetGameMode(GameMode* mode) {
    m_Mode = mode;
    ChangeGameMode.Raise(mode);
}

// --- the manager

void GameModeManager::OnCreate() {
    // Registering comes before the mode is set, so the facade's listeners hear that first mode. If
    // registering activates the manager, its list is still empty and SetCurrentMod begins the
    // interpreters.
    Manager::Include(this);
    if (m_VariableGameMode) {
        m_VariableGameMode->ChangeGameMode.Add(*this, &GameModeManager::ChangeGameMOde);
        SetCurrentMod(m_VariableGameMode->GetGameMode());
    }
}

void GameModeManager::OnDestroy() {
    // Must precede Exclude, which cuts the relays: the facade then still clears its flag and tells
    // its listeners.
    if (m_activated) Deactivate();
    if (m_VariableGameMode) m_VariableGameMode->ChangeGameMode.Remove(*this, &GameModeManager::ChangeGameMOde);
    Manager::Exclude(this);
}

void GameModeManager::FrameStep() {
    if (!m_activated || !m_CurrentGameMode) return;
    for (auto interpreter : ValidateRuleInterpreters)
        if (interpreter) interpreter->RuleProcess();
}

void GameModeManager::SetCurrentMod(GameMode* mode) {
    if (mode == m_CurrentGameMode.TryGet()) return;
    // Interpreters begun or ended here still read the old mode from CurrentMod; listeners of the
    // event read the new one.
    UpdateInterpreters(mode);
    m_CurrentGameMode = mode;
    m_OnChangeGameMode.Raise(mode);
}

void GameModeManager::UpdateInterpreters(GameMode* mode) {
    std::vector<engine::Ref<RuleInterpreter>> old;
    if (m_activated) old = ValidateRuleInterpreters;
    ValidateRuleInterpreters = Brekko::GameModes::DistinctInterpreters(mode);
    if (!m_activated) return;
    auto holds = [](const auto& list, const auto& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    // Newcomers begin before leavers end, and interpreters in both modes run on untouched: from
    // {A, B} to {B, C}, C begins, then A ends, and B gets no call.
    for (auto interpreter : ValidateRuleInterpreters)
        if (!holds(old, interpreter)) interpreter->RuleBegin();
    for (auto interpreter : old)
        if (interpreter && !holds(ValidateRuleInterpreters, interpreter)) interpreter->RuleEnd();
}

void GameModeManager::Activate() {
    if (m_activated) return;
    // Set before the interpreters begin, so a nested Activate returns at once. The loop walks a
    // copy because a mode change made by an interpreter replaces the member list.
    m_activated = true;
    for (auto interpreter : std::vector(ValidateRuleInterpreters))
        if (interpreter) interpreter->RuleBegin();
    m_OnActivate.Raise();
}

void GameModeManager::Deactivate() {
    if (!m_activated) return;
    m_activated = false;
    for (auto interpreter : std::vector(ValidateRuleInterpreters))
        if (interpreter) interpreter->RuleEnd();
    m_OnDeactivate.Raise();
}

void GameModeManager::Restart() {
    if (m_activated) {
        for (auto interpreter : std::vector(ValidateRuleInterpreters))
            if (interpreter) interpreter->RuleRestart();
    } else {
        // An inactive manager is begun instead of restarted, and OnRestart follows in both cases.
        Activate();
    }
    m_OnRestart.Raise();
}

void GameModeManager::Final() {
    if (m_activated) m_OnFinal.Raise();
}

// --- the facade

namespace {
struct Facade {
    engine::Ref<GameModeManager> current;
    bool activated = false;
    engine::Ref<GameMode> currentGameMode;
    engine::Event<> onActivate, onDeactivate, onFinal;
    engine::Event<GameMode*> onChangeGameMode;
};
Facade& F() { return Arena::ClassWide<Facade>(); }
struct Relays {};
engine::Object& RelayOwner() { return Arena::ClassWideOwner<Relays>(); }

void RelayActivate() {
    F().activated = true;
    F().onActivate.Raise();
}
void RelayChange(GameMode* mode) {
    F().currentGameMode = mode;
    F().onChangeGameMode.Raise(mode);
}
void Unsubscribe(GameModeManager& manager) {
    for (engine::Event<>* e :
         {&manager.OnActivate(), &manager.OnDeactivate(), &manager.OnRestart(), &manager.OnFinal()})
        e->RemoveAll(&RelayOwner());
    manager.OnChangeGameMode().RemoveAll(&RelayOwner());
}
void SubscribeActivate(GameModeManager& manager) {
    manager.OnActivate().Add(RelayOwner(), [] { RelayActivate(); });
}
}  // namespace

GameMode* Manager::CurrentMod() { return F().current ? F().current->CurrentMod() : nullptr; }

void Manager::SetCurrentMod(GameMode* mode) {
    F().currentGameMode = mode;
    if (F().current) F().current->SetCurrentMod(mode);
}

// A registered manager's own flag wins; the remembered one counts only while there is none.
bool Manager::IsActivated() { return F().current ? F().current->IsActivated() : F().activated; }
engine::Event<>& Manager::OnActivate() { return F().onActivate; }
engine::Event<>& Manager::OnDeactivate() { return F().onDeactivate; }
engine::Event<>& Manager::OnFinal() { return F().onFinal; }
engine::Event<GameMode*>& Manager::OnChangeGameMode() { return F().onChangeGameMode; }

void Manager::Activate() {
    // Without a manager the request is kept, and Include activates the next one; no event is
    // raised until then.
    F().activated = true;
    if (F().current && !F().current->IsActivated()) F().current->Activate();
}

void Manager::Deactivate() {
    F().activated = false;
    if (F().current && F().current->IsActivated()) F().current->Deactivate();
}

void Manager::Restart() {
    if (F().current && F().current->IsActivated()) F().current->Restart();
}

void Manager::Final() {
    if (F().current && F().current->IsActivated()) F().current->Final();
}

void Manager::Include(GameModeManager* manager) {
    GameModeManager* old = F().current.TryGet();
    // Also covers including the same manager twice: its relays are removed first, so none is
    // doubled.
    if (old) {
        Unsubscribe(*old);
        F().activated = old->IsActivated();
        F().currentGameMode = old->CurrentMod();
    }
    F().current = manager;
    if (!manager) return;
    // With no previous manager the relay is added before activation, so listeners hear it. When an
    // active manager is replaced they already count the run as started, so the relay is added
    // after.
    if (!old) SubscribeActivate(*manager);
    if (F().activated) manager->Activate();
    if (old) SubscribeActivate(*manager);
    manager->OnDeactivate().Add(RelayOwner(), [] {
        F().activated = false;
        F().onDeactivate.Raise();
    });
    manager->OnRestart().Add(RelayOwner(), [] {});
    manager->OnFinal().Add(RelayOwner(), [] { F().onFinal.Raise(); });
    manager->OnChangeGameMode().Add(RelayOwner(), [](GameMode* mode) { RelayChange(mode); });
    if (F().currentGameMode.TryGet() != manager->CurrentMod()) RelayChange(manager->CurrentMod());
}

void Manager::Exclude(GameModeManager* manager) {
    // A manager that was already replaced must not unregister its successor.
    if (!manager || F().current.TryGet() != manager) return;
    Unsubscribe(*manager);
    F().current = nullptr;
}

}  // namespace Game
