#pragma once
// A text in a rectangle: Unicode, wrapped, aligned, coloured in parts by `<color=RRGGBB>` tags.
#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

class Text : public Graphic {
public:
    float FontSize = 32;  ///< canvas units
    FontStyle Style = FontStyle::Regular;
    std::shared_ptr<ui::Font> Font;  ///< null: the style's font
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    bool RichText = true;
    float LineSpacing = 1.0f;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    /// The unwrapped width and the height when wrapped at the current width, in canvas units.
    Vec2 PreferredSize() const override;
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The laid-out glyphs and lines at the current size (cached until something changes).
    const TextLayout& Layout() const;

    void Populate(UiMesh& mesh) const override;
    bool UsesGlyphAtlas() const override { return true; }

private:
    ui::Font* UsedFont() const;
    TextSettings Settings(bool wrap) const;
    const TextLayout& Cached(const Vec2& box, bool wrap) const;

    std::string m_text;
    struct Cache {
        std::string text;
        Vec2 box{-1};
        TextSettings settings;
        const ui::Font* font = nullptr;
        uint64_t generation = 0;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache m_cache, m_measure;
};

}  // namespace engine::ui
