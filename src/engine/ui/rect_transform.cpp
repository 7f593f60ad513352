/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and writes the resulting
 * pivot point to the scene object as its local position. The last written position is kept in
 * m_written, so a different value on the object is recognised as a direct write and converted back
 * into an anchored position. A separately remembered parent, scale and rotation distinguish
 * reparenting from such a write. Queries in screen space first resolve the chain of ancestors,
 * because a parent's size moves its children's anchors.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine::ui {

RectTransform& RectOf(SceneObject& object) {
    if (auto* rt = object.Get<RectTransform>()) return *rt;
    return object.Add<RectTransform>();
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    // A position written directly has to be taken over while the old anchors still apply, since it
    // is converted relative to them.
    AdoptWrittenPosition();
    m_anchorMin = min;
    m_anchorMax = max;
    WritePosition();
}
void RectTransform::SetPivot(const Vec2& p) {
    AdoptWrittenPosition();
    m_pivot = p;
    WritePosition();
}
void RectTransform::SetAnchoredPosition(const Vec2& p) {
    m_anchoredPosition = p;
    WritePosition();
}
void RectTransform::SetSizeDelta(const Vec2& s) {
    AdoptWrittenPosition();
    m_sizeDelta = s;
    WritePosition();
}

// Offsets are the distances of the min and max corners from their anchors. With offsets 10 and -30
// and pivot 0.5, the size delta is -40 and the anchored position is 10 - 20 = -10.
void RectTransform::SetOffsets(const Vec2& offsetMin, const Vec2& offsetMax) {
    m_sizeDelta = offsetMax - offsetMin;
    m_anchoredPosition = offsetMin + m_sizeDelta * m_pivot;
    WritePosition();
}

void RectTransform::Stretch() {
    m_anchorMin = Vec2{0};
    m_anchorMax = Vec2{1};
    SetOffsets(Vec2{0}, Vec2{0});
}

Rect RectTransform::ParentLocalRect() const {
    if (auto* parent = ParentRect()) return parent->LocalRect();
    return {};
}

Rect RectTransform::LocalRect() const { return LocalRect(nullptr); }

Rect RectTransform::LocalRect(const Rect* parentRect) const {
    // A root canvas takes its size from the canvas; its anchors and size delta play no part.
    if (m_rootCanvas && !ParentRect()) {
        Vec2 size = m_rootCanvas->CanvasSize();
        return {-m_pivot * size, size};
    }
    const Rect parent = parentRect ? *parentRect : ParentLocalRect();
    Vec2 span = parent.size * (m_anchorMax - m_anchorMin);
    // The size delta is added to the span between the anchors, so it may be negative. A parent 400
    // wide with anchors 0.25 and 0.75 spans 200; a delta of -20 gives 180, running from -90 to 90
    // with pivot 0.5.
    Vec2 size = span + m_sizeDelta;
    return {-m_pivot * size, size};
}

void RectTransform::SetSize(const Vec2& size) {
    AdoptWrittenPosition();
    Rect parent = ParentLocalRect();
    m_sizeDelta = size - parent.size * (m_anchorMax - m_anchorMin);
    WritePosition();
}

// The pivot also picks the point between the two anchors. For a parent from -200 to 200 with
// anchors 0 and 1, pivot 0.25 gives -100.
Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vec2 lo = parentRect.min + parentRect.size * m_anchorMin;
    Vec2 hi = parentRect.min + parentRect.size * m_anchorMax;
    return lo + (hi - lo) * m_pivot;
}

// `rect` uses the parent's space, whose origin is the parent's pivot, not its corner.
void RectTransform::SetRectInParent(const Rect& rect) {
    Rect parent = ParentLocalRect();
    m_sizeDelta = rect.size - parent.size * (m_anchorMax - m_anchorMin);
    Vec2 pivotPoint = rect.min + rect.size * m_pivot;
    m_anchoredPosition = pivotPoint - AnchorReference(parent);
    WritePosition();
}

Vec2 RectTransform::LocalPosition() const {
    Vec3 p = Owner().LocalPosition();
    // A direct write that has not been adopted yet wins over the layout, so callers read back what
    // was set.
    if (m_hasWritten && p != m_written) return {p.x, p.y};
    return AnchorReference(ParentLocalRect()) + m_anchoredPosition;
}

void RectTransform::SetLocalPosition(const Vec2& p) {
    m_anchoredPosition = p - AnchorReference(ParentLocalRect());
    WritePosition();
}

void RectTransform::ResolveChain() const {
    // Ancestors first: a parent's new size moves this rectangle's anchors.
    RectTransform* chain[64];
    int n = 0;
    // Collects at most 64 levels, this rectangle first; the loop below consumes them from the top
    // down.
    for (auto* rt = const_cast<RectTransform*>(this); rt && n < 64; rt = rt->ParentRect()) chain[n++] = rt;
    Rect parent;
    const Rect* known = nullptr;  // the top of the chain finds its own parent's rectangle
    while (n > 0) {
        RectTransform* rt = chain[--n];
        rt->Resolve(known);
        // Passing each result on to the next level spares every child a new walk up the tree.
        parent = rt->LocalRect(known);
        known = &parent;
    }
}

