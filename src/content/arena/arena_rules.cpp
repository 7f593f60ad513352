/*
 * Builds the rules of the arena's waves, survival and tutorial modes in code, along with their
 * menu entries and the prize wheels. Objects made here are kept in one list that owns them, and
 * they refer to each other by plain address, so they have to stay alive together with this class.
 * Author fills everything once; LinkCatalogue must come after it, since it walks that list to give
 * item prizes their catalogue icons. BuildArena then hands the interpreters, wheels and mode
 * getter to the scene.
 */
#include "content/arena/arena_rules.h"

#include "content/arena/arena_place.h"
#include "content/arena/arena_scene.h"
#include "content/catalogue/catalogue.h"
#include "content/kit/ui/theme.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/items/game_item.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/rule_interpreters.h"
#include "game/missions/arena/survival_timer.h"

namespace Content::Arena {

namespace {
using namespace Brekko::GameModes;
using namespace Brekko::GameModes::Inheritors;
using namespace Brekko::SpawnSystem;
namespace Theme = Kit::Theme;

constexpr float kSpawnPeriod = 1.5f;       ///< s between spawns in every run
constexpr int kSurvivalCrowd = 8;          ///< zombies alive at once in a survival run
constexpr float kSpawnRadius = 1;          ///< m of the ground test under a spawn point
constexpr float kTutorialHealth = 40;      ///< the tutorial's zombies go down in a few blows
constexpr float kTutorialDialogDelay = 2;  ///< s into the fight

// Waves reached, best first. The same table serves as the result screen's default and as the
// menu's.
std::vector<ResultLine> WaveCompetitors() {
    return {{"Mira Vance", 14}, {"Tomas Reyes", 11}, {"Juno Park", 8},
            {"Old Sam", 6},     {"Kit Arlo", 4},     {"Dee Okoro", 2}};
}

// 840 is 14 minutes. The progress stages of the survival menu use seconds too.
std::vector<ResultLine> SurvivalCompetitors() {  // seconds
    return {{"Mira Vance", 840}, {"Juno Park", 610}, {"Tomas Reyes", 455},
            {"Old Sam", 300},    {"Kit Arlo", 190},  {"Dee Okoro", 95}};
}

Game::DialogSystem::Dialog TutorialDialog() {
    Game::DialogSystem::Dialog dialog;
    dialog.DialogName = "ArenaTutorial";
    dialog.Replics = {
        {"Coach", "Welcome to the pit. Three slow ones to warm you up."},
        {"Coach", "Hit them until they stay down. Keep moving, they bite."},
        {"Coach", "Win, and the house gives you a free spin of the wheel."},
    };
    return dialog;
}
}  // namespace

template <class T>
T& ArenaRules::Make() {
    auto asset = std::make_unique<T>();
    // Taken before the move, which leaves `asset` empty. The object stays where it is even when
    // m_assets grows, so references and pointers to it hold for as long as the list keeps it.
    T& out = *asset;
    m_assets.push_back(std::move(asset));
    // Decided at compile time: interpreters are also listed on their own, because the scene's
    // RuleAssetsHook receives just those.
    if constexpr (std::is_base_of_v<RuleInterpreter, T>) m_interpreters.emplace_back(&out);
    return out;
}

std::vector<engine::Ref<RuleInterpreter>> ArenaRules::Interpreters() const { return m_interpreters; }

// Compares each item in the scene with each asset made so far. A prize whose ID matches takes the
// item's icon; without a match, or when the item has no icon, it keeps the disc from AuthorPrizes.
// If two items share an ID, the later one found wins. Before Author the list is empty and nothing
// would be linked.
void ArenaRules::LinkCatalogue(engine::Scene& scene) {
    for (engine::SceneObject* root : scene.Roots())
        for (auto* item : root->GetAllInChildren<Game::Items::GameItem>(true))
            for (const auto& asset : m_assets)
                if (auto* prize = dynamic_cast<Roulette::PrizeGameItem*>(asset.get());
                    prize && prize->GameItemID == item->ID && item->ShopVariables.ItemIcon)
                    prize->m_Icon = item->ShopVariables.ItemIcon;
}

void ArenaRules::Author(const EnemyKinds& enemies) {
    // A second call does nothing, even with other enemies. Without the guard it would make all the
    // assets again and leave the first set in the list beside them.
    if (m_authored) return;
    m_authored = true;
    AuthorModes(enemies);
    AuthorVisuals();
    AuthorPrizes();
}

void ArenaRules::AuthorModes(const EnemyKinds& enemies) {
    // Shared by every mode: one teleporting scene load, death and the menu end the run, no map in the pit.
    auto& load = Make<TeleportLoadSceneInterpreter>();
    load.m_LoadableScene = kArenaScene;
    load.playerPoint = {kPlayerPoint, engine::kIdentity};
    // One object shared by all three modes, so a change here reaches waves, survival and the
    // tutorial alike.
    auto& common = Make<Rule>();
    common.m_RuleInterpreters = {&load, &Make<DeadIsEndGameInterpreter>(), &Make<MenuIsEndGameInterpreter>()};
    auto& map = Make<MapSettingInterpreter>();
    map.m_HasSignal = false;
    common.m_RuleInterpreters.emplace_back(&map);

    auto spawnAt = [](NPCGeneratorInterpreter& g) {
        g.m_GenerateTime = kSpawnPeriod;
        g.m_SpawnRadius = kSpawnRadius;
        // The floor is the only ground the test may find.
        g.m_SpawnMask = ~engine::LayerMask::Of(Game::GameLayers::Terrain);
        // Appends, so call spawnAt once for each generator or its points double.
        for (const auto& [at, turn] : SpawnPoints()) g.m_SpawnPoints.push_back({at, turn});
    };
    auto waveHealth = [this](const EnemyKinds::Kind& kind, float start, float atTen) -> HitEntityModifier* {
        auto& m = Make<WaveHitEntityModifier>();
        m.m_Attacks = kind.attacks;
        // Health climbs in a straight line, for the walker from 60 at 0 through 140 at 5 to 220 at
        // 10.
        m.HealthCurve = engine::Curve::Linear(0, start, 10, atTen);
        // For the walker this is 22, and 22 times 10 is 220 again, so a line of that slope from
        // zero meets the curve at its end without a jump. Keep the 10 here equal to the curve's
        // last key.
        m.HealthInfiniteCoef = atTen / 10;
        m.HealthInfiniteOffset = 0;
        return &m;
    };
    // The same curve for the survival modifier, with steeper ends: the walker reaches 260 instead
    // of 220, the brute 900 instead of 800.
    auto survivalHealth = [this](const EnemyKinds::Kind& kind, float start, float atTen) -> HitEntityModifier* {
        auto& m = Make<SurvivalHitEntityModifier>();
        m.m_Attacks = kind.attacks;
        m.HealthCurve = engine::Curve::Linear(0, start, 10, atTen);
        m.HealthInfiniteCoef = atTen / 10;
        return &m;
    };
    // Wraps the blocks of one wave in an asset of its own, so the wave lists below can refer to
    // it.
    auto data = [this](std::vector<GenerableBlock> blocks) {
        auto& d = Make<GenerableData>();
        d.m_Blocks = std::move(blocks);
        return engine::Ref<GenerableData>(&d);
    };

    // Waves: four taught waves, then two mixes that repeat without end.
    HitEntityModifier* walker = waveHealth(enemies.walker, 60, 220);
    HitEntityModifier* runner = waveHealth(enemies.runner, 40, 150);
    HitEntityModifier* brute = waveHealth(enemies.brute, 220, 800);
    const engine::Template& w = enemies.walker.entity;
    const engine::Template& r = enemies.runner.entity;
    const engine::Template& b = enemies.brute.entity;
    auto& waves = Make<WaveNPCGeneratorInterpreter>();
    spawnAt(waves);
    // The leading 1 belongs to the four waves that are taught once, the 0 to the pair that repeats
    // without end, so the endless entry has to stay last. Wave 5 is its first mix, wave 6 its
    // second, wave 7 the first again.
    waves.dataArrays = {
        {1,
         {data({{false, {{3, w, walker}}}}), data({{false, {{4, w, walker}, {1, r, runner}}}}),
          data({{true, {{4, w, walker}, {3, r, runner}}}}),
          data({{true, {{5, w, walker}, {2, r, runner}}}, {false, {{1, b, brute}}}})}},
        {0,
         {data({{true, {{6, w, walker}, {4, r, runner}}}, {false, {{1, b, brute}}}}),
          data({{false, {{2, b, brute}}}, {true, {{5, w, walker}, {5, r, runner}}}})}},
    };
    auto& waveTable = Make<ResultTableObject>();
    waveTable.m_ResultLines = WaveCompetitors();
    auto& waveResults = Make<WaveResultTableInterpreter>();
    waveResults.DefaultResultTable = &waveTable;
    auto& waveRule = Make<Rule>();
    waveRule.m_RuleInterpreters = {&waves, &waveResults, &Make<Roulette::WaveRouletteRule>()};
    WaveMode.m_rules = {&common, &waveRule};

    // Survival: an endless mix, a crowd cap, the clock and the poison that punishes waiting.
    auto& crowd = Make<NonstopNPCGeneratorInterpreter>();
    spawnAt(crowd);
    crowd.MaxCount = kSurvivalCrowd;
    crowd.dataArrays = {{0,
                         {data({{true,
                                 {{6, w, survivalHealth(enemies.walker, 60, 260)},
                                  {3, r, survivalHealth(enemies.runner, 40, 180)},
                                  {1, b, survivalHealth(enemies.brute, 220, 900)}}}})}}};
    auto& poison = Make<ZombiePosionInterpreter>();
    // The poison needs the generator of this same run, so `crowd` has to exist by now.
    poison.ZombieGenerator = &crowd;
    auto& survivalTable = Make<ResultTableObject>();
    survivalTable.m_ResultLines = SurvivalCompetitors();
    auto& survivalResults = Make<SurvivalResultTableInterpreter>();
    survivalResults.DefaultResultTable = &survivalTable;
    auto& survivalRule = Make<Rule>();
    survivalRule.m_RuleInterpreters = {&crowd, &Make<SurvivalTimerInterpreter>(), &poison, &survivalResults,
                                       &Make<Roulette::SurvivorRouletteRule>()};
    SurvivalMode.m_rules = {&common, &survivalRule};

    // The tutorial: three weak walkers and the coach's words.
    auto& tutorialHealth = Make<SimpleHitEntityModifier>();
    // A fixed value with no curve: 40 is below even the 60 at which a walker's curve starts in the
    // other modes.
    tutorialHealth.m_Health = kTutorialHealth;
    tutorialHealth.m_Attacks = enemies.walker.attacks;
    auto& fight = Make<TutorialNPCGeneratorInterpreter>();
    spawnAt(fight);
    fight.m_GeneratorData = data({{false, {{3, w, &tutorialHealth}}}});
    auto& talk = Make<TutorialInterpreter>();
    talk.m_DeferredCall = kTutorialDialogDelay;
    talk.m_TutorialDialog = TutorialDialog();
    // Kept as a member so that code outside can reach the tutorial's interpreter without searching
    // the rules.
    Tutorial = &talk;
    auto& tutorialRule = Make<Rule>();
    tutorialRule.m_RuleInterpreters = {&fight, &talk};
    // No result table and no roulette rule here, unlike the other two modes.
    TutorialMode.m_rules = {&common, &tutorialRule};

    WaveInfo.ManagmentObject = &WaveMode;
    SurvivalInfo.ManagmentObject = &SurvivalMode;
    // BuildArena gives the mode manager this getter's address, so waves are the mode in force
    // until another is set.
    ModeGetter.m_Mode = &WaveMode;
    WaveVisual.m_DefaultTable = &waveTable;
    SurvivalVisual.m_DefaultTable = &survivalTable;
}

void ArenaRules::AuthorVisuals() {
    WaveVisual.m_ModeName = "Waves";
    // Plain words about rules that are set elsewhere: change when spins are earned and this text
    // must change too.
    WaveVisual.m_Description =
        "Zombies come in waves, each bigger than the last. Clear one to call the next. From the fourth wave on, "
        "every odd wave earns spins of the prize wheel.";
    WaveVisual.m_Icon = Theme::DiscSprite();
    WaveVisual.m_gameMode = &WaveMode;
    // Taken from the class's own constant, so the menu cannot drift from it through a misspelt
    // key.
    WaveVisual.TableKey = Game::ArenaWave::WaveKey;
    WaveVisual.progressStages = {{Theme::CoinSprite(), 3}, {Theme::GemSprite(), 10}};

    SurvivalVisual.m_ModeName = "Survival";
    SurvivalVisual.m_Description =
        "They never stop coming. Stay alive as long as you can, and keep fighting: standing still fills you with "
        "poison. Every odd minute from the third earns spins.";
    SurvivalVisual.m_Icon = Theme::DiscSprite();
    SurvivalVisual.m_gameMode = &SurvivalMode;
    SurvivalVisual.TableKey = Game::SurvivalTimer::SurvivalKey;
    // 3 and 10 minutes in seconds, beside 3 and 10 waves in the other mode.
    SurvivalVisual.progressStages = {{Theme::CoinSprite(), 180}, {Theme::GemSprite(), 600}};
}

void ArenaRules::AuthorPrizes() {
    auto currency = [this](int money, int gems, const char* name) -> Roulette::Prize* {
        auto& p = Make<Roulette::PrizeCurrency>();
        p.m_Money = money;
        p.m_Gems = gems;
        p.m_Description = name;
        // Any gems at all choose the gem icon, so a prize of both kinds would show as gems.
        p.m_Icon = gems > 0 ? Theme::GemSprite() : Theme::CoinSprite();
        return &p;
    };
    auto& xp = Make<Roulette::PrizeExperience>();
    xp.m_Value = 250;
    xp.m_Description = "250 experience";
    xp.m_Icon = Theme::RingSprite();
    auto item = [this](int id, const char* name) -> Roulette::Prize* {
        auto& p = Make<Roulette::PrizeGameItem>();
        p.GameItemID = id;
        p.m_Description = name;
        // Stands in until LinkCatalogue finds an item with this ID and an icon.
        p.m_Icon = Theme::DiscSprite();
        return &p;
    };
    Roulette::Prize* smallCoins = currency(300, 0, "300 coins");
    Roulette::Prize* bigCoins = currency(1500, 0, "1500 coins");
    Roulette::Prize* gems = currency(0, 5, "5 gems");
    Roulette::Prize* kit = item(Catalogue::Ids::HealthKit, "Health kit");
    Roulette::Prize* rifle = item(Catalogue::Ids::AssaultRifle, "Assault rifle");
    // The shares add up to 1: 0.35 + 0.15 + 0.1 + 0.2 + 0.15 + 0.05. Take from one when raising
    // another. Both wheels offer the same prize objects.
    const std::vector<Roulette::PrizeProbability> shares{{smallCoins, 0.35f}, {bigCoins, 0.15f}, {gems, 0.1f},
                                                         {&xp, 0.2f},         {kit, 0.15f},      {rifle, 0.05f}};
    WaveDistribution.m_Distributions = shares;
    SurvivalDistribution.m_Distributions = shares;
    // A separate list over three of the same prizes; these figures add up to 0.45, not 1. The
    // rifle has 0.2 here against a share of 0.05.
    WaveLuck = {{rifle, 0.2f}, {gems, 0.15f}, {bigCoins, 0.1f}};
    SurvivalLuck = WaveLuck;
}

}  // namespace Content::Arena
