/*
 * Builds the daily bonus panel on the game canvas and wires it to a DailyBonusesManager. The panel
 * itself is a dark backdrop with a box, a row for the days, a column for the rewards and a button
 * that takes them. The manager receives the week's data, templates for a day's button and a reward
 * line, and the containers they belong in, so no day or reward is laid out here. The catalogue
 * must be built first if the fifth day is to include its health kit.
 */
#include "content/catalogue/daily_bonus.h"

#include "content/catalogue/shine.h"

#include <algorithm>

#include "content/kit/image.h"
#include "content/kit/ui/theme.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/hud/small_widgets.h"
#include "game/items/kits.h"
#include "game/shop/daily_bonuses.h"

namespace Content::Catalogue {

namespace {

using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Theme = Kit::Theme;

constexpr float kDay = 120;  ///< canvas units, a day's button

/// A taken day: a green disc with a white tick, so the week reads at a glance.
std::shared_ptr<engine::ui::Sprite> TakenSprite() {
    // The picture is painted on the first call and kept in a static, so later calls return the
    // same sprite.
    static const std::shared_ptr<engine::ui::Sprite> sprite = [] {
        constexpr int s = 64;
        Kit::Image img(s, s);
        const engine::Vec2 c{s / 2.0f};
        // The shape is a signed distance, negative inside. The disc's radius is 0.42 * 64 = 26.9
        // pixels, while the painted area reaches 28.8 from the centre, which leaves room for a
        // soft edge.
        img.FillDistance(c, engine::Vec2{s * 0.45f}, Theme::Color(0x2fa35a), 1,
                         [](engine::Vec2 p) { return glm::length(p) - s * 0.42f; });
        auto stroke = [](engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
            const engine::Vec2 ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            return glm::length(p - a - ab * t) - 4.0f;
        };
        // The smaller of two distances joins the shapes, so the two strokes, which share the point
        // (-4, 11), merge into one tick.
        img.FillDistance(c, engine::Vec2{s * 0.4f}, Theme::Color(0xffffff), 1, [stroke](engine::Vec2 p) {
            return std::min(stroke(p, {-13, 1}, {-4, 11}), stroke(p, {-4, 11}, {14, -10}));
        });
        auto texture = engine::Texture::FromPixels("ui daily bonus taken", s, s, img.Pixels(),
                                                   {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, 0});
        return engine::ui::Sprite::Whole(texture, {float(s), float(s)});
    }();
    return sprite;
}

/// One week: coins that grow, gems on the third and sixth days, a health kit on the fifth, a big seventh day.
std::vector<Game::DailyBonus> Week(Game::Items::GameItem* healthKit) {
    // Rows stand in the order of the days and hold the icon, the taken icon, coins, gems and an
    // item. Day five gives 1000 coins and the kit; with a null healthKit the coins remain. Day
    // seven gives both 5000 coins and 20 gems.
    const auto coin = Theme::CoinSprite(), gem = Theme::GemSprite(), taken = TakenSprite();
    return {{coin, taken, 500, 0, nullptr},  {coin, taken, 1000, 0, nullptr},   {gem, taken, 0, 5, nullptr},
            {coin, taken, 2000, 0, nullptr}, {coin, taken, 1000, 0, healthKit}, {gem, taken, 0, 10, nullptr},
            {gem, taken, 5000, 20, nullptr}};
}

engine::Template DayButton() {
    // The icon starts without a sprite and lets clicks through to the round plate, whose Button
    // calls the day's own OnClick.
    static const engine::Template day("DailyBonusDay", [](engine::SceneObject& o) {
        Ui d(o);
        d.Rect().SetSizeDelta({kDay, kDay});
        d.Cell({kDay, kDay});
        auto& plate = o.Add<engine::ui::Image>();
        plate.Sprite = Theme::DiscSprite();
        plate.Color = Rgb(0x1f2a3c);
        auto& button = o.Add<Game::DailyBonusUIButton>();
        button.Image = d.Picture("Icon", nullptr).Fill(22).ClickThrough().Get<engine::ui::Image>();
        o.Add<engine::ui::Button>().OnClick.AddAuthored(button, &Game::DailyBonusUIButton::OnClick);
    });
    return day;
}

engine::Template RewardLine() {
    static const engine::Template line("DailyBonusLine", [](engine::SceneObject& o) {
        Ui l(o);
        l.Rect().SetSizeDelta({600, 70});
        l.Cell({600, 70});
        // Icon and text sit together in the middle of the line, whatever the text's length.
        auto& row = o.Add<engine::ui::HorizontalLayoutGroup>();
        row.Spacing = 20;
        row.ChildAlignment = TextAnchor::MiddleCenter;
        row.ChildControlWidth = true;
        // Without this the group would share out spare width between icon and text and pull them
        // apart.
        row.ChildForceExpandWidth = row.ChildForceExpandHeight = false;
        auto& primitive = o.Add<Game::BonusInfoPrimitive>();
        primitive.IconImage = l.Picture("Icon", nullptr).Cell({64, 64}).Get<engine::ui::Image>();
        primitive.InfoText = l.Label("Text", "", 44).Place(Anchor::Center, {0, 0}, {500, 64}).Bold().Object();
        primitive.InfoText->Get<engine::ui::Text>()->Alignment = TextAnchor::MiddleCenter;
    });
    return line;
}

}  // namespace

void BuildDailyBonus(engine::SceneObject& canvasGame, engine::SceneObject& items) {
    Ui game(canvasGame);
    Ui panel = game.Panel("DailyBonusPanel", Rgb(0x000000, 0.6f)).Fill();
    Ui box = panel.Panel("Box", Rgb(0x0f1b30, 0.95f)).Place(Anchor::Center, {0, 0}, {1200, 760});
    box.Label("Title", "Daily bonus", 72)
        .Place(Anchor::Top, {0, -24}, {900, 100})
        .Align(TextAnchor::MiddleCenter)
        .Bold();
    box.Label("Hint", "Come back every day: the week's rewards grow.", 34)
        .Place(Anchor::Top, {0, -116}, {1000, 50})
        .Align(TextAnchor::MiddleCenter)
        .TextColor(Rgb(0xa8b4c8));
    // The whole week fits in one row; the scroll view only holds it.
    Ui days = box.Child("Days").Place(Anchor::Top, {0, -190}, {1120, 170});
    // Seven days of 120 units with six gaps of 20 take 960, which fits the 1120 of the parent. An
    // eighth would still fit at 1100, a ninth would not.
    Ui week = days.Row("Week", 20).Fill();
    auto& scroll = days.Object().Add<engine::ui::ScrollRect>();
    scroll.Content = engine::Ref<engine::ui::RectTransform>(week.Rect());
    scroll.Horizontal = scroll.Vertical = false;
    Ui rewards = box.Column("Rewards", 10).Place(Anchor::Center, {0, -90}, {600, 220});
    Ui take = box.Button("TakeBonusButton", "Take").Place(Anchor::Bottom, {0, 36}, {420, 120}).Color(Rgb(0x2e8ef0));
    AddShine(take.Object());

    auto& manager = canvasGame.Add<Game::DailyBonusesManager>();
    // The manager is put on the catalogue root by the Kits section. If it is absent, the week is
    // still built, without the item.
    auto* kits = items.Get<Game::PowerShield::BodyArmorManager>();
    manager.Bonuses = Week(kits ? kits->HealthKitGameItem.TryGet() : nullptr);
    manager.m_Panel = panel.Object();
    manager.BonusListRect = days.Get<engine::ui::ScrollRect>();
    manager.EmptyBonus = DayButton();
    manager.InfoPrimitivePrefab = RewardLine();
    manager.GetBonusButton = take.Object();
    manager.ContentContainer = rewards.Object();
    take.Get<engine::ui::Button>().OnClick.AddAuthored(manager, &Game::DailyBonusesManager::ProceedCurrentBonus);
    // The panel starts hidden. The manager sits on the canvas and not on the panel, so it is not
    // switched off along with it.
    panel.Object().SetActive(false);
}

}  // namespace Content::Catalogue
