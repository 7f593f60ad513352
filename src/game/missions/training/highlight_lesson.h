#pragma once
// A short lesson after a hint: the pointer overlay rings the hint's controls one after the other, each until the
// player uses it. It runs once per saved game, stored as the hints are.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/missions/training/tutorial_view.h"

namespace Tiverlund::Tutorial {

class HighlightLesson : public engine::Component {
public:
    std::string LessonName;     ///< stored once the lesson is done
    std::string AfterTraining;  ///< the hint that must be done first
    /// Each on an object of its own, enabled only while its step runs: enabling it opens the overlay.
    std::vector<engine::Ref<HighLightAnimation>> Steps;

    /// Bound to each step's control through its highlight: the running step's control moves the lesson on.
    void StepUsed(const HighLightAnimation& step);
    /// The running step, or -1.
    int CurrentStep() const { return current; }

protected:
    /// The screen that holds the controls went away: the lesson is over, at whatever step.
    void OnDisable() override;
    void FrameStep() override;

private:
    bool ReadyToStart() const;
    void Show(int step);
    void Finish();

    int current = -1;
    int usedEarly = 0;  ///< leading steps used on this screen before the lesson ran
};

}  // namespace Tiverlund::Tutorial
