/*
 * Fills the rows of the vehicle panel with icons, names and numbers; each setter skips a widget
 * that is not set.
 */
#include "game/shop/stat_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace Game::Shop {

void StatView::SetIcon(std::shared_ptr<engine::ui::Sprite> sprite) {
    auto* i = icon.TryGet();
    if (!i) return;
    // The test has to precede the move below, which leaves sprite empty.
    i->Owner().SetActive(sprite != nullptr);  // a blank square says less than no icon
    i->Sprite = std::move(sprite);
}

void StatView::SetNameStat(const std::string& text) {
    std::string upper = text;
    // The unsigned char matters: toupper is undefined for negative char values. It works byte by
    // byte, so multi-byte letters are not raised.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (auto* t = nameStat.TryGet()) t->SetText(upper);
}

void StatView::SetValue(float number) {
    // For example 5 gives "+5.00", 0 gives "0.00" and -1.5 gives "-1.50".
    if (auto* t = value.TryGet()) t->SetText((number > 0 ? "+" : "") + fmt::format("{:.2f}", number));
}

void StatViewVehicles::SetValue(float number) {
    // A maximum of zero or less gives an empty bar instead of a division by zero.
    if (auto* fill = fillImage.TryGet()) fill->SetFillAmount(fillImageMaxValue > 0 ? number / fillImageMaxValue : 0);
    if (auto* t = value.TryGet()) t->SetText(engine::FormatFloat(number));
}

void AdditionalFeatureVehicles::SetImage(std::shared_ptr<engine::ui::Sprite> sprite) {
    if (auto* i = image.TryGet()) i->Sprite = std::move(sprite);
}

void AdditionalFeatureVehicles::SetDescription(const std::string& text) {
    if (auto* t = description.TryGet()) t->SetText(text);
}

}  // namespace Game::Shop
