#pragma once
// A UI rectangle. Its layout (anchors, pivot, anchored position, size) is the source of truth; the scene object's
// local position follows from it, so the world position of a UI object is in screen pixels (origin bottom left)
// and its local rotation and scale turn and scale it about the pivot.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine::ui {

class Canvas;

/// An axis-aligned rectangle: min corner and size.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};
    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(const Vec2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class RectTransform : public Component {
public:
    // --- layout
    const Vec2& AnchorMin() const { return m_anchorMin; }
    const Vec2& AnchorMax() const { return m_anchorMax; }
    const Vec2& Pivot() const { return m_pivot; }
    const Vec2& AnchoredPosition() const { return m_anchoredPosition; }
    const Vec2& SizeDelta() const { return m_sizeDelta; }
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& p);
    void SetAnchoredPosition(const Vec2& p);
    void SetSizeDelta(const Vec2& s);
    void SetOffsets(const Vec2& offsetMin, const Vec2& offsetMax);
    /// Fills the parent: anchors 0..1, offsets 0.
    void Stretch();

    /// The rectangle in its own space (the pivot at the origin).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().size; }
    /// Sets the size keeping the anchors.
    void SetSize(const Vec2& size);
    void SetWidth(float w) { SetSize({w, Size().y}); }
    void SetHeight(float h) { SetSize({Size().x, h}); }
    /// Places the rectangle at `rect` in the parent's space, keeping anchors and pivot (layout groups use this).
    void SetRectInParent(const Rect& rect);

    // --- placement in parent and screen space
    /// The pivot relative to the parent's pivot, in the parent's units.
    Vec2 LocalPosition() const;
    void SetLocalPosition(const Vec2& p);
    /// The pivot in screen pixels.
    Vec3 Position() const;
    void SetPosition(const Vec3& screenPoint);
    /// The four corners in screen pixels: bottom left, top left, top right, bottom right.
    void WorldCorners(Vec3 corners[4]) const;
    /// The screen-pixel bounds of the four corners.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(const Vec2& screenPoint) const;
    /// A screen point in this rectangle's own space.
    Vec2 ScreenToLocal(const Vec2& screenPoint) const;

    /// Moves it under `parent`. A UI object keeps its layout (anchors, offsets, size, scale) by default, also when
    /// the scene object is reparented directly; with `keepScreenPlacement` it stays where it is on screen instead.
    void SetParent(SceneObject* parent, bool keepScreenPlacement = false);

    RectTransform* ParentRect() const;
    Canvas* GetCanvas() const;
    /// Lays out this rectangle and its children now (done for every canvas before input and before drawing).
    void ForceLayout();

    /// Writes the scene object's local position from the layout; adopts a position someone wrote directly.
    /// The parent's rectangle may be handed in by a pass that has just worked it out, so a deep tree is not
    /// walked up again for every object in it.
    void Resolve(const Rect* parentRect = nullptr);
    Rect LocalRect(const Rect* parentRect) const;

    /// What else the object carries, so the per-frame walks skip looking (set by those components).
    enum Carries : uint8_t {
        kGraphic = 1,
        kLayoutGroup = 2,
        kFitter = 4,
        kLayoutElement = 8,
        kCanvasGroup = 16,
        kMask = 32,
    };
    bool MayCarry(Carries what) const { return (m_carries & what) != 0; }
    void MarkCarries(Carries what) { m_carries |= what; }

private:
    friend class LayoutPass;
    friend class Canvas;
    Rect ParentLocalRect() const;
    void ResolveChain() const;
    Vec2 AnchorReference(const Rect& parentRect) const;  ///< where the pivot sits at anchored position 0
    void AdoptWrittenPosition(const Rect* parentRect = nullptr);
    void WritePosition(const Rect* parentRect = nullptr);
    void Remember();

    Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_pivot{0.5f};
    Vec2 m_anchoredPosition{0}, m_sizeDelta{100, 100};
    Vec3 m_written{0};  ///< the local position last written, to notice direct writes
    bool m_hasWritten = false;
    // The pose last seen, to tell a reparenting (which keeps the layout) from a position written by hand.
    const SceneObject* m_seenParent = nullptr;
    Vec3 m_seenScale{1};
    Quat m_seenRotation{1, 0, 0, 0};
    bool m_seen = false;
    uint8_t m_carries = 0;
    Canvas* m_rootCanvas = nullptr;  ///< the canvas on this object, when it has one
    // The parent's rectangle, looked up once per parent.
    const SceneObject* m_parentObject = nullptr;
    Ref<RectTransform> m_parentRect;
};

/// The rectangle of an object, added when missing.
RectTransform& RectOf(SceneObject& object);

}  // namespace engine::ui
