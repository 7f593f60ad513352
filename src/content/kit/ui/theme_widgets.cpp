/*
 * Builds the themed widgets: plates, key hints, round and menu buttons, and stat bars. Each
 * function creates its objects under the given parent and returns a handle to the outermost one,
 * which the caller can place or wire further. Framed pieces share one helper for the stretchable
 * sprite, while gauges use a filled image. Children laid over a button are click-through, so
 * touches reach the button.
 */
#include "content/kit/ui/theme.h"
#include "engine/ui/text.h"

namespace Content::Kit::Theme {

using engine::Vec2;
namespace Anchor = engine::ui::Anchor;
using engine::ui::Image;
using engine::ui::ImageType;
using engine::ui::Ui;

namespace {
constexpr float kKeyHeight = 19;     ///< px of a key hint
constexpr float kKeyPerChar = 7.6f;  ///< px each letter adds
constexpr float kIconShare = 0.55f;  ///< of a button's diameter

// A sliced image keeps its corners unscaled and stretches only the middle, so one small sprite
// fits panels of different sizes.
Ui Sliced(const Ui& parent, std::string name, std::shared_ptr<engine::ui::Sprite> sprite, engine::Vec4 color) {
    Ui p = parent.Panel(std::move(name), color);
    auto& image = p.Get<Image>();
    image.Sprite = std::move(sprite);
    image.Type = ImageType::Sliced;
    return p;
}
}  // namespace

Ui Plate(const Ui& parent, std::string name) { return Sliced(parent, std::move(name), PlateSprite(), Color(White)); }

Ui KeyHint(const Ui& parent, const std::string& key) {
    // Width grows with the text: "Shift" has 5 letters, so 11 + 5 * 7.6 = 49 px. The count is of
    // bytes, so a letter outside ASCII adds more than one share.
    float width = 11 + float(key.size()) * kKeyPerChar;
    Ui hint = Sliced(parent, "Key", KeySprite(), Color(White)).ClickThrough();
    hint.Place(Anchor::Bottom, {0, -kKeyHeight / 2}, {width, kKeyHeight + 2});
    hint.Label("Label", key, 11)
        .Fill()
        .Align(engine::ui::TextAnchor::MiddleCenter)
        .Bold()
        .TextColor(Color(Navy))
        .ClickThrough();
    return hint;
}

Ui RoundButton(const Ui& parent, std::string name, char32_t icon, float diameter, uint32_t tint, const std::string& key,
               std::function<void()> onClick) {
    Ui b = parent.Button(std::move(name), "", std::move(onClick));
    b.Size({diameter, diameter});
    auto& hit = b.Get<Image>();
    hit.Color = Color(White, 0);  // the disc below draws; the button's own image only takes the touch
    Ui disc = b.Picture("Disc", DiscSprite(), Color(tint, tint == Navy ? ButtonAlpha : 0.96f)).Fill().ClickThrough();
    Ui charge = b.Picture("Charge", RingSprite(), Color(Aqua)).Fill().ClickThrough();
    auto& ring = charge.Get<Image>();
    ring.Type = ImageType::Filled;
    ring.Fill = engine::ui::FillMethod::Radial360;
    ring.Origin = 2;  // from the top
    ring.FillAmount = 1;
    // The ring starts full but hidden; code that shows a charge has to reveal this child and drive
    // its fill amount.
    charge.Hidden();
    b.Picture("Gloss", GlossSprite()).Fill().ClickThrough();
    b.Icon("Icon", icon, diameter * kIconShare)
        .Place(Anchor::Center, {0, 0}, Vec2{diameter * kIconShare * 1.2f})
        .ClickThrough();
    if (!key.empty()) KeyHint(b, key);
    (void)disc;
    return b;
}

Ui MenuButton(const Ui& parent, std::string name, std::string label, uint32_t tint, std::function<void()> onClick) {
    Ui b = parent.Button(std::move(name), "", std::move(onClick));
    auto& image = b.Get<Image>();
    image.Sprite = CardSprite();
    image.Type = ImageType::Sliced;
    image.Color = Color(tint);
    b.Label("Label", std::move(label), 40)
        .Fill(10)
        .Align(engine::ui::TextAnchor::MiddleCenter)
        .Bold()
        .TextColor(Color(White))
        .ClickThrough();
    return b;
}

Ui StatBar(const Ui& parent, std::string name, char32_t icon, uint32_t tint, float width, float thickness) {
    Ui bar = parent.Child(std::move(name));
    float iconSize = thickness + 7;
    // Room for the icon, a gap of 6 and the track: width 200 and thickness 16 give an icon of 23
    // and a bar of 229 by 23.
    bar.Size({width + iconSize + 6, std::max(thickness, iconSize)});
    bar.Icon("Icon", icon, iconSize).Place(Anchor::Left, {0, 0}, Vec2{iconSize}).TextColor(Color(tint)).ClickThrough();
    Ui track = Sliced(bar, "Track", PillSprite(), Color(White, 0.16f)).ClickThrough();
    track.Place(Anchor::Right, {0, 0}, {width, thickness});
    Ui fill = Sliced(track, "Fill", PillSprite(), Color(tint)).Fill().ClickThrough();
    auto& image = fill.Get<Image>();
    // Replaces the sliced type the helper has just set, so that the fill can be cut to a share of
    // the track's width.
    image.Type = ImageType::Filled;
    image.Fill = engine::ui::FillMethod::Horizontal;
    return bar;
}

}  // namespace Content::Kit::Theme
