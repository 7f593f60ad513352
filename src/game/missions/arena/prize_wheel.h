#pragma once
// The prize wheel's rules: prizes and their weighted draw, the controllers that hold each mode kind's chips, the
// rules that award chips during runs, and the won-prize panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/config_asset.h"
#include "game/missions/arena/game_mode.h"

namespace engine::ui {
class Image;
class Text;
struct Sprite;
}  // namespace engine::ui

class RoulettePanel;

namespace Game::Items {
class SimpleGameItemHider;
}

namespace Roulette {

class Prize : public engine::ConfigAsset {
public:
    std::shared_ptr<engine::ui::Sprite> m_Icon;
    std::string m_Description;  ///< the name shown when it is won

    virtual bool CanBeGiven() const { return true; }
    virtual void WillBeGiven() = 0;
    const std::shared_ptr<engine::ui::Sprite>& Icon() const { return m_Icon; }
    const std::string& Description() const { return m_Description; }
};

class PrizeCurrency : public Prize {
public:
    int m_Money = 0;
    int m_Gems = 0;

    bool HasMoney() const { return m_Money > 0; }
    bool HasGems() const { return m_Gems > 0; }
    void WillBeGiven() override;
};

class PrizeExperience : public Prize {
public:
    int m_Value = 0;

    void WillBeGiven() override;
};

/// A catalogue item given as if it had been bought.
class PrizeGameItem : public Prize {
public:
    int GameItemID = 0;

    bool CanBeGiven() const override;
    void WillBeGiven() override;
};

/// Reveals a hidden shop item.
class PrizeAntiHider : public Prize {
public:
    engine::Ref<Game::Items::SimpleGameItemHider> m_Hider;

    bool CanBeGiven() const override;
    void WillBeGiven() override;
};

struct PrizeProbability {
    engine::Ref<Roulette::Prize> Prize;
    float Probability = 0;  ///< share
};

class PrizeDistribution : public engine::ConfigAsset {
public:
    std::vector<PrizeProbability> m_Distributions;

    std::vector<PrizeProbability> Probabilities() const { return m_Distributions; }
    int Count() const { return static_cast<int>(m_Distributions.size()); }
    const PrizeProbability& operator[](int index) const { return m_Distributions[index]; }
    Prize* GetRandomPrize() const;
    void Normalize();
};

struct LuckPrize {
    engine::Ref<Roulette::Prize> m_Prize;
    float m_LuckDistribution = 0;  ///< share added to the prize by a luck-up

    Roulette::Prize* Prize() const { return m_Prize.TryGet(); }
    float LuckDistribution() const { return m_LuckDistribution; }
};

/// Holds one mode kind's chips, stored when the controller goes; shows the wheel's button while any are left.
class RouletteController : public engine::Component {
public:
    static constexpr int SuperUpSpins = 10;

    engine::Ref<engine::SceneObject> m_ShowButton;
    engine::Ref<engine::ui::Text> m_ChipsIndicator;
    engine::Ref<RoulettePanel> m_RoulettePanel;
    engine::Ref<PrizeDistribution> m_Distribution;
    std::vector<LuckPrize> m_LuckPrizes;

    int Spins() const { return m_RouletteChips; }
    void SetSpins(int spins);
    const std::vector<LuckPrize>& LuckPrizes() const { return m_LuckPrizes; }
    PrizeDistribution* Distribution() const { return m_Distribution.TryGet(); }
    /// Hands this controller to its panel; bound to the show button before it opens the panel.
    void SetCurrent();
    void SuperUp() { SetSpins(Spins() + SuperUpSpins); }
    void ClearPrefs();
    virtual std::string ChipsKey() const = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual bool Register() = 0;
    virtual bool Unregister() = 0;

private:
    void ShowChips();
    int m_RouletteChips = 0;
};

template <class Kind>
class RouletteControllerOf : public RouletteController {
public:
    static bool HasInstance() { return Kind::Slot().Valid(); }
    static Kind& Instance() { return Kind::Slot().Get(); }
    static void Clear();
    std::string ChipsKey() const override { return Kind::Key; }

protected:
    bool Register() override;
    bool Unregister() override;
};

class SurvivalRouletteController : public RouletteControllerOf<SurvivalRouletteController> {
public:
    static constexpr const char* Key = "ChipsSurvival";
    static engine::Ref<SurvivalRouletteController>& Slot();
};

class WaveRouletteController : public RouletteControllerOf<WaveRouletteController> {
public:
    static constexpr const char* Key = "ChipsWave";
    static engine::Ref<WaveRouletteController>& Slot();
};

/// Awards survival chips at the first frame of each odd minute from minute 3 on.
class SurvivorRouletteRule : public Brekko::GameModes::RuleInterpreter {
public:
    void RuleBegin() override { LastTimeCheck = 0; }
    void RuleRestart() override { LastTimeCheck = 0; }
    void RuleProcess() override;

private:
    int LastTimeCheck = 0;
};

/// Awards wave chips at odd waves from wave 3 on.
class WaveRouletteRule : public Brekko::GameModes::RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;

private:
    void WaveHandler(int number);
};

/// The chips a run earns at an odd wave or minute `n` (from 3); `survivalSeconds` is the survival time, or -1.
int ChipsForStep(int n, int survivalSeconds);

class GetPrizePanel : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_Icon;
    engine::Ref<engine::ui::Text> m_PrizeName;

    void Show(Prize& prize);
};

}  // namespace Roulette

/// Normalizing and drawing from weighted prize lists.
class PrizeProbabilitiesUtility {
public:
    /// Attempts before a draw gives up and gives no prize.
    static constexpr int MaxDrawAttempts = 1000;

    static int IndexOf(const std::vector<Roulette::PrizeProbability>& list, const Roulette::Prize* prize);
    static void Normalize(std::vector<Roulette::PrizeProbability>& list) { list = Normalized(list); }
    /// Merges entries of one prize, drops negative sums, divides by the total.
    static std::vector<Roulette::PrizeProbability> Normalized(const std::vector<Roulette::PrizeProbability>& list);
    /// Weighted by share, never a prize that cannot be given; null when nothing can be drawn.
    static Roulette::Prize* GetRandomPrize(const std::vector<Roulette::PrizeProbability>& list);
};
