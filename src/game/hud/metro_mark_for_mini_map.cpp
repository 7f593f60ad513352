/*
 * Gives a metro mark its tap box and its behaviour on a tap, and switches its icon between the
 * map's own look and the metro map's. The first draw saves the authored sprite and scale, and
 * SetNormalSprite later restores them. Taps arrive through the MarkButton added to the icon.
 */
#include "game/hud/metro_mark_for_mini_map.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/metro/metro.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Game {

void MetroMarkForMiniMap::DrawIcon() {
    MarkForMiniMap::DrawIcon();
    engine::SceneObject* icon = Icon();
    // The base returns early once an icon exists, so a second Init gets here again; the button
    // shows that the box is already in place.
    if (!icon || icon->Get<MarkButton>()) return;
    if (!m_keptNormal) m_normal = IconImage, m_normalScale = IconScale, m_keptNormal = true;
    // A tap on the full map rays down onto this box.
    const engine::Vec2 size = IconImage.size * ColliderScaleRate;
    auto& box = icon->Add<engine::BoxCollider>();
    box.SetSize({size.x, size.y, 0.01f});
    box.SetTrigger(true);
    icon->Add<MarkButton>().Init(*this);
}

void MetroMarkForMiniMap::MarckOnClick() {
    if (!MetroManager::InstanceExists()) return;
    MetroManager& manager = MetroManager::Instance();
    if (!manager.InMetro) return;
    // The first tap picks the station as terminus, and a tap on the station already picked starts
    // the ride.
    if (MainMetro && manager.TerminusMetro == MainMetro)
        manager.TakeTheSubway();
    else if (auto* metro = MainMetro.TryGet())
        manager.SetTerminus(*metro);
    if (auto* panel = MetroPanel::Instance.TryGet()) panel->CheckSelected();
}

void MetroMarkForMiniMap::SetMetroSprite(const engine::Sprite& sprite) {
    if (auto* renderer = IconSprite()) renderer->Picture = sprite;
}

void MetroMarkForMiniMap::SetNormalSprite(const engine::Sprite&) {
    if (auto* renderer = IconSprite()) renderer->Picture = m_keptNormal ? m_normal : IconImage;
    // The base FrameStep applies IconScale to the icon on its next run.
    if (m_keptNormal) IconScale = m_normalScale;
    Tint(PlainTint);
}

engine::Vec4 MetroMarkForMiniMap::IconColor() const {
    auto* renderer = IconSprite();
    return renderer ? renderer->Color : Color;
}

void MetroMarkForMiniMap::Tint(const engine::Vec4& color) {
    Color = color;
    if (auto* renderer = IconSprite()) renderer->Color = color;
}

}  // namespace Game
