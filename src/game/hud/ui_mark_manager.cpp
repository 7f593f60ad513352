/*
 * Keeps marks on the screen over targets in the world: one static mark with a distance label, and
 * a list of added ones without. Every frame the manager measures the distance to each target,
 * hides the mark if it is too near, and otherwise places it, at the edge of the view rectangle
 * when the target is out of sight. The containers tie a view to its target and take icon, colour,
 * scale, offset and hide distance from the mark list. An open dialog window hides all the marks.
 */
#include "game/hud/ui_mark_manager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/hud/mini_map.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/tools/fast_math.h"

namespace Game::GlobalComponent {

int MarkListBase::GetIndexByType(const std::string& type) const {
    for (size_t i = 0; i < m_Details.size(); ++i)
        if (m_Details[i].markType == type) return static_cast<int>(i);
    return -1;
}

const MarkDetails& MarkListBase::GetMarkByType(const std::string& type) const {
    int i = GetIndexByType(type);
    // An unknown type throws, unlike GetIndexByType, which answers -1.
    if (i < 0) throw std::out_of_range("no screen mark of type " + type);
    return m_Details[static_cast<size_t>(i)];
}

engine::ui::RectTransform& UIMarkViewBase::Rect() {
    if (!m_Rect) m_Rect = engine::ui::RectOf(Owner());
    return *m_Rect;
}
engine::Vec4 UIMarkViewBase::IconColor() const { return m_Image ? m_Image->Color : engine::Vec4{1}; }
void UIMarkViewBase::SetIconColor(const engine::Vec4& color) {
    if (m_Image) m_Image->Color = color;
}
void UIMarkViewBase::SetIconSprite(std::shared_ptr<engine::ui::Sprite> sprite) {
    if (m_Image) m_Image->Sprite = std::move(sprite);
}
// Hiding works through alpha, so the view object stays active and its components keep running.
// Without a canvas group this does nothing and Hidden stays false.
void UIMarkViewBase::Hide(bool value) {
    if (m_CanvasGroup) m_CanvasGroup->Alpha = value ? 0.0f : 1.0f;
}
bool UIMarkViewBase::Hidden() const { return m_CanvasGroup && m_CanvasGroup->Alpha == 0.0f; }

void UIMarkView::UpdateDistanceLabel(float dist) {
    // The fraction is cut, so 12.9 reads "12 M". The text is rebuilt only when the whole number
    // changes.
    int n = static_cast<int>(dist);
    if (n == lastDistance) return;
    lastDistance = n;
    if (m_DistanceLabel) m_DistanceLabel->SetText(std::to_string(n) + " M");
}

void UIMarkView::FrameStep() {
    // The curve's value is clamped to 0..1, so the colour stays between the two ends. Unscaled
    // time keeps it changing while the game is paused.
    float t = engine::Clamp01(m_Curve.Evaluate(static_cast<float>(engine::Time::UnscaledTime())));
    SetIconColor(engine::Lerp(m_ColorA, m_ColorB, t));
}

MarkContainer::MarkContainer(UIMarkViewBase* view, engine::SceneObject* t, const MarkDetails* details)
    : mark(view), target(t) {
    if (details) SetupMark(*details);
}

void MarkContainer::FreeResources() {
    target = nullptr;
    if (UIMarkViewBase* view = mark.TryGet()) engine::Engine::Current().Destroy(view->Owner());
}

void MarkContainer::SetupMark(const MarkDetails& d) {
    UIMarkViewBase* view = mark.TryGet();
    if (!view) return;
    view->SetIconSprite(d.icon);
    view->SetIconColor(d.color);
    view->Owner().SetLocalScale(d.scale);
    // Zero or less here means the mark is never hidden for being near; see UpdateOne.
    MinDistanceView = d.hideDistance;
    offset = {d.offset.x, d.offset.y, 0};
}

}  // namespace Game::GlobalComponent

namespace Game {

using engine::Vec3;
using GlobalComponent::MarkContainer;
using GlobalComponent::UIMarkViewBase;
using Tools::FastMath;

namespace {
UIMarkManager*& Registered() {
    static UIMarkManager* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}
}  // namespace

UIMarkManager* UIMarkManager::Instance() { return Registered(); }

void UIMarkManager::OnCreate() { Registered() = this; }

void UIMarkManager::OnStart() {
    // Subscribing happens once, at the start; a minimap that appears later is not listened to.
    if (MiniMap* map = MiniMap::Instance()) map->OnChangeSignal.Add(*this, &UIMarkManager::ChangeSignalHandler);
}

void UIMarkManager::OnDestroy() {
    if (Registered() == this) Registered() = nullptr;
}

void UIMarkManager::OnEnable() {
    if (m_MarkParent) m_MarkParent->SetActive(true);
}
void UIMarkManager::OnDisable() {
    if (m_MarkParent) m_MarkParent->SetActive(false);
}

void UIMarkManager::ActivateStaticMark(bool value) {
    if (UIMarkViewBase* view = m_StaticMark.mark.TryGet())
        if (view->Owner().ActiveSelf() != value) view->Owner().SetActive(value);
}

// Throws when there is no mark list or the type is unknown, in both cases before a view is made,
// so a failure leaves nothing on the screen. The caller should keep the returned container,
// because RemoveDinamicMarks finds the mark by that same pointer.
std::shared_ptr<MarkContainer> UIMarkManager::AddDinamicMark(engine::SceneObject* target, const std::string& typeMark) {
    if (!m_MarksData) throw std::logic_error("the screen marks have no mark list");
    const GlobalComponent::MarkDetails& details = m_MarksData->GetMarkByType(typeMark);
    engine::SceneObject& view = engine::Instantiate(m_UIMarkSimplePrefab, m_MarkParent.TryGet());
    auto container =
        std::make_shared<MarkContainer>(view.GetInChildren<GlobalComponent::UIMarkViewBase>(true), target, &details);
    m_DinamicMarks.push_back(container);
    return container;
}

void UIMarkManager::RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& mark) {
    if (!mark) return;
    for (auto& slot : m_DinamicMarks)
        if (slot == mark) {
            slot->FreeResources();
            // The slot is emptied but not erased, so the list does not shift under a loop walking
            // it. FrameStep skips empty slots and erases them at its end.
            slot.reset();
            return;
        }
}

