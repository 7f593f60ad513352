#pragma once
// A terse way to write screens: each call makes one UI object and returns a handle whose setters chain, so a
// screen reads top to bottom as a short function.
//
//     auto menu = Ui::Canvas("Menu");
//     auto panel = menu.Panel("Main").Fill().Color(Rgb(0x101820, 0.9f));
//     panel.Label("Title", "SKYWARDEN", 96).Place(Anchor::Top, {0, -80}, {1200, 140}).Bold();
//     panel.Button("Play", "Play", [] { StartGame(); }).Place(Anchor::Center, {0, 0}, {480, 110}).Key(Key::Return);
#include <functional>
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/platform/input_events.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

struct Sprite;

/// Anchor points by name: (0, 0) bottom left, (1, 1) top right.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace Anchor

/// A colour from 0xRRGGBB.
Vec4 Rgb(uint32_t rgb, float alpha = 1.0f);

class Ui {
public:
    explicit Ui(SceneObject& object) : m_object(&object) {}
    /// A new canvas at the root of the active scene, over canvases of lower order.
    static Ui Canvas(std::string name, int sortingOrder = 0, Vec2 referenceSize = {1920, 1080});
    /// The same in a given scene (a scene's builder, an additive scene).
    static Ui Canvas(Scene& scene, std::string name, int sortingOrder = 0, Vec2 referenceSize = {1920, 1080});

    SceneObject& Object() const { return *m_object; }
    RectTransform& Rect() const { return RectOf(*m_object); }
    template <class T>
    T& Get() const {
        return *m_object->Get<T>();
    }
    /// A child found by path ("Viewport/Content").
    Ui Find(std::string_view path) const;

    // --- children
    Ui Child(std::string name) const;                                    ///< an empty rectangle
    Ui Panel(std::string name, Vec4 color = Vec4{0, 0, 0, 0.6f}) const;  ///< a coloured rectangle
    Ui Picture(std::string name, std::shared_ptr<ui::Sprite> sprite, Vec4 color = Vec4{1}) const;
    Ui Label(std::string name, std::string text, float size = 40) const;
    Ui Icon(std::string name, char32_t symbol, float size = 64) const;  ///< a symbol of the icon font
    Ui Button(std::string name, std::string label, std::function<void()> onClick = {}) const;
    /// A round action button with a white rim and a symbol of the icon font.
    Ui RoundButton(std::string name, char32_t symbol, std::function<void()> onClick = {}) const;
    Ui Toggle(std::string name, std::string label, bool on, std::function<void(bool)> onChange = {}) const;
    Ui Slider(std::string name, float min, float max, float value, std::function<void(float)> onChange = {}) const;
    Ui Row(std::string name, float spacing = 16) const;
    Ui Column(std::string name, float spacing = 16) const;
    Ui Grid(std::string name, Vec2 cell, Vec2 spacing = {16, 16}) const;
    /// A masked, vertically scrolling view whose Content() is a column that grows with its rows.
    Ui ScrollList(std::string name, float spacing = 12) const;
    /// The scrolling rows of a scroll list ("Viewport/Content").
    Ui Content() const { return Find("Viewport/Content"); }

    // --- placement (canvas units)
    /// Anchor and pivot at `anchor`, offset `position` from it, size `size`.
    const Ui& Place(Vec2 anchor, Vec2 position, Vec2 size) const;
    /// Fills the parent, `inset` in from each edge.
    const Ui& Fill(float inset = 0) const;
    const Ui& Size(Vec2 size) const;
    const Ui& Position(Vec2 position) const;
    /// In a row or column: the size the layout gives it, and whether it takes spare room.
    const Ui& Cell(Vec2 preferred, bool flexible = false) const;

    // --- looks and behaviour
    const Ui& Color(Vec4 color) const;      ///< the image's or text's colour
    const Ui& TextColor(Vec4 color) const;  ///< the text of a button or label
    const Ui& Text(std::string text) const;
    const Ui& FontSize(float size) const;
    const Ui& Bold() const;
    const Ui& Align(TextAnchor alignment) const;
    const Ui& Key(KeyCode key) const;  ///< a key presses it (and it shows the key)
    const Ui& Hidden() const;
    const Ui& ClickThrough() const;       ///< pointers pass through its graphic
    const Ui& Fade(float alpha) const;    ///< a canvas group's alpha
    const Ui& Round(float radius) const;  ///< the image becomes a rounded rectangle
    const Ui& Square() const;             ///< the image becomes a plain rectangle

private:
    SceneObject* m_object;
};

}  // namespace engine::ui
