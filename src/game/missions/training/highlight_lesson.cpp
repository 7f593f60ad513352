#include "game/missions/training/highlight_lesson.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/missions/training/training_manager.h"

namespace Tiverlund::Tutorial {

using Game::GlobalComponent::Training::CoveredByAnotherScreen;
using Game::GlobalComponent::Training::TrainingManager;

bool HighlightLesson::ReadyToStart() const {
    auto* hints = TrainingManager::Instance();
    if (!hints || hints->TrainingSkipped() || hints->CurrentTraining()) return false;
    return TrainingManager::IsCompleted(AfterTraining) && !TrainingManager::IsCompleted(LessonName);
}

void HighlightLesson::FrameStep() {
    if (current < 0) {
        if (Steps.empty() || !ReadyToStart()) return;
        current = usedEarly;
        if (current >= static_cast<int>(Steps.size())) return Finish();
        Show(-1);
    }
    // A step waits while another screen lies over its control (the dialog a purchase opens), then rings it.
    auto* step = Steps[current].TryGet();
    if (!step || step->Owner().ActiveSelf()) return;
    auto* control = step->rectTransform.TryGet();
    auto* view = TutorialView::Instance();
    if (control && view && control->Owner().ActiveInHierarchy() && !CoveredByAnotherScreen(*control, view->Owner()))
        Show(current);
}

void HighlightLesson::StepUsed(const HighLightAnimation& step) {
    if (current < 0) {
        // Used before its ring came, by the tap on the hint that leads here: no ring asks for it again.
        if (usedEarly < static_cast<int>(Steps.size()) && Steps[usedEarly].TryGet() == &step) ++usedEarly;
        return;
    }
    if (Steps[current].TryGet() != &step) return;
    if (++current < static_cast<int>(Steps.size()))
        Show(-1);  // the next one rings once its control is clear
    else
        Finish();
}

// The step shown last is switched on last, so the overlay closed by the one before does not close it again.
void HighlightLesson::Show(int step) {
    for (int i = 0; i < static_cast<int>(Steps.size()); ++i)
        if (auto* h = Steps[i].TryGet(); h && i != step) h->Owner().SetActive(false);
    if (step >= 0)
        if (auto* h = Steps[step].TryGet()) h->Owner().SetActive(true);
}

void HighlightLesson::Finish() {
    current = -1;
    Show(-1);
    TrainingManager::StoreCompleted(LessonName);
}

void HighlightLesson::OnDisable() {
    if (current >= 0) Finish();
    usedEarly = 0;
}

}  // namespace Tiverlund::Tutorial
