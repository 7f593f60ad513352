#pragma once
// The race on screen: the start countdown, the player's place and lap while racing, and the result table, which
// is also where finishing places are given out.
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/missions/race/racer.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Clip;
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace Game::Racing {

/// One row of the result table.
class RaceItemView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> position;
    engine::Ref<engine::ui::Text> racerName;

    void SetPosition(int place);
    void SetRacerName(const std::string& name);
};

/// What the countdown animation calls at its frames.
class Countdown : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::ui::Text> text;

    void SetAudio(std::shared_ptr<engine::AudioClip> audioClip);
    void SetText(std::string value);
};

}  // namespace Game::Racing

namespace Game {

class ResultTableInfoPanel : public engine::Component {
public:
    engine::Template raceItemViewPrefab;  ///< a row carrying a RaceItemView
    engine::Ref<engine::SceneObject> raceItemViewHolder;

    /// Every entry: the place given and the player's place; emptied when the panel is destroyed.
    static Racing::RacerFinished OnRacerFinished;

    void AddRaceItem(const Racing::Racer& racer, bool isPlayer);
    void AddView(const Racing::Racer& racer);
    void ClearResultTable();
    int GetItemPosition() const { return itemPosition; }
    int GetPlayerPosition() const { return playerPosition; }
    int RowCount() const;

protected:
    void OnDestroy() override;

private:
    int itemPosition = 0;
    int playerPosition = 0;
};

}  // namespace Game

namespace Game::Racing {

class UiRaceManager : public engine::Component {
public:
    static constexpr const char* StartCountdownParameter = "StartCountdown";
    static constexpr float FlagHold = 1.0f;  ///< s the countdown flag stays up after the clip

    engine::Ref<engine::ui::Text> racePositionView;
    engine::Ref<engine::ui::Text> lapNumberView;
    engine::Ref<ResultTableInfoPanel> resultTableInfoPanelView;
    engine::Ref<engine::Animator> countdown;
    std::shared_ptr<const engine::Clip> animationCountdown;

    /// Raises "UiRaceManager is not initialized" when none has registered.
    static UiRaceManager& Instance();
    static UiRaceManager* TryInstance();

    void AddItemToResultTable(const Racer& racer, bool isPlayer);
    const std::shared_ptr<const engine::Clip>& GetAnimationCountdown() const { return animationCountdown; }
    /// The countdown's length; a race without one starts at once.
    float CountdownLength() const;
    void OnRaceStateChanged(RaceState raceState);
    void ActivateRaceUiElements(bool value);
    void RefreshPosition();
    void RefreshLapNumber();
    void Finish();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    engine::Routine CountDown();
    RaceState raceState = RaceState::BeforeStart;
};

}  // namespace Game::Racing
