/*
 * Builds screens out of scene objects: a factory call adds a child below the handle's object,
 * gives it graphics, layouts and controls with default sizes, and wraps it in a new handle. Larger
 * controls are put together from smaller ones, such as RoundButton from Button and Icon. A handle
 * holds a bare pointer and owns nothing, so it must not be used after its object is gone. Setters
 * write straight to the object's components and return the same handle; those for colour, text and
 * shape do nothing when the component is absent.
 */
#include "engine/ui/builder.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shapes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

namespace {
constexpr Vec4 kButtonColor{0.16f, 0.22f, 0.32f, 0.92f};
constexpr float kPanelRadius = 24;   ///< canvas units
constexpr float kButtonRadius = 20;  ///< canvas units
constexpr Vec4 kTrackColor{1, 1, 1, 0.18f};
constexpr Vec4 kAccent{1.0f, 0.72f, 0.16f, 1};

// The object's own text wins, then that of a child named "Label". This lets the text setters work
// on a label itself and on a button or toggle, so those children must keep that name.
ui::Text* TextOf(SceneObject& o) {
    if (auto* t = o.Get<ui::Text>()) return t;
    if (SceneObject* label = o.Find("Label")) return label->Get<ui::Text>();
    return nullptr;
}
}  // namespace

// Each channel is one byte divided by 255: 0x101820 gives 16, 24 and 32, so about 0.063, 0.094 and
// 0.125. Bits above the lowest 24 are ignored.
Vec4 Rgb(uint32_t rgb, float alpha) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

Ui Ui::Canvas(std::string name, int sortingOrder, Vec2 referenceSize) {
    return Canvas(Engine::Current().ActiveScene(), std::move(name), sortingOrder, referenceSize);
}

Ui Ui::Canvas(Scene& scene, std::string name, int sortingOrder, Vec2 referenceSize) {
    auto& o = scene.CreateRoot(std::move(name));
    auto& c = o.Add<ui::Canvas>();
    c.SortingOrder = sortingOrder;
    c.ReferenceResolution = referenceSize;
    return Ui(o);
}

// A missing path throws here, with the path and the starting object in the message, so the
// returned handle never holds null.
Ui Ui::Find(std::string_view path) const {
    SceneObject* o = m_object->Find(path);
    if (!o) throw DeadReference("no UI object " + std::string(path) + " below " + m_object->Path());
    return Ui(*o);
}

Ui Ui::Child(std::string name) const {
    auto& o = m_object->AddChild(std::move(name));
    RectOf(o);
    return Ui(o);
}

Ui Ui::Panel(std::string name, Vec4 color) const {
    Ui p = Child(std::move(name));
    auto& image = p.Object().Add<Image>();
    image.Color = color;
    MakeRounded(image, kPanelRadius);
    return p;
}

Ui Ui::Picture(std::string name, std::shared_ptr<ui::Sprite> sprite, Vec4 color) const {
    Ui p = Child(std::move(name));
    auto& image = p.Object().Add<Image>();
    image.Sprite = std::move(sprite);
    image.Color = color;
    image.PreserveAspect = true;
    image.SetNativeSize();
    return p;
}

// The starting box follows from the font size, 400 by 56 at size 40, whatever the length of the
// text. It takes no pointer hits, so a label on top of a button leaves the press to the button.
Ui Ui::Label(std::string name, std::string text, float size) const {
    Ui l = Child(std::move(name));
    auto& t = l.Object().Add<ui::Text>();
    t.SetText(std::move(text));
    t.FontSize = size;
    t.RaycastTarget = false;
    l.Rect().SetSizeDelta({size * 10, size * 1.4f});
    return l;
}

