#pragma once
// Game modes as data: a mode lists rules, a rule lists rule interpreters, the small behaviours a mode is made of.
// The manager begins, processes, restarts and ends the distinct interpreters of its current mode; the static
// facade `Manager` reaches whichever manager is registered and remembers activation and mode while none is.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/config_asset.h"
#include "engine/scene/event.h"

namespace Brekko::GameModes {

/// The base of every interpreter kind. Interpreters are shared assets and keep their fields between runs.
class RuleInterpreter : public engine::ConfigAsset {
public:
    virtual void RuleBegin() {}
    virtual void RuleProcess() {}
    virtual void RuleEnd() {}
    virtual void RuleRestart() {}
    /// The asset's enable and disable hooks: when the game scene loads and when the run ends.
    virtual void OnAssetEnable() {}
    virtual void OnAssetDisable() {}
};

class Rule : public engine::ConfigAsset {
public:
    std::vector<engine::Ref<RuleInterpreter>> m_RuleInterpreters;

    std::vector<engine::Ref<RuleInterpreter>> RuleInterpreters() const { return m_RuleInterpreters; }
};

class GameMode : public engine::ConfigAsset {
public:
    std::vector<engine::Ref<Rule>> m_rules;

    std::vector<engine::Ref<Rule>> Rules() const { return m_rules; }
    /// The distinct interpreters of every rule in order of first appearance; built on first read.
    const std::vector<engine::Ref<RuleInterpreter>>& Interpreters();

private:
    std::vector<engine::Ref<RuleInterpreter>> m_Interpreters;
    bool m_interpretersBuilt = false;
};

/// The distinct interpreters of a mode's rules, in order of first appearance.
std::vector<engine::Ref<RuleInterpreter>> DistinctInterpreters(const GameMode* mode);

class GameModeGetter : public engine::ConfigAsset {
public:
    virtual GameMode* GetGameMode() = 0;
};

class RandomGameModeGetter : public GameModeGetter {
public:
    std::vector<engine::Ref<GameMode>> m_Modes;

    GameMode* GetGameMode() override;
};

class GameModeSetter : public engine::Component {
public:
    virtual void SetGameMod() = 0;
};

class IGameModeManager {
public:
    virtual ~IGameModeManager() = default;
    virtual GameMode* CurrentMod() const = 0;
    virtual void SetCurrentMod(GameMode* mode) = 0;
    virtual bool IsActivated() const = 0;
    virtual engine::Event<>& OnActivate() = 0;
    virtual engine::Event<>& OnDeactivate() = 0;
    virtual engine::Event<>& OnRestart() = 0;
    virtual engine::Event<>& OnFinal() = 0;
    virtual engine::Event<GameMode*>& OnChangeGameMode() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Restart() = 0;
    virtual void Final() = 0;
};

}  // namespace Brekko::GameModes

namespace Game {

/// The mode a scene runs, chosen by whoever holds the getter.
class VariableGameModeGetter : public Brekko::GameModes::GameModeGetter {
public:
    engine::Ref<Brekko::GameModes::GameMode> m_Mode;
    engine::Event<Brekko::GameModes::GameMode*> ChangeGameMode;

    Brekko::GameModes::GameMode* GetGameMode() override { return m_Mode.TryGet(); }
    void SetGameMode(Brekko::GameModes::GameMode* mode);
};

class GameModeManager : public engine::Component, public Brekko::GameModes::IGameModeManager {
public:
    using GameMode = Brekko::GameModes::GameMode;
    using RuleInterpreter = Brekko::GameModes::RuleInterpreter;

    engine::Ref<VariableGameModeGetter> m_VariableGameMode;
    std::vector<engine::Ref<RuleInterpreter>> ValidateRuleInterpreters;

    GameMode* CurrentMod() const override { return m_CurrentGameMode.TryGet(); }
    void SetCurrentMod(GameMode* mode) override;
    bool IsActivated() const override { return m_activated; }
    engine::Event<>& OnActivate() override { return m_OnActivate; }
    engine::Event<>& OnDeactivate() override { return m_OnDeactivate; }
    engine::Event<>& OnRestart() override { return m_OnRestart; }
    engine::Event<>& OnFinal() override { return m_OnFinal; }
    engine::Event<GameMode*>& OnChangeGameMode() override { return m_OnChangeGameMode; }
    void Activate() override;
    void Deactivate() override;
    void Restart() override;
    /// Raises the final event; the mode stays active until restarted or deactivated.
    void Final() override;
    void ChangeGameMOde(GameMode* mode) { SetCurrentMod(mode); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void UpdateInterpreters(GameMode* mode);

    bool m_activated = false;
    engine::Ref<GameMode> m_CurrentGameMode;
    engine::Event<> m_OnActivate, m_OnDeactivate, m_OnRestart, m_OnFinal;
    engine::Event<GameMode*> m_OnChangeGameMode;
};

/// The facade every screen and interpreter talks to.
class Manager {
public:
    using GameMode = Brekko::GameModes::GameMode;

    static GameMode* CurrentMod();
    static void SetCurrentMod(GameMode* mode);
    static bool IsActivated();
    static engine::Event<>& OnActivate();
    static engine::Event<>& OnDeactivate();
    static engine::Event<>& OnFinal();
    static engine::Event<GameMode*>& OnChangeGameMode();
    static void Activate();
    static void Deactivate();
    static void Restart();
    static void Final();
    static void Include(GameModeManager* manager);
    static void Exclude(GameModeManager* manager);
};

}  // namespace Game

namespace Brekko::GameModes::Inheritors {

class SingleGameModeSetter : public GameModeSetter {
public:
    engine::Ref<Game::VariableGameModeGetter> m_ModeGetter;
    engine::Ref<GameMode> m_SettableGameMode;

    void SetGameMod() override {
        if (m_ModeGetter) m_ModeGetter->SetGameMode(m_SettableGameMode.TryGet());
    }
};

}  // namespace Brekko::GameModes::Inheritors
