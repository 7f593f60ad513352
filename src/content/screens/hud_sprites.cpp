#include "content/screens/hud_sprites.h"

#include <algorithm>
#include <cmath>

#include "content/kit/image.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Content::Screens {

namespace {
constexpr int kSize = 128;                                ///< pixels of each shape
const engine::Vec4 kNavy{0.059f, 0.106f, 0.188f, 0.85f};  ///< 0f1b30 at 85 %
const engine::Vec4 kRim{1, 1, 1, 0.95f};
constexpr float kRimWidth = 7;  ///< pixels

/// The sprite in `slot` while anyone holds it, else a fresh one from `paint`: painted once, freed with its users.
template <class Make>
std::shared_ptr<engine::ui::Sprite> Cached(std::weak_ptr<engine::ui::Sprite>& slot, Make paint) {
    if (auto s = slot.lock()) return s;
    auto s = paint();
    slot = s;
    return s;
}

std::shared_ptr<engine::ui::Sprite> Paint(const char* name, bool filled) {
    Kit::Image img(kSize, kSize, engine::Vec4{1, 1, 1, 0});
    float c = kSize / 2.0f, r = kSize / 2.0f - 2;
    img.FillEllipse(c, c, r, r, kRim);
    img.FillEllipse(c, c, r - kRimWidth, r - kRimWidth,
                    filled ? kNavy : engine::Vec4{kNavy.x, kNavy.y, kNavy.z, 0.35f});
    auto texture = engine::Texture::FromPixels(name, kSize, kSize, img.Pixels());
    return engine::ui::Sprite::Whole(texture, {kSize, kSize});
}
}  // namespace

std::shared_ptr<engine::ui::Sprite> DiscSprite() {
    static std::weak_ptr<engine::ui::Sprite> cached;
    return Cached(cached, [] { return Paint("HudDisc", true); });
}

std::shared_ptr<engine::ui::Sprite> RingSprite() {
    static std::weak_ptr<engine::ui::Sprite> cached;
    return Cached(cached, [] { return Paint("HudRing", false); });
}

std::shared_ptr<engine::ui::Sprite> CrosshairSprite() {
    static std::weak_ptr<engine::ui::Sprite> cached;
    return Cached(cached, [] {
        constexpr int kSight = 64;
        constexpr float kMid = kSight / 2.0f, kGap = 7, kTick = 16, kHalfWidth = 2.5f, kEdge = 2;
        const engine::Vec4 edge{0.06f, 0.08f, 0.12f, 0.75f}, white{1, 1, 1, 1};
        Kit::Image img(kSight, kSight, engine::Vec4{1, 1, 1, 0});
        // Each tick from the gap outwards, first its dark edge and then its white core.
        const auto ticks = [&](float grow, const engine::Vec4& c) {
            const float w = kHalfWidth + grow, near = kGap - grow, far = kGap + kTick + grow;
            img.FillRoundRect(kMid - w, kMid + near, kMid + w, kMid + far, w, c);
            img.FillRoundRect(kMid - w, kMid - far, kMid + w, kMid - near, w, c);
            img.FillRoundRect(kMid + near, kMid - w, kMid + far, kMid + w, w, c);
            img.FillRoundRect(kMid - far, kMid - w, kMid - near, kMid + w, w, c);
            img.FillEllipse(kMid, kMid, 2.5f + grow, 2.5f + grow, c);
        };
        ticks(kEdge, edge);
        ticks(0, white);
        return engine::ui::Sprite::Whole(engine::Texture::FromPixels("HudCrosshair", kSight, kSight, img.Pixels()),
                                         {kSight, kSight});
    });
}

std::shared_ptr<engine::ui::Sprite> MapIconSprite() {
    // Kept for good: the marks hold only its texture, so a weak cache painted a new one per mark, and in a window
    // some of those drew as plain squares of the mark's colour.
    static std::shared_ptr<engine::ui::Sprite> kept;
    if (kept) return kept;
    return kept = [] {
        constexpr int kIcon = 64;
        constexpr float kMid = kIcon / 2.0f, kRing = 5;
        Kit::Image img(kIcon, kIcon, engine::Vec4{1, 1, 1, 0});
        img.FillEllipse(kMid, kMid, kMid - 1, kMid - 1, engine::Vec4{0.06f, 0.08f, 0.12f, 0.9f});
        img.FillEllipse(kMid, kMid, kMid - 1 - kRing, kMid - 1 - kRing, engine::Vec4{1, 1, 1, 1});
        return engine::ui::Sprite::Whole(engine::Texture::FromPixels("MapIcon", kIcon, kIcon, img.Pixels()),
                                         {kIcon, kIcon});
    }();
}

std::shared_ptr<engine::ui::Sprite> MapArrowSprite() {
    static std::weak_ptr<engine::ui::Sprite> cached;
    return Cached(cached, [] {
        constexpr int kArrow = 64;
        constexpr float kMid = kArrow / 2.0f;
        // A wedge as the largest of its three edges' signed distances: apex up, a notch in its base.
        const auto wedge = [](engine::Vec2 p, float grow) {
            const engine::Vec2 apex{0, 26 + grow};
            const auto edge = [&](engine::Vec2 a, engine::Vec2 b) {
                const engine::Vec2 d = glm::normalize(b - a), n{-d.y, d.x};  // outward: the edges run clockwise
                return glm::dot(p - a, n);
            };
            const engine::Vec2 left{-22 - grow, -22 - grow}, right{22 + grow, -22 - grow}, notch{0, -10 - grow};
            const float outer = std::max(edge(apex, right), edge(left, apex));
            return std::max(outer, std::min(edge(right, notch), edge(notch, left)));
        };
        Kit::Image img(kArrow, kArrow, engine::Vec4{1, 1, 1, 0});
        const engine::Vec2 centre{kMid, kMid}, reach{kMid, kMid};
        // Rows run top first: the apex goes to the low rows.
        img.FillDistance(centre, reach, engine::Vec4{0.06f, 0.08f, 0.12f, 0.85f}, 1, [&](engine::Vec2 p) {
            return wedge({p.x, -p.y}, 3);
        });
        img.FillDistance(centre, reach, engine::Vec4{1, 1, 1, 1}, 1, [&](engine::Vec2 p) {
            return wedge({p.x, -p.y}, 0);
        });
        return engine::ui::Sprite::Whole(engine::Texture::FromPixels("MapArrow", kArrow, kArrow, img.Pixels()),
                                         {kArrow, kArrow});
    });
}

}  // namespace Content::Screens