Ui Ui::Icon(std::string name, char32_t symbol, float size) const {
    std::string utf8;
    // Encodes the symbol as three UTF-8 bytes holding its top 4, middle 6 and low 6 bits: U+E8B6
    // becomes EE A2 B6.
    if (symbol < 0x10000) {
        utf8 += char(0xE0 | (symbol >> 12));
        utf8 += char(0x80 | ((symbol >> 6) & 0x3F));
        utf8 += char(0x80 | (symbol & 0x3F));
    }
    Ui i = Label(std::move(name), utf8, size);
    auto& t = i.Get<ui::Text>();
    t.Style = FontStyle::Icons;
    t.Alignment = TextAnchor::MiddleCenter;
    t.Wrap = false;
    i.Rect().SetSizeDelta({size * 1.2f, size * 1.2f});
    return i;
}

Ui Ui::Button(std::string name, std::string label, std::function<void()> onClick) const {
    Ui b = Panel(std::move(name), kButtonColor);
    auto& button = b.Object().Add<ui::Button>();
    // An empty function is not registered, since calling one would throw.
    if (onClick) button.OnClick.AddAuthored(std::move(onClick));
    b.Rect().SetSizeDelta({420, 110});
    b.Round(kButtonRadius);
    // With an empty text no "Label" child is made, and later calls to Text or TextColor on the
    // button then have no effect.
    if (!label.empty()) {
        Ui l = b.Label("Label", std::move(label), 44);
        l.Fill(8).Align(TextAnchor::MiddleCenter).Bold();
    }
    return b;
}

// Starts from a button without a label and turns its rounded face into a circle. The symbol sits
// in a child named "Icon", which TextOf doesn't look for, so the text setters on the returned
// handle don't reach it.
Ui Ui::RoundButton(std::string name, char32_t symbol, std::function<void()> onClick) const {
    Ui b = Button(std::move(name), "", std::move(onClick));
    b.Rect().SetSizeDelta({150, 150});
    auto& face = b.Get<Image>();
    face.Sprite = Shapes::Circle();
    // The face was set up as a rounded rectangle by Button, so the type has to be reset along with
    // the sprite.
    face.Type = ImageType::Simple;
    Ui rim = b.Child("Rim").Fill();
    auto& ring = rim.Object().Add<Image>();
    ring.Sprite = Shapes::Ring();
    ring.RaycastTarget = false;
    // Place overrides the box Icon chose, 84 by 84 at size 70.
    b.Icon("Icon", symbol, 70).Place(Anchor::Center, {0, 0}, {90, 90}).ClickThrough();
    return b;
}

// The label starts at 96, 24 past the 72 wide box, and its 424 units end exactly at the row's
// width of 520.
Ui Ui::Toggle(std::string name, std::string label, bool on, std::function<void(bool)> onChange) const {
    Ui row = Child(std::move(name));
    row.Rect().SetSizeDelta({520, 80});
    Ui box = row.Panel("Box", kButtonColor).Place(Anchor::Left, {0, 0}, {72, 72});
    Ui check = box.Panel("Checkmark", kAccent).Fill(14).ClickThrough();
    auto& toggle = row.Object().Add<ui::Toggle>();
    toggle.TargetGraphic = Ref<Graphic>(box.Object().Get<Image>());
    toggle.Checkmark = Ref<Graphic>(check.Object().Get<Image>());
    // The starting state is set silently and before onChange is added, so building the screen
    // doesn't report a change. The checkmark's alpha is matched to it by hand on the next line.
    toggle.SetIsOnWithoutNotify(on);
    check.Get<Image>().SetRenderAlpha(on ? 1.0f : 0.0f);
    // The whole row takes the tap.
    auto& hit = row.Object().Add<Image>();
    // Invisible through its zero alpha, but still a raycast target. ClickThrough on the row would
    // turn this graphic off for pointers.
    hit.Color = Vec4{1, 1, 1, 0};
    if (onChange) toggle.OnValueChanged.AddAuthored(std::move(onChange));
    row.Label("Label", std::move(label), 40).Place(Anchor::Left, {96, 0}, {424, 72}).Align(TextAnchor::MiddleLeft);
    return row;
}

