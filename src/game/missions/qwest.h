#pragma once
// A quest: an ordered chain of tasks with a title, conversations, an optional countdown, a start place, a reward
// and follow-ups. Quests and tasks are plain records; the quest manager owns them for the scene's life.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"
#include "game/missions/i_event.h"
#include "game/player/damage_types.h"

namespace engine {
class SceneObject;
}
namespace Game {
class MarkForMiniMap;
}
namespace Game::Items {
class GameItem;
}

namespace Game::GlobalComponent::Qwest {

class Qwest;

struct FactionRelationReward {
    Game::Faction Faction = Game::Faction::NoneFaction;
    float ChangeRelationValue = 0;
};

/// What a quest or an achievement pays.
struct UniversalReward {
    int ExperienceReward = 0;
    int MoneyReward = 0;
    bool RewardInGems = false;
    int ItemRewardID = 0;  ///< catalogue item id; an id without an item means none
    std::vector<FactionRelationReward> RelationRewards;

    /// Pays money (or gems), experience, the item and the relation changes, each with its feed line.
    void GiveReward() const;
    bool IsHaveReward() const;
    /// The catalogue item of `ItemRewardID`, or null.
    Items::GameItem* RewardItem() const;
    /// The VIP bonus that the player's VIP level adds to `amount` of money or experience.
    static float VipBonus(bool experience, int amount);
    /// "100", or "100 + 10" with a VIP bonus.
    static std::string AmountText(bool experience, int amount);

private:
    static void GiveItem(Items::GameItem& item);
};

class BaseTask : public IEvent {
public:
    std::string TaskText;
    BaseTask* NextTask = nullptr;
    BaseTask* PrevTask = nullptr;
    float AdditionalTimer = 0;  ///< s added to the running countdown when this task starts
    std::string DialogData;
    std::string EndDialogData;
    engine::Ref<engine::SceneObject> Target;  ///< what the quest arrow points at
    Qwest* CurrentQwest = nullptr;

    virtual void TaskStart() { StartDialog(DialogData); }
    virtual void Init(Qwest& qwest) { CurrentQwest = &qwest; }
    virtual void Cancel() { Target = nullptr; }
    virtual void Finished();
    virtual std::string TaskStatus() const { return TaskText; }
    virtual engine::SceneObject* TaskTarget() const { return Target.TryGet(); }

protected:
    static void StartDialog(const std::string& text);
    void Succeed();
    void FallBack();
};

class Qwest {
public:
    static constexpr int MinCharDialogLength = 2;

    Qwest() = default;
    explicit Qwest(std::vector<std::shared_ptr<BaseTask>> tasksList);

    std::string Name;
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = true;
    float TimerValue = 0;  ///< s; above 0 makes a timed quest
    bool RepeatableQuest = false;
    int MMMarkId = -1;
    engine::Ref<Game::MarkForMiniMap> MarkForMiniMap;
    std::vector<std::shared_ptr<BaseTask>> TasksList;
    Qwest* ParentQwest = nullptr;
    std::vector<Qwest*> QwestTree;
    engine::Vec3 StartPosition{0};
    float AdditionalStartPointRadius = 0;
    std::string StartDialog;
    std::string EndDialog;
    BaseTask* currentTask = nullptr;

    bool IsTimeQwest() const { return TimerValue > 0; }
    void Init();
    void MoveToTask(BaseTask* task);
    BaseTask* GetCurrentTask() const { return currentTask; }
    std::string GetQwestStatus() const;
    engine::SceneObject* GetQwestTarget() const;

    /// Plays a conversation text when it is long enough to be one (an empty placeholder is skipped).
    static void StartSelectedDialog(const std::string& text);

private:
    void Complete();
};

}  // namespace Game::GlobalComponent::Qwest
