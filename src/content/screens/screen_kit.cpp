/*
 * Builds UI pieces as small trees of scene objects. The canvas is a scene root; the other pieces
 * are added as children of the parent they are given, then sized and fitted with images, text or a
 * control. Nothing is kept here between calls, so the scene tree holds the whole result. Callers
 * hang more children or components on the returned object, or on a returned control's Owner().
 */
#include "content/screens/screen_kit.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Content::Screens {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec4;
namespace ui = engine::ui;

namespace {
constexpr float kRimWidth = 3;  ///< units

// Leaves the anchors alone, so `pos` counts from wherever the object's rect is already anchored.
engine::ui::RectTransform& Place(SceneObject& o, Vec2 pos, Vec2 size) {
    auto& rt = ui::RectOf(o);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}
}  // namespace

SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    auto& root = scene.CreateRoot(name);
    root.SetLayer(5);
    auto& canvas = root.Add<ui::Canvas>();
    canvas.SortingOrder = sortingOrder;
    ui::RectOf(root);
    return root;
}

SceneObject& Panel(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size, Vec4 color, bool rim) {
    SceneObject* holder = &parent;
    if (rim) {
        auto& edge = parent.AddChild(name);
        // The rim grows outwards: a 240 x 96 panel gets a 246 x 102 edge, and the body, inset by 3
        // on each side, keeps the size asked for.
        Place(edge, pos, size + Vec2{2 * kRimWidth});
        edge.Add<ui::Image>().Color = Colors::Rim;
        auto& body = edge.AddChild(name + "Body");
        ui::RectOf(body).SetOffsets(Vec2{kRimWidth}, Vec2{-kRimWidth});
        ui::RectOf(body).SetAnchors(Vec2{0}, Vec2{1});
        body.Add<ui::Image>().Color = color;
        (void)holder;
        // The edge is returned, not the body, so what a caller adds becomes the body's sibling.
        return edge;
    }
    auto& o = parent.AddChild(name);
    Place(o, pos, size);
    o.Add<ui::Image>().Color = color;
    return o;
}

SceneObject& FullPanel(SceneObject& parent, const std::string& name, Vec4 color) {
    auto& o = parent.AddChild(name);
    ui::RectOf(o).Stretch();
    o.Add<ui::Image>().Color = color;
    return o;
}

ui::Text& Label(SceneObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                float fontSize, ui::TextAnchor align, bool bold) {
    auto& o = parent.AddChild(name);
    Place(o, pos, size);
    auto& t = o.Add<ui::Text>();
    t.SetText(text);
    t.FontSize = fontSize;
    t.Alignment = align;
    t.Style = bold ? ui::FontStyle::Bold : ui::FontStyle::Regular;
    t.Color = Colors::White;
    // Text takes no pointer hits, so a press on a button's caption reaches the button.
    t.RaycastTarget = false;
    return t;
}

// Unlike in Panel, the rim comes out of the given size: 240 x 96 leaves a face of 234 x 90. The
// control sits on the edge, so Owner() is the edge, while its target graphic is the face.
ui::Button& MakeButton(SceneObject& parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                       Vec4 color) {
    auto& edge = parent.AddChild(name);
    Place(edge, pos, size);
    auto& rim = edge.Add<ui::Image>();
    rim.Color = Colors::Rim;
    auto& face = edge.AddChild("Face");
    ui::RectOf(face).SetAnchors(Vec2{0}, Vec2{1});
    ui::RectOf(face).SetOffsets(Vec2{kRimWidth}, Vec2{-kRimWidth});
    auto& faceImage = face.Add<ui::Image>();
    faceImage.Color = color;
    faceImage.RaycastTarget = false;
    // The caption is 0.4 of the button's height: 110 gives 44. Stretch then replaces the size
    // passed here.
    auto& text = Label(face, "Label", label, Vec2{0}, size, size.y * 0.4f, ui::TextAnchor::MiddleCenter, true);
    ui::RectOf(text.Owner()).Stretch();
    auto& button = edge.Add<ui::Button>();
    button.TargetGraphic = faceImage;
    return button;
}

ui::Slider& MakeSlider(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    auto& o = parent.AddChild(name);
    Place(o, pos, size);
    o.Add<ui::Image>().Color = Colors::Navy;
    auto& fill = o.AddChild("Fill");
    // Both anchors lie on the left edge, so the fill starts with full height and no width.
    ui::RectOf(fill).SetAnchors(Vec2{0}, Vec2{0, 1});
    ui::RectOf(fill).SetOffsets(Vec2{0}, Vec2{0});
    auto& fillImage = fill.Add<ui::Image>();
    fillImage.Color = Colors::Accent;
    fillImage.RaycastTarget = false;
    auto& handle = o.AddChild("Handle");
    // A square handle taller than the bar: 36 gives 50.4.
    Place(handle, Vec2{0}, Vec2{size.y * 1.4f});
    handle.Add<ui::Image>().Color = Colors::White;
    auto& slider = o.Add<ui::Slider>();
    slider.FillRect = ui::RectOf(fill);
    slider.HandleRect = ui::RectOf(handle);
    return slider;
}

ui::Toggle& MakeToggle(SceneObject& parent, const std::string& name, const std::string& label, Vec2 pos) {
    auto& o = parent.AddChild(name);
    Place(o, pos, Vec2{60});
    o.Add<ui::Image>().Color = Colors::Rim;
    auto& check = o.AddChild("Check");
    Place(check, Vec2{0}, Vec2{40});
    auto& checkImage = check.Add<ui::Image>();
    checkImage.Color = Colors::Accent;
    checkImage.RaycastTarget = false;
    auto& toggle = o.Add<ui::Toggle>();
    toggle.Checkmark = checkImage;
    // Counted from the box's centre: 230 - 180 = 50 starts the label 20 units right of the box,
    // whose edge is at 30.
    Label(o, "Label", label, Vec2{230, 0}, Vec2{360, 60}, 34, ui::TextAnchor::MiddleLeft);
    return toggle;
}

}  // namespace Content::Screens