bool UIMarkManager::IsCanViewMark() const { return !(m_DialogWindow && m_DialogWindow->ActiveInHierarchy()); }

void UIMarkManager::HideMark(MarkContainer& container, bool value) {
    if (auto* view = container.mark.TryGet()) view->Hide(value);
}

float UIMarkManager::GetDistance(const MarkContainer& container) const {
    engine::SceneObject* target = container.Target();
    // A mark without a target counts as being at distance 0, so any positive hide distance hides
    // it.
    if (!target) return 0;
    Vec3 from{0};
    // The player is where he is seen: at the wheel his vehicle, knocked down his ragdoll.
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance.TryGet())
        from = interactions->GetPlayerPosition();
    else if (m_Camera)
        from = m_Camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f});
    return engine::Distance(from, target->Position());
}

void UIMarkManager::UpdateMarkPosition(MarkContainer& container) {
    engine::SceneObject* target = container.Target();
    engine::Camera* cam = m_Camera.TryGet();
    UIMarkViewBase* view = container.mark.TryGet();
    if (!target || !cam || !view) return;
    Vec3 p = cam->WorldToViewportPoint(target->Position() + container.offset);
    viewportPos = p;
    // A target inside the view rectangle and in front of the camera keeps its own projected point;
    // any other is moved to the rectangle's edge.
    if (!(FastMath::PointInRect(p, m_RectView) && p.z >= 0)) {
        Vec3 c = CenterViewPort;
        Vec3 e = p;
        if (p.z < 0) {
            Vec3 q = cam->WorldToViewportPoint(target->Position());
            // Behind the camera the projection is mirrored, so the direction is taken from the
            // projected point back through the centre. With a centre of (0.5, 0.5) and a point at
            // (0.7, 0.5), x gives -0.2 and the mark goes to the left. The length of 20 carries the
            // end far outside the view, so that the line crosses the edge.
            e = c + FastMath::SetVectorLength({c.x - q.x, c.y - q.y, c.z}, 20);
        }
        p = FastMath::LineIntersectionRect(c, e, m_RectView);
    }
    // Depth has done its work in the test above and must not enter the screen position.
    p.z = 0;
    view->Rect().SetPosition(cam->ViewportToScreenPoint(p));
}

void UIMarkManager::UpdateMarkDistanceLabel(MarkContainer& container, float dist) {
    // Only UIMarkView has a distance label; other kinds of view are passed over.
    if (auto* labelled = dynamic_cast<GlobalComponent::UIMarkView*>(container.mark.TryGet()))
        labelled->UpdateDistanceLabel(dist);
}

void UIMarkManager::UpdateOne(MarkContainer& container, bool withLabel) {
    float d = GetDistance(container);
    // With a hide distance of 5, a target at 4.9 hides the mark and one at exactly 5 shows it. A
    // hidden mark is not moved, but it is placed afresh in the same call that shows it again.
    if (container.MinDistanceView > 0 && d < container.MinDistanceView) {
        HideMark(container, true);
        return;
    }
    HideMark(container, false);
    UpdateMarkPosition(container);
    if (withLabel) UpdateMarkDistanceLabel(container, d);
}

void UIMarkManager::FrameStep() {
    // Runs whenever the camera reference is empty, so a destroyed camera is replaced by the
    // current main one.
    if (!m_Camera)
        if (engine::Camera* main = engine::Camera::Main()) m_Camera = *main;
    if (IsCanViewMark())
        UpdateOne(m_StaticMark, true);
    else
        HideMark(m_StaticMark, true);
    for (auto& slot : m_DinamicMarks) {
        if (!slot) continue;
        engine::SceneObject* t = slot->Target();
        // A target that is gone or inactive only hides its mark; the container stays listed until
        // RemoveDinamicMarks is called.
        if (IsCanViewMark() && t && t->ActiveInHierarchy())
            UpdateOne(*slot, false);
        else
            HideMark(*slot, true);
    }
    // Done after the loop, since erasing inside it would invalidate the iteration.
    std::erase(m_DinamicMarks, nullptr);
}

}  // namespace Game
