#pragma once
// Pictures: a sprite drawn simple, nine-sliced or filled (bars, radial timers), and a raw texture with a uv
// rectangle (a camera's render texture, the map).
#include <memory>

#include "engine/ui/graphic.h"

namespace engine::ui {

/// A part of a texture, with borders that nine-slicing keeps unscaled.
struct Sprite {
    std::shared_ptr<Texture> texture;  ///< null: plain colour
    Vec2 uvMin{0}, uvMax{1};
    Vec2 pixelSize{1};  ///< native size in pixels
    Vec4 border{0};     ///< left, bottom, right, top, in pixels
    float pixelsPerUnit = 1.0f;
    bool distanceField = false;  ///< alpha is a distance field (0.5 on the edge): crisp at any size

    /// The whole of a texture of `width` x `height` pixels.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, Vec2 size, Vec4 border = Vec4{0});
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: for bars Left/Bottom (0) or Right/Top (1); for radial fills Bottom 0, Right 1, Top 2, Left 3.
using FillOrigin = int;

class Image : public Graphic {
public:
    std::shared_ptr<ui::Sprite> Sprite;
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false;
    FillMethod Fill = FillMethod::Horizontal;
    FillOrigin Origin = 0;
    float FillAmount = 1.0f;  ///< 0..1
    bool FillClockwise = true;

    void SetFillAmount(float amount) { FillAmount = Clamp01(amount); }
    /// Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    Vec2 PreferredSize() const override;
    void Populate(UiMesh& mesh) const override;
    std::shared_ptr<Texture> MainTexture() const override;
    bool UsesDistanceField() const override { return Sprite && Sprite->distanceField; }

private:
    void PopulateSimple(UiMesh& mesh, const Vec4& color) const;
    void PopulateSliced(UiMesh& mesh, const Vec4& color) const;
    void PopulateFilled(UiMesh& mesh, const Vec4& color) const;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<engine::Texture> Texture;
    Vec4 UvRect{0, 0, 1, 1};  ///< x, y, width, height
    bool Round = false;       ///< drawn as the ellipse inside its rectangle (a round map); a ring rim hides the edge
    int Segments = 64;        ///< of the round shape

    void Populate(UiMesh& mesh) const override;
    std::shared_ptr<engine::Texture> MainTexture() const override { return Texture; }
};

}  // namespace engine::ui
