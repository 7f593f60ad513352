#pragma once
// The minimap: an orthographic camera looking down on a plane with the city map, and flat icons just above it.
// A small north-up map follows the player; the full map scrolls, zooms and takes a user mark.
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::input {
class VirtualAxis;
}

namespace Game {

class MiniMap;

/// The map's world: a flat rectangle over the city, centred on its object. The map plane covers it, and the map's
/// icons and arrows live under it.
class WorldSpaceForMiniMap : public engine::Component {
public:
    static constexpr float GizmoHeight = 2;  ///< m of the outline's box
    engine::Vec2 Size{1000, 560};            ///< m: width along x, depth along z
    engine::Vec4 GizmoColor{1, 1, 1, 0.75f};

    engine::Vec3 Centre() const;
    /// Whether a world point lies over the rectangle.
    bool Covers(const engine::Vec3& p) const;
    /// Outlines the rectangle for one picture, for the development tools.
    void DrawGizmo() const;
};

class MiniMap : public engine::Component {
public:
    static constexpr const char* MiniMapLayerName = "MiniMap";
    static constexpr float AdditionalBorderSize = 1000;  ///< metres beyond the map the view may go
    static constexpr const char* HorizontalScrollAxis = "Horizontal_Map";
    static constexpr const char* VerticalScrollAxis = "Vertical_Map";
    static constexpr const char* ZoomAxis = "MapZoom";
    /// The layer of the plane and the icons, resolved from its name once; -1 until then.
    static int miniMapLayerNumber;

    engine::Ref<engine::SceneObject> Target;
    engine::Ref<engine::SceneObject> GameCamera;
    engine::Ref<engine::Camera> MiniMapCamera;
    /// The area the map plane covers; its height is the plane's.
    engine::Ref<WorldSpaceForMiniMap> WorldSpace;
    engine::Ref<engine::ui::RectTransform> PlayerIcon;
    engine::Ref<engine::ui::RectTransform> VisibleAreaImage;
    float MiniMapOrthographicSize = 120;
    float FullMapOrthographicSize = 550;
    engine::Ref<engine::SceneObject> m_NoSignalPanel;
    float ScrollSpeed = 2;
    float ZoomSpeed = 10;
    float MinOrthographicSize = 250;
    engine::Ref<engine::SceneObject> UserMark;
    engine::Ref<engine::SceneObject> PlayerMark;
    std::shared_ptr<engine::Material> mapMaterial;
    engine::Ref<engine::SceneObject> firstTarget;

    static MiniMap* Instance();
    static bool HasInstance();
    void SetTarget(engine::SceneObject* newTarget) { Target = newTarget; }
    void ResetTarget() { Target = firstTarget; }
    void ChangeMapSize(bool fullScreen);
    bool IsFullScreen() const { return m_fullScreen; }
    bool HasSignal() const { return m_hasSignal; }
    void SetHasSignal(bool value);
    engine::Event<bool> OnChangeSignal;
    void LocateUserMark(const engine::Vec3& offset);
    void MarkOnClick(const engine::Vec3& offset);
    /// Centre and size of the map's world; the centre's height is the plane's, where icons float just above.
    engine::Vec3 WorldSpaceCentre() const { return WorldSpace ? WorldSpace->Centre() : engine::Vec3{0}; }
    engine::Vec2 WorldSpaceSize() const { return WorldSpace ? WorldSpace->Size : engine::Vec2{0}; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void BuildPlane();
    void FullMapControl();
    engine::SceneObject* RayDown(const engine::Vec3& offset, engine::Vec3& hitPoint) const;
    bool m_fullScreen = false;
    bool m_hasSignal = true;
};

/// Shows a world object on the map: its icon, or at the small map's edge an arrow toward it.
class MarkForMiniMap : public engine::Component {
public:
    static constexpr int MMLayer = 21;
    static constexpr float MarkVisibleOffset = 13;
    static constexpr float ScaleCounterReduction = 8;

    engine::Sprite IconImage;
    engine::Sprite ArrowImage;
    bool RotateArrow = true;
    bool FullMapArrow = true;
    float NotFullMapVisibleRange = 0;
    engine::Vec4 Color{1};
    float IconScale = 20;
    float ArrowScale = 90;
    float SortLayer = 0;
    bool blinkIcon = false;
    float blinkTime = 0.5f;  ///< seconds

    void Init();
    virtual void DrawIcon();
    virtual void MarckOnClick() {}
    void ShowIcon();
    void HideIcon();
    void RotateIcon(const engine::Vec3& euler);
    engine::SceneObject* Icon() const { return drawedIcon.TryGet(); }
    engine::SceneObject* Arrow() const { return drawedArrow.TryGet(); }
    engine::SpriteRenderer* IconSprite() const { return drawedIconSprite.TryGet(); }

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    engine::Routine ArrowRoutine();
    void DrawArrow(bool wanted, const engine::Vec3& at);
    void SetAlpha(float alpha);

    engine::SceneObject& MapObject(const char* name, const engine::Vec3& euler, float scale,
                                   const engine::Sprite& sprite, engine::Ref<engine::SpriteRenderer>& renderer);

    engine::Ref<engine::SceneObject> drawedIcon, drawedArrow;
    engine::Ref<engine::SpriteRenderer> drawedIconSprite, drawedArrowSprite;
    engine::Ref<engine::SceneObject> parent;  ///< the map's world, which holds icons and arrows
    bool drawing = false;
    bool isBlinkVisible = true;
    double lastBlinkTime = -1e9;
    float iconY = 0;
    float visibleRange = 107;
    engine::Ref<MiniMap> miniMap;
    engine::RoutineHandle m_arrow;
};

/// Sits on an icon object and passes a tap to its mark.
class MarkButton : public engine::Component {
public:
    engine::Ref<MarkForMiniMap> mark;
    void Init(MarkForMiniMap& m) { mark = m; }
    void OnMarkClick() {
        if (mark) mark->MarckOnClick();
    }
};

/// Touches on the full map: a hold places the user mark, a tap chooses what lies under it.
class TouchPadForUserMark : public engine::Component,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler {
public:
    static constexpr float DraggingTolerance = 10;  ///< pixels
    float TouchTime = 1;
    engine::Ref<engine::ui::RectTransform> MainRect;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

protected:
    void FrameStep() override;

private:
    engine::Vec3 Offset(const engine::Vec2& screenPoint) const;
    std::shared_ptr<engine::ui::PointerEventData> m_event;
    bool touching = false;
    float touchTimer = 0;
    engine::Vec3 lastMarkPosition{0};
    engine::Vec2 lastPointerPosition{0};
};

/// Two fingers closing or opening over the full map write the zoom axis.
class ZoomPinch : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler {
public:
    std::string AxisName = "MapZoom";
    void OnPointerDown(engine::ui::PointerEventData&) override { touching = true; }
    void OnPointerUp(engine::ui::PointerEventData&) override { touching = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FrameStep() override;

private:
    bool touching = false;
    std::unique_ptr<engine::input::VirtualAxis> zoomAxis;
    float deltaMagnitudeDiff = 0;
};

class MapLegendManager : public engine::Component {};

}  // namespace Game
