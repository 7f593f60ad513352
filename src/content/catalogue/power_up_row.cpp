/*
 * Builds the HUD strip of running power-ups and the template for one entry in it. BuildPowerUpRow
 * sizes the strip, then hands its status panel the container, the entry template, the grid and the
 * fitter. An entry is a stack of layers on one status item, which keeps references to the icon,
 * filler and timer it has to update.
 */
#include "content/catalogue/power_up_row.h"

#include "content/screens/hud_layout.h"
#include "content/screens/hud_sprites.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/items/power_up_status.h"

namespace Content::Catalogue {

namespace {

using engine::ui::Rgb;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Items = Game::Items;

constexpr float kEntry = 96;  ///< canvas units, an entry's side

engine::Template Entry() {
    static const engine::Template entry("PowerUpEntry", [](engine::SceneObject& o) {
        Ui e(o);
        e.Rect().SetSizeDelta({kEntry, kEntry});
        auto& item = o.Add<Items::PowerUpTimeStatusItem>();
        item.ShowDescriptionOnClick = true;
        Ui disc = e.Picture("Disc", Screens::DiscSprite(), Rgb(0x0f1b30, 0.9f)).Fill();
        // Inset by 14 on every side, the icon is 68 units square in a 96 unit entry. It lets taps
        // through, as do the filler and the timer, so that they reach the button on the disc.
        Ui icon = e.Picture("Icon", nullptr).Fill(14).ClickThrough();
        item.ShowedImage = icon.Get<engine::ui::Image>();
        Ui fill = e.Picture("Filler", Screens::DiscSprite(), Rgb(0xffa81e, 0.45f)).Fill().ClickThrough();
        auto& filler = fill.Get<engine::ui::Image>();
        filler.Type = engine::ui::ImageType::Filled;
        filler.Fill = engine::ui::FillMethod::Vertical;
        // Starts empty, so a new entry carries no tint until its fill amount is set.
        filler.SetFillAmount(0);
        item.Filler = filler;
        Ui timer = e.Label("Timer", "", 30).Place(Anchor::Bottom, {0, -34}, {kEntry, 36}).Bold().ClickThrough();
        timer.Align(engine::ui::TextAnchor::MiddleCenter);
        item.TimerText = timer.Get<engine::ui::Text>();
        disc.Object().Add<engine::ui::Button>().OnClick.AddAuthored(item,
                                                                    &Items::PowerUpTimeStatusItem::ShowDescription);
    });
    return entry;
}

}  // namespace

void BuildPowerUpRow(engine::SceneObject& canvasGame) {
    Ui game(canvasGame);
    Ui controls = game.Find("Controls");
    // Under the wanted stars, growing rightwards as power-ups are taken.
    Ui row = controls.Panel("PowerUps", Rgb(0x0f1b30, 0.5f));
    row.Place(Anchor::TopLeft, Screens::HudLayout::kPowerUpsAt, {kEntry * 1.5f, kEntry});
    auto& grid = row.Object().Add<engine::ui::GridLayoutGroup>();
    grid.CellSize = {kEntry, kEntry};
    auto& fitter = row.Object().Add<engine::ui::AspectRatioFitter>();
    // Width follows height: 96 units high at a ratio of 1.5 gives the 144 units set above.
    fitter.AspectMode = engine::ui::AspectRatioFitter::Mode::HeightControlsWidth;
    fitter.AspectRatio = 1.5f;
    auto& panel = row.Object().Add<Items::PowerUpTimeStatusPanel>();
    panel.ContentContainer = row.Object();
    panel.StatusItemPrefab = Entry();
    panel.RatioFitter = fitter;
    panel.GridLayoutGroup = grid;
}

}  // namespace Content::Catalogue