// The corner radius of 14 is half the track's height of 28, which makes its ends round. The handle
// is 56 across, twice that height. Fill and handle let pointers through, leaving them to the
// track.
Ui Ui::Slider(std::string name, float min, float max, float value, std::function<void(float)> onChange) const {
    Ui s = Panel(std::move(name), kTrackColor).Round(14);
    s.Rect().SetSizeDelta({520, 28});
    Ui area = s.Child("Fill Area").Fill();
    Ui fill = area.Panel("Fill", kAccent).Round(14).ClickThrough();
    // Both anchors lie on the left edge and the offsets are zero, so the fill starts with no width
    // at full height; the slider gets its rectangle to move.
    fill.Rect().SetAnchors({0, 0}, {0, 1});
    fill.Rect().SetOffsets(Vec2{0}, Vec2{0});
    Ui handleArea = s.Child("Handle Slide Area").Fill();
    Ui handle = handleArea.Panel("Handle", Vec4{1}).ClickThrough();
    handle.Rect().SetSizeDelta({56, 56});
    handle.Get<Image>().Sprite = Shapes::Circle();
    handle.Get<Image>().Type = ImageType::Simple;
    auto& slider = s.Object().Add<ui::Slider>();
    slider.FillRect = Ref<RectTransform>(fill.Rect());
    slider.HandleRect = Ref<RectTransform>(handle.Rect());
    slider.TargetGraphic = Ref<Graphic>(handle.Object().Get<Image>());
    // The range is set before the value, and the handler is added last, so neither step reaches
    // onChange.
    slider.SetRange(min, max);
    slider.SetValueWithoutNotify(value);
    if (onChange) slider.OnValueChanged.AddAuthored(std::move(onChange));
    return s;
}

Ui Ui::Row(std::string name, float spacing) const {
    Ui r = Child(std::move(name));
    auto& g = r.Object().Add<HorizontalLayoutGroup>();
    g.Spacing = spacing;
    g.ChildAlignment = TextAnchor::MiddleCenter;
    g.ChildForceExpandWidth = g.ChildForceExpandHeight = false;
    return r;
}

Ui Ui::Column(std::string name, float spacing) const {
    Ui c = Child(std::move(name));
    auto& g = c.Object().Add<VerticalLayoutGroup>();
    g.Spacing = spacing;
    g.ChildAlignment = TextAnchor::UpperCenter;
    g.ChildForceExpandWidth = g.ChildForceExpandHeight = false;
    return c;
}

Ui Ui::Grid(std::string name, Vec2 cell, Vec2 spacing) const {
    Ui g = Child(std::move(name));
    auto& grid = g.Object().Add<GridLayoutGroup>();
    grid.CellSize = cell;
    grid.Spacing = spacing;
    grid.ChildAlignment = TextAnchor::UpperCenter;
    return g;
}

// The names "Viewport" and "Content" are the path that Content() looks up, so renaming either
// makes it throw.
Ui Ui::ScrollList(std::string name, float spacing) const {
    Ui view = Child(std::move(name));
    // Square removes the rounded sprite that Panel sets, leaving the mask a plain rectangle to cut
    // with.
    Ui viewport = view.Panel("Viewport", Vec4{0, 0, 0, 0.01f}).Square().Fill();
    viewport.Object().Add<Mask>().ShowMaskGraphic = false;
    Ui content = viewport.Column("Content", spacing);
    // Anchored along the whole top edge with the pivot there too, the column keeps its top in
    // place and grows downwards. The offsets give it a height of 10 to start with; the fitter then
    // sets it from the rows.
    content.Rect().SetAnchors({0, 1}, {1, 1});
    content.Rect().SetPivot({0.5f, 1});
    content.Rect().SetOffsets({0, -10}, {0, 0});
    auto& column = content.Get<VerticalLayoutGroup>();
    // Column turns the forced width off; here it is turned back on so rows span the list.
    column.ChildControlWidth = true;
    column.ChildForceExpandWidth = true;
    auto& fit = content.Object().Add<ContentSizeFitter>();
    fit.Vertical = ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = view.Object().Add<ScrollRect>();
    scroll.Content = Ref<RectTransform>(content.Rect());
    scroll.Viewport = Ref<RectTransform>(viewport.Rect());
    scroll.Horizontal = false;
    return view;
}

