/*
 * Pairs a scene object with a UI view inside a MarkContainer, and leaves UIMarkManager to place,
 * label and hide such pairs. MarkDetails entries describe the looks and a MarkListBase asset holds
 * them. The manager keeps the static container by value and the dynamic ones through shared
 * pointers; AddDinamicMark returns such a pointer and RemoveDinamicMarks takes it back. Views,
 * targets and the camera are Refs, so a container can outlast its target.
 */
#pragma once
// Screen marks pointing at world targets: on the target while it is in view, else on the border of the central
// rectangle in its direction. One static mark (quests, races) and any number of dynamic ones (enemies).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/config_asset.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Game::GlobalComponent {

struct MarkDetails {
    std::string markType;
    std::shared_ptr<engine::ui::Sprite> icon;
    engine::Vec4 color{1};
    engine::Vec3 scale{1};
    engine::Vec2 offset{0};
    float hideDistance = 0;  ///< metres; 0 or less never hides
};

class MarkListBase : public engine::ConfigAsset {
public:
    std::vector<MarkDetails> m_Details;
    int Count() const { return static_cast<int>(m_Details.size()); }
    // The index is checked: at() throws for an index past the end, and a negative one, such as -1,
    // becomes a huge size_t and throws as well.
    const MarkDetails& operator[](int i) const { return m_Details.at(static_cast<size_t>(i)); }
    int GetIndexByType(const std::string& type) const;
    /// Throws when no entry has that name.
    const MarkDetails& GetMarkByType(const std::string& type) const;
};

class UIMarkViewBase : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_Image;
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
    engine::ui::RectTransform& Rect();
    engine::Vec4 IconColor() const;
    void SetIconColor(const engine::Vec4& color);
    void SetIconSprite(std::shared_ptr<engine::ui::Sprite> sprite);
    void Hide(bool value);
    bool Hidden() const;

private:
    engine::Ref<engine::ui::RectTransform> m_Rect;
};

/// The mark with a distance label and a pulsing colour.
class UIMarkView : public UIMarkViewBase {
public:
    engine::Ref<engine::ui::Text> m_DistanceLabel;
    // With these defaults both ends are white and differ only in alpha, 1 against 0.4.
    engine::Vec4 m_ColorA{1}, m_ColorB{1, 1, 1, 0.4f};
    engine::Curve m_Curve;
    void UpdateDistanceLabel(float dist);

protected:
    void FrameStep() override;

private:
    int lastDistance = 0;
};

// It has to stay default-constructible, because the manager holds the static mark as a plain
// member before any view or target is known.
class MarkContainer {
public:
    MarkContainer() = default;
    MarkContainer(UIMarkViewBase* view, engine::SceneObject* target, const MarkDetails* details);
    engine::Ref<UIMarkViewBase> mark;
    engine::Ref<engine::SceneObject> target;
    float MinDistanceView = 3;  ///< metres
    engine::Vec3 offset{0};

    // Null when there is no target to point at, so test the result on each use instead of storing
    // it.
    engine::SceneObject* Target() const { return target.TryGet(); }
    // Swaps the reference alone; the view keeps its icon, colour and place until something else
    // updates them.
    void SetTarget(engine::SceneObject* t) { target = t; }
    void FreeResources();
    void SetupMark(const MarkDetails& details);
};

}  // namespace Game::GlobalComponent

namespace Game {

class UIMarkManager : public engine::Component {
public:
    engine::Ref<engine::Camera> m_Camera;
    GlobalComponent::MarkContainer m_StaticMark;
    // Covers 0.1 to 0.9 on both axes (0.1 + 0.8), a margin of one tenth per side. Its middle, 0.1
    // + 0.8 / 2 = 0.5, matches CenterViewPort, so a change to one calls for a look at the other.
    engine::Vec4 m_RectView{0.1f, 0.1f, 0.8f, 0.8f};  ///< x, y, width, height in viewport units
    engine::Ref<engine::SceneObject> m_DialogWindow;
    engine::Vec3 CenterViewPort{0.5f, 0.5f, 0};
    // A plain pointer, unlike the Refs around it: it cannot tell that the asset is gone, so the
    // asset must outlive its use here.
    GlobalComponent::MarkListBase* m_MarksData = nullptr;
    engine::Ref<engine::SceneObject> m_MarkParent;
    engine::Template m_UIMarkSimplePrefab;

    static UIMarkManager* Instance();
    static bool InstanceExist() { return Instance() != nullptr; }
    engine::SceneObject* TargetStaticMark() const { return m_StaticMark.Target(); }
    void SetTargetStaticMark(engine::SceneObject* target) { m_StaticMark.SetTarget(target); }
    void ActivateStaticMark(bool value);
    std::shared_ptr<GlobalComponent::MarkContainer> AddDinamicMark(engine::SceneObject* target,
                                                                   const std::string& typeMark);
    void RemoveDinamicMarks(const std::shared_ptr<GlobalComponent::MarkContainer>& mark);
    bool IsCanViewMark() const;
    void HideMark(GlobalComponent::MarkContainer& container, bool value);
    void UpdateMarkPosition(GlobalComponent::MarkContainer& container);
    void UpdateMarkDistanceLabel(GlobalComponent::MarkContainer& container, float dist);
    float GetDistance(const GlobalComponent::MarkContainer& container) const;
    // Switches the whole component on or off with the signal; no separate flag is kept.
    void ChangeSignalHandler(bool hasSignal) { SetEnabled(hasSignal); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    // Takes a reference so that the static member and the shared dynamic containers can go through
    // the same code.
    void UpdateOne(GlobalComponent::MarkContainer& container, bool withLabel);
    // Held by pointer, so a container keeps its address while the vector grows or shrinks.
    std::vector<std::shared_ptr<GlobalComponent::MarkContainer>> m_DinamicMarks;
    engine::Vec3 viewportPos{0};
};

}  // namespace Game