Vec3 RectTransform::Position() const {
    ResolveChain();
    return Owner().Position();
}

void RectTransform::SetPosition(const Vec3& screenPoint) {
    // The ancestors must be in place before the screen point becomes a local position, otherwise
    // the adopted anchored position would be relative to a stale parent.
    ResolveChain();
    Owner().SetPosition(Vec3{screenPoint.x, screenPoint.y, Owner().Position().z});
    AdoptWrittenPosition();
}

void RectTransform::WorldCorners(Vec3 corners[4]) const {
    ResolveChain();
    Rect r = LocalRect();
    const SceneObject& o = Owner();
    corners[0] = o.TransformPoint(Vec3{r.min.x, r.min.y, 0});
    corners[1] = o.TransformPoint(Vec3{r.min.x, r.Max().y, 0});
    corners[2] = o.TransformPoint(Vec3{r.Max().x, r.Max().y, 0});
    corners[3] = o.TransformPoint(Vec3{r.Max().x, r.min.y, 0});
}

Rect RectTransform::ScreenRect() const {
    Vec3 c[4];
    WorldCorners(c);
    // Starts from a corner rather than zero, which would stretch the bounds to the screen origin.
    // For a rotated rectangle the result is larger than the rectangle itself.
    Vec2 lo{c[0]}, hi{c[0]};
    for (auto& p : c) {
        lo = glm::min(lo, Vec2{p});
        hi = glm::max(hi, Vec2{p});
    }
    return {lo, hi - lo};
}

Vec2 RectTransform::ScreenToLocal(const Vec2& screenPoint) const {
    ResolveChain();
    Vec3 p = Owner().InverseTransformPoint(Vec3{screenPoint, Owner().Position().z});
    return {p.x, p.y};
}

bool RectTransform::ContainsScreenPoint(const Vec2& screenPoint) const {
    return LocalRect().Contains(ScreenToLocal(screenPoint));
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    // A parent without a live rectangle is looked up again on each call, so one added later is
    // found.
    if (parent != m_parentObject || (parent && !m_parentRect)) {
        auto* self = const_cast<RectTransform*>(this);
        self->m_parentObject = parent;
        self->m_parentRect = Ref<RectTransform>(parent ? parent->Get<RectTransform>() : nullptr);
    }
    return m_parentRect.TryGet();
}

Canvas* RectTransform::GetCanvas() const { return Owner().GetInParent<Canvas>(true); }

void RectTransform::Remember() {
    m_seenParent = Owner().Parent();
    m_seenScale = Owner().LocalScale();
    m_seenRotation = Owner().LocalRotation();
    m_seen = true;
}

void RectTransform::SetParent(SceneObject* parent, bool keepScreenPlacement) {
    if (keepScreenPlacement) {
        Owner().SetParent(parent, true);
        // Without this, AdoptWrittenPosition would see a changed parent and restore the old scale
        // and rotation instead of adopting the position.
        Remember();  // the new local pose is the placement to keep: adopt it
        AdoptWrittenPosition();
    } else {
        Owner().SetParent(parent, false);
        Remember();
        m_written = Owner().LocalPosition();
        WritePosition();
    }
}

void RectTransform::AdoptWrittenPosition(const Rect* parentRect) {
    if (!m_hasWritten) return;
    if (m_seen && Owner().Parent() != m_seenParent) {
        // Reparented as a scene object: the layout stays, the pose the reparenting kept for the world does not.
        if (Owner().LocalScale() != m_seenScale) Owner().SetLocalScale(m_seenScale);
        if (Owner().LocalRotation() != m_seenRotation) Owner().SetLocalRotation(m_seenRotation);
        // Counts the position left by the reparenting as already written, so it is not mistaken
        // for a direct write; the next WritePosition replaces it from the layout.
        m_written = Owner().LocalPosition();
        Remember();
        return;
    }
    Vec3 p = Owner().LocalPosition();
    if (p == m_written) return;
    m_anchoredPosition = Vec2{p.x, p.y} - AnchorReference(parentRect ? *parentRect : ParentLocalRect());
    m_written = p;
}

void RectTransform::WritePosition(const Rect* parentRect) {
    if (m_rootCanvas && !ParentRect()) return;  // a root canvas places itself on the screen
    Vec2 p = AnchorReference(parentRect ? *parentRect : ParentLocalRect()) + m_anchoredPosition;
    // The layout decides only x and y; the object's z is carried over.
    Vec3 local{p.x, p.y, Owner().LocalPosition().z};
    m_written = local;
    m_hasWritten = true;
    if (Owner().LocalPosition() != local) Owner().SetLocalPosition(local);
}

void RectTransform::Resolve(const Rect* parentRect) {
    if (m_rootCanvas && !ParentRect()) {
        m_rootCanvas->PlaceOnScreen();
        return;
    }
    // The order matters: writing first would overwrite a position set directly, and remembering
    // first would hide a change of parent.
    AdoptWrittenPosition(parentRect);
    WritePosition(parentRect);
    Remember();
}

void RectTransform::ForceLayout() { LayoutPass::Run(*this); }

}  // namespace engine::ui
