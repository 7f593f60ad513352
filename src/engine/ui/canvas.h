#pragma once
// The root of a UI tree: covers the screen, scales its units from a reference size, and orders its drawing
// against other canvases. A canvas group fades, disables and hides pointers from a whole subtree.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine::ui {

enum class ScaleMode {
    ConstantPixelSize,    ///< one unit is one pixel times ScaleFactor
    ScaleWithScreenSize,  ///< units of the reference size, matched between width and height
};

class Canvas : public Component {
public:
    int SortingOrder = 0;  ///< higher draws later, over lower ones
    ScaleMode Mode = ScaleMode::ScaleWithScreenSize;
    Vec2 ReferenceResolution{1920, 1080};  ///< units the layout is written in
    float MatchWidthOrHeight = 0.5f;       ///< 0 scales by width, 1 by height, between: logarithmic blend
    float ConstantScale = 1.0f;            ///< pixels per unit for ConstantPixelSize

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The screen in canvas units.
    Vec2 CanvasSize() const;
    /// Puts the canvas's object over the screen with its scale.
    void PlaceOnScreen();

    /// The enabled canvases in drawing order (sorting order, then creation order).
    static std::vector<Canvas*> Active();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint64_t m_sequence = 0;
    mutable Vec2 m_scaledFor{-1};  ///< the screen ScaleFactor was last worked out for
    mutable Vec4 m_scaledWith{-1};
    mutable float m_scale = 1;
};

class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;          ///< multiplies the alpha of everything below
    bool Interactable = true;    ///< false makes the controls below non-interactable
    bool BlocksRaycasts = true;  ///< false lets pointers through everything below
    bool IgnoreParentGroups = false;

protected:
    void OnCreate() override;
};

/// What the groups above an object say about it.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const SceneObject& object);

}  // namespace engine::ui
