#include "content/catalogue/shop_guide.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "game/shop/ui_highlights_manager.h"

namespace Content::Catalogue {

using engine::ui::Rgb;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;

namespace {
constexpr char32_t kTouch = 0xe913;
constexpr float kGlowReach = 10;  ///< canvas units the mark stands out of its button

/// A glowing frame over a control, drawn above it and letting taps through.
engine::SceneObject* Mark(engine::SceneObject* under, const char* control) {
    engine::SceneObject* target = under ? under->FindDeep(control) : nullptr;
    if (!target) return nullptr;
    Ui glow = Ui(*target).Panel("GuideMark", Rgb(0xffa81e, 0.45f)).Fill(-kGlowReach).Round(24).ClickThrough();
    glow.Object().SetActive(false);
    return &glow.Object();
}
}  // namespace

void AddShopGuide(engine::SceneObject& canvasGame) {
    auto& guide = canvasGame.Add<Game::UIHighlightsManager>();
    engine::SceneObject* panel = canvasGame.FindDeep("ShopPanel");
    if (auto* mark = Mark(&canvasGame, "ShopButton")) guide.m_ShopButtons.push_back(mark);
    guide.m_ExitShopButton = Mark(panel, "ShopExit");
    guide.m_BuyShopButton = Mark(panel, "Buy");
    // The moving mark: a pointing hand over the shop's panel, raised above its lists.
    if (panel) {
        Ui hand = Ui(*panel).Child("GuideHand").Size({110, 110});
        hand.Panel("Glow", Rgb(0xffa81e, 0.35f)).Fill().Round(55).ClickThrough();
        hand.Icon("Hand", kTouch, 90).Fill().ClickThrough();
        hand.Object().SetActive(false);
        guide.m_DinamicHighLights = hand.Object();
    }
}

}  // namespace Content::Catalogue
