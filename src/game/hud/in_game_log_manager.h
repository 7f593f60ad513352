#pragma once
// The on-screen message feed: short coloured lines from per-type formats, shown one after another at one point of
// the HUD, each for a while. Lines are pooled text objects.
#include <map>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"

namespace Game {

enum class MessageType : int32_t {
    Money = 0,
    HealthPack = 1,
    Item = 2,
    Bullets = 3,
    QuestItem = 4,
    QuestStart = 5,
    QuestFinished = 6,
    QuestFailed = 7,
    SitInCar = 8,
    AddQuestTime = 9,
    RadioName = 10,
    Enegry = 11,
    Experience = 12,
    Gems = 13,
    Collect = 14,
    NegativeMoney = 15,
    BodyArmor = 40,
};

}  // namespace Game

namespace Game::GlobalComponent {

class InGameLogManager : public engine::Component {
public:
    engine::Template TextSample;  ///< one line: an object with a text
    engine::Ref<engine::SceneObject> InGameLogPanel;
    engine::Ref<engine::ui::RectTransform> StartTextPosition;
    int MaxMessageCount = 4;
    float StartedShowTime = 0.6f;  ///< seconds between two lines
    float MessageLifeTime = 3.0f;  ///< seconds a line stays

    /// Raises "InGameLogManager is not initialized" when none has registered.
    static InGameLogManager& Instance();
    static InGameLogManager* TryInstance();
    void RegisterNewMessage(MessageType messageType, const std::string& specificString);
    bool LogFree() const;
    size_t Queued() const { return messageStack.size(); }
    size_t Shown() const { return showedMessage.size(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void MoveShownLinesDown(float lineHeight);
    engine::Routine RemoveAfter(engine::Ref<engine::SceneObject> line, float delay);
    void RemoveNow(engine::SceneObject& line);

    double lastMessageShowedTime = -1e9;
    std::vector<engine::Ref<engine::SceneObject>> messageStack;
    std::vector<engine::Ref<engine::SceneObject>> showedMessage;
    std::map<const engine::SceneObject*, engine::RoutineHandle> coroutineList;
    std::map<MessageType, std::string> messagePresets;
    std::map<MessageType, engine::Vec4> colorPresets;
};

}  // namespace Game::GlobalComponent
