#pragma once
// The arena's authored data: three modes (waves, survival, the tutorial fight) made of shared rule interpreters,
// the competitors of each table, how each mode is shown, the spawn data of every run and the wheel's prizes.
#include <memory>
#include <vector>

#include "engine/scene/config_asset.h"
#include "engine/scene/template.h"
#include "game/missions/arena/game_mode_screens.h"
#include "game/missions/arena/npc_generators.h"
#include "game/missions/arena/prize_wheel.h"

namespace engine {
class Scene;
}

namespace Content::Arena {

/// The enemy templates the spawn data draws from, weakest first.
struct EnemyKinds {
    struct Kind {
        engine::Template entity;
        std::vector<Brekko::AttaskSystem::AnimatedAttackDataRef> attacks;
    };
    Kind walker, runner, brute;
};

class ArenaRules : public engine::ConfigAsset {
public:
    using GameMode = Brekko::GameModes::GameMode;

    /// Authors everything once a run; later calls do nothing.
    void Author(const EnemyKinds& enemies);

    Game::VariableGameModeGetter ModeGetter;
    GameMode WaveMode, SurvivalMode, TutorialMode;
    Brekko::GameModes::UI::VisualGameMode WaveVisual, SurvivalVisual;
    Brekko::GameModes::UI::WaveInfoManager WaveInfo;
    Brekko::GameModes::UI::SurvivalInfoManager SurvivalInfo;
    Roulette::PrizeDistribution WaveDistribution, SurvivalDistribution;
    std::vector<Roulette::LuckPrize> WaveLuck, SurvivalLuck;
    Brekko::GameModes::Inheritors::TutorialInterpreter* Tutorial = nullptr;

    /// Item prizes show the catalogue's own pictures.
    void LinkCatalogue(engine::Scene& scene);
    /// Every interpreter, for the enable hooks.
    std::vector<engine::Ref<Brekko::GameModes::RuleInterpreter>> Interpreters() const;

private:
    template <class T>
    T& Make();
    void AuthorModes(const EnemyKinds& enemies);
    void AuthorVisuals();
    void AuthorPrizes();

    bool m_authored = false;
    std::vector<std::unique_ptr<engine::ConfigAsset>> m_assets;
    std::vector<engine::Ref<Brekko::GameModes::RuleInterpreter>> m_interpreters;
};

}  // namespace Content::Arena
