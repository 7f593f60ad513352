#pragma once
// The pointer-and-description overlay: a dark frame laid on one interface element with a ripple on it and a
// text panel beside it, opened by the highlight components on the elements themselves.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Canvas;
class ContentSizeFitter;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Tiverlund::Tutorial {

enum class TutorialPointerType { Default = 0, ShopBuy = 1, ShopExit = 2 };
const char* ToString(TutorialPointerType type);

class TutorialView : public engine::Component {
public:
    static constexpr float POINTER_DELAY = 0.6f;  ///< real s before the pointer and the text are placed
    static constexpr float DEFAULT_POINTER_ALPHA = 0.92f;
    static inline engine::Vec2 StandartResolution{1920, 1080};
    static constexpr engine::Vec4 PointerShown{0, 0, 0, DEFAULT_POINTER_ALPHA};
    static constexpr engine::Vec4 PointerHidden{1, 1, 1, 0};
    static constexpr engine::Vec4 DescriptionShown{1, 1, 1, 1};
    static constexpr engine::Vec4 DescriptionHidden{1, 1, 1, 0};

    struct Pointer {
        TutorialPointerType PointerType = TutorialPointerType::Default;
        engine::Ref<engine::SceneObject> PointerPanel;
        engine::Ref<engine::ui::RectTransform> PointerImage;  ///< the frame laid on the target
        engine::Ref<engine::ui::RectTransform> PlaceForDescription;
    };

    std::vector<Pointer> pointers;
    engine::Ref<engine::SceneObject> descriptionPanel;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::ContentSizeFitter> descriptionSizeFitter;
    engine::Ref<engine::ui::RectTransform> descriptionArrow;
    engine::Ref<engine::ui::RectTransform> rippleTf;
    engine::Ref<engine::SceneObject> clickBlocker;
    engine::Ref<engine::ui::Button> skipTutorialButton;
    engine::Ref<engine::ui::Button> gameTutorialSkipButton;

    /// The one in the scene, found on first use and kept.
    static TutorialView* Instance();

    void Open(engine::ui::Canvas* targetCanvas, engine::ui::RectTransform* targetTransform,
              TutorialPointerType pointerType, engine::Vec2 offset, const std::string& msg);
    void Close();
    void ToggleDescription(bool status);
    void TogglePointer(bool status);
    void SetPointerArea(TutorialPointerType pointerType);
    void SetAreaDescription(const std::string& description);
    void SetVisiblityOfPointer(bool status);
    void SetVisibilityOfDescription(bool status);
    void ToggleSkipTutorialButton(bool status);
    void ToggleGameTutorialSkipButton(bool status);
    void UpdatePointerPosition();
    void UpdateDescriptionPanelPosition();
    /// Raises "Not found tutorial pointer for type '...'." when no set has that type.
    Pointer& GetPointerByType(TutorialPointerType pointerType);
    /// Runs `action` after `time` real seconds; Close drops what is still waiting.
    void RealtimeInvoke(std::function<void()> action, float time);
    const Pointer* CurrentPointer() const { return currentPointer; }

protected:
    void OnDestroy() override;

private:
    engine::Routine After(std::function<void()> action, float time);
    static void SetActive(const engine::Ref<engine::SceneObject>& o, bool on);
    static void SetActive(engine::ui::RectTransform* rect, bool on);

    Pointer* currentPointer = nullptr;
    engine::Ref<engine::ui::RectTransform> lastTargetTransform;
    engine::Ref<engine::ui::Canvas> lastTargetCanvas;
    engine::Vec2 mOffset{0};
    std::vector<engine::RoutineHandle> pending;
};

/// Opens the overlay on its own element once no conversation or reward is in the way; closes it when disabled.
class HighLightAnimation : public engine::Component {
public:
    TutorialPointerType PointerType = TutorialPointerType::Default;
    engine::Ref<engine::ui::Canvas> parentCanvas;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Vec2 pointerOffset{0};
    std::function<void()> onButtonClick;
    bool isDone = false;
    bool isClicked = false;

    void OnClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FrameStep() override;
};

}  // namespace Tiverlund::Tutorial