// The anchor serves as pivot as well, so the offset runs between matching points: Anchor::Top with
// {0, -80} puts the object's top edge 80 below its parent's. With both anchors on one point, the
// size delta is the size itself.
const Ui& Ui::Place(Vec2 anchor, Vec2 position, Vec2 size) const {
    auto& rt = Rect();
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return *this;
}

const Ui& Ui::Fill(float inset) const {
    auto& rt = Rect();
    rt.SetAnchors(Vec2{0}, Vec2{1});
    // The far corner's offset is negative because it is measured from the parent's top right: an
    // inset of 14 in a 72 wide box leaves 44.
    rt.SetOffsets(Vec2{inset}, Vec2{-inset});
    return *this;
}

const Ui& Ui::Size(Vec2 size) const {
    Rect().SetSize(size);
    return *this;
}

const Ui& Ui::Position(Vec2 position) const {
    Rect().SetAnchoredPosition(position);
    return *this;
}

const Ui& Ui::Cell(Vec2 preferred, bool flexible) const {
    // An existing element is reused, so a second call replaces the first one's sizes.
    auto* le = m_object->Get<LayoutElement>();
    if (!le) le = &m_object->Add<LayoutElement>();
    le->PreferredWidth = preferred.x;
    le->PreferredHeight = preferred.y;
    le->FlexibleWidth = le->FlexibleHeight = flexible ? 1.0f : -1.0f;
    Rect().SetSize(preferred);
    return *this;
}

const Ui& Ui::Color(Vec4 color) const {
    // Looks only at the object itself: on a button this colours the face, while TextColor reaches
    // its label.
    if (auto* g = m_object->Get<Graphic>()) g->Color = color;
    return *this;
}

const Ui& Ui::TextColor(Vec4 color) const {
    if (auto* t = TextOf(*m_object)) t->Color = color;
    return *this;
}

const Ui& Ui::Text(std::string text) const {
    if (auto* t = TextOf(*m_object)) t->SetText(std::move(text));
    return *this;
}

const Ui& Ui::FontSize(float size) const {
    if (auto* t = TextOf(*m_object)) t->FontSize = size;
    return *this;
}

const Ui& Ui::Bold() const {
    // Replaces the whole style, so on an icon it would take away FontStyle::Icons.
    if (auto* t = TextOf(*m_object)) t->Style = FontStyle::Bold;
    return *this;
}

const Ui& Ui::Align(TextAnchor alignment) const {
    if (auto* t = TextOf(*m_object)) t->Alignment = alignment;
    return *this;
}

const Ui& Ui::Key(KeyCode key) const {
    auto* b = m_object->Get<KeyBinding>();
    if (!b) b = &m_object->Add<KeyBinding>();
    // Keys add up over repeated calls; an earlier one is not replaced.
    b->Keys.push_back(key);
    return *this;
}

const Ui& Ui::Hidden() const {
    m_object->SetActive(false);
    return *this;
}

const Ui& Ui::ClickThrough() const {
    // Affects this object's own graphic only; graphics on its children keep their setting.
    if (auto* g = m_object->Get<Graphic>()) g->RaycastTarget = false;
    return *this;
}

const Ui& Ui::Round(float radius) const {
    if (auto* image = m_object->Get<Image>()) MakeRounded(*image, radius);
    return *this;
}

const Ui& Ui::Square() const {
    if (auto* image = m_object->Get<Image>()) {
        image->Sprite = nullptr;
        image->Type = ImageType::Simple;
    }
    return *this;
}

const Ui& Ui::Fade(float alpha) const {
    auto* g = m_object->Get<CanvasGroup>();
    if (!g) g = &m_object->Add<CanvasGroup>();
    g->Alpha = alpha;
    return *this;
}

}  // namespace engine::ui
