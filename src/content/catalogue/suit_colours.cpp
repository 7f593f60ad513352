/*
 * Makes the hero's suit recolourable and builds the screen where its colours are bought and worn.
 * Models get their suit corners mapped to a three-texel palette, so a change of colour swaps a
 * texture and leaves the mesh alone. They share one set of materials, and a palette put on that
 * set shows on each model made here. The screen part creates the panel, fills the fields of
 * Charcter_Selection and wires the buttons; buying and choosing are left to that class. The
 * colour's index links palettes, prices, buttons and the stored choice.
 */
#include "content/catalogue/suit_colours.h"

#include <array>
#include <string>

#include "content/characters/cast.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/figure.h"
#include "content/kit/palette.h"
#include "content/kit/ui/theme.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/app_preferences.h"
#include "game/hud/menu_panel_manager.h"
#include "game/services/ads_manager.h"
#include "game/shop/charcter_selection.h"

namespace Content::Catalogue {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
using Game::Charcter_Selection;
namespace Anchor = engine::ui::Anchor;

namespace {

/// A colour of the suit: its main colour, its trim and what it costs.
struct Colour {
    uint32_t main, trim;
    int price;
};
// The index is a colour's identity: the stored choice and the key names such as C3 are built from
// it. Reordering the rows would change what a player's saved data means, so new colours belong at
// the end, together with a higher ColourCount.
constexpr std::array<Colour, Charcter_Selection::ColourCount> kColours{{
    {0x10aaa8, 0xffa81e, 0},      // the hero's own teal and amber
    {0xdc4a3d, 0xf7efdf, 2000},   // crimson and cream
    {0x2e6fd8, 0xf2b630, 3500},   // royal blue and gold
    {0x7a4fd0, 0x74e05c, 5000},   // violet and lime
    {0xeb9a22, 0x27434d, 8000},   // orange and iron
    {0xf1f4f8, 0x10aaa8, 12000},  // white and teal
}};
// Corners are recognised by these two paints. If the figure's paints change and these do not, its
// corners count as plain and no longer follow the chosen colour.
constexpr uint32_t kOwnMain = 0x10aaa8, kOwnTrim = 0xffa81e;  ///< the paints the figure is built with
// Equals an angle of about 5.7 degrees between two colours taken as vectors.
constexpr float kSameHue = 0.995f;                            ///< cosine between colours of one paint, shaded
// The numbers are texel positions and must match the order in which Palette writes its colours.
enum Slot { MainSlot = 0, TrimSlot = 1, PlainSlot = 2 };
constexpr int SlotCount = 3;

/// The palette a colour is drawn with, one texel a slot: main, trim, and white for everything else.
std::shared_ptr<engine::Texture> Palette(const Colour& c, int index) {
    // Bytes are taken from the top down: 0x2e6fd8 becomes 46, 111, 216 with full alpha.
    std::vector<uint8_t> rgba;
    for (uint32_t hex : {c.main, c.trim, 0xffffffu})
        rgba.insert(rgba.end(), {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), 255});
    // Nearest filtering keeps neighbouring slots from bleeding into each other.
    return engine::Texture::FromPixels("SuitPalette" + std::to_string(index), SlotCount, 1, std::move(rgba),
                                       {engine::TextureFilter::Nearest, engine::TextureWrap::Clamp, 0, true});
}

/// A flat normal map: the suits are smooth cloth.
std::shared_ptr<engine::Texture> FlatNormals(int index) {
    std::vector<uint8_t> rgba(size_t(SlotCount) * 4);
    // 128, 128, 255 stands for a normal pointing straight out of the surface.
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = 128, rgba[i + 1] = 128, rgba[i + 2] = 255, rgba[i + 3] = 255;
    return engine::Texture::FromPixels("SuitNormals" + std::to_string(index), SlotCount, 1, std::move(rgba),
                                       {engine::TextureFilter::Nearest, engine::TextureWrap::Clamp, 0});
}

// Two lists side by side: the same index in both is one colour's palette and normal map.
struct Pairs {
    std::vector<std::shared_ptr<engine::Texture>> main, normal;
};
// Created on first use and kept, so the materials and the screen work with the same textures.
const Pairs& Textures() {
    static const Pairs pairs = [] {
        Pairs p;
        for (int i = 0; i < Charcter_Selection::ColourCount; ++i) {
            p.main.push_back(Palette(kColours[size_t(i)], i));
            p.normal.push_back(FlatNormals(i));
        }
        return p;
    }();
    return pairs;
}

/// Which palette slot a painted corner takes, and how much darker than the paint it is shaded.
Slot SlotOf(const Vec3& colour, float& shade) {
    // A colour near black has no usable direction, and dividing by its length would blow up; it
    // goes straight to the plain slot.
    const float length = glm::length(colour);
    if (length > 1e-3f)
        for (auto [slot, hex] : {std::pair{MainSlot, kOwnMain}, std::pair{TrimSlot, kOwnTrim}}) {
            const Vec3 paint = Kit::Linear(hex);
            // Comparing directions ignores brightness, so a darkened corner of a paint still
            // counts as that paint.
            if (glm::dot(colour / length, glm::normalize(paint)) > kSameHue) {
                // The ratio of lengths is the shading: a corner half as bright as its paint gives
                // 0.5.
                shade = length / glm::length(paint);
                return slot;
            }
        }
    // Plain corners keep their own colour, so no shade is taken out of them.
    shade = 1;
    return PlainSlot;
}

}  // namespace

// The one set of suit materials, made on the first call. Callers share it, so a change to it is
// seen wherever the suit is worn.
const std::vector<std::shared_ptr<engine::Material>>& SuitMaterials() {
    static const std::vector<std::shared_ptr<engine::Material>> suit = [] {
        std::vector<std::shared_ptr<engine::Material>> out;
        // This model is built for its list of materials; its mesh is not used.
        const Kit::Model look = Kit::FigureModel(Characters::Figure(Characters::CastMember::Hero), "SuitLook");
        // Cloned, so putting on a colour does not alter the materials the look was built with.
        for (const auto& m : look.materials) out.push_back(m->Clone("DazavoBody"));
        // Starts in colour 0, the hero's own, until a stored choice is applied.
        Charcter_Selection::Wear(out, Textures().main[0], Textures().normal[0]);
        return out;
    }();
    return suit;
}

// Turns a painted figure into a model whose suit follows the palette. The paint's hue moves into
// the texture coordinate and its shading stays in the vertex colour; multiplied in drawing, the
// two give the shaded paint again.
Kit::Model SuitColourModel(const Kit::Figure& figure, std::string name) {
    std::vector<Kit::Paint> finishes;
    engine::MeshData data = Kit::ToFinishedMeshData(figure.mesh, std::move(name), true, finishes);
    data.uvs.resize(data.positions.size());
    // The suit's corners turn grey and read their colour from the palette; the rest read white and keep theirs.
    for (size_t i = 0; i < data.positions.size(); ++i) {
        float shade = 1;
        const Slot slot = SlotOf(Vec3(data.colors[i]), shade);
        // Aims at the middle of the slot's texel: slot 1 gives (1 + 0.5) / 3 = 0.5, slot 0 about
        // 0.17.
        data.uvs[i] = Vec2{(float(slot) + 0.5f) / float(SlotCount), 0.5f};
        // A trim corner at half brightness becomes grey 0.5, so every palette is shaded alike.
        // Alpha is kept as it was.
        if (slot != PlainSlot) data.colors[i] = Vec4{Vec3{shade}, data.colors[i].w};
    }
    // The joints rest without rotation, so shifting by the negative joint position is the full
    // inverse of the rest pose.
    for (int b = 0; b < Kit::kBoneCount; b++)
        data.bindPoses.push_back(glm::translate(engine::Mat4{1}, -figure.joints[size_t(b)]));
    // The mesh takes over the data here; nothing may read it afterwards.
    Kit::Model model{engine::Mesh::Create(std::move(data)), {}};
    // Finishes are matched to the suit's materials by index. A figure with more finishes than the
    // hero's gets ordinary materials for the rest, and those do not change with the suit colour.
    for (size_t f = 0; f < finishes.size(); ++f)
        model.materials.push_back(f < SuitMaterials().size() ? SuitMaterials()[f] : Kit::MaterialFor(finishes[f]));
    return model;
}

void WearStoredSuitColour() {
    const int chosen = Game::AppPreferences::GetInt(Charcter_Selection::SaveSkinKey);
    // A stored number outside the table is ignored and the suit keeps what it has on; it would
    // otherwise index past the textures.
    if (chosen < 0 || chosen >= Charcter_Selection::ColourCount) return;
    // Dressing the shared materials is enough: models already built change too.
    Charcter_Selection::Wear(SuitMaterials(), Textures().main[size_t(chosen)], Textures().normal[size_t(chosen)]);
}

namespace {

constexpr int kStudioLayer = 30;       ///< a layer only the preview camera draws
constexpr float kStudioDepth = -4000;  ///< m below the world
constexpr int kPreviewSize = 512;      ///< px of the figure's picture
constexpr float kSliderTop = 5.5f;     ///< the last colour's bars reach the end
const Vec4 kPanelNavy = Rgb(0x0f1b30, 0.96f);

/// The figure in the suit, turned to face the screen, drawn into a picture for the screen's preview.
std::shared_ptr<engine::RenderTexture> BuildStudio(engine::Scene& scene) {
    // Kept for the run, so a screen built again reuses the mesh; its materials are the shared
    // suit, so the picture follows the colour being tried.
    static const Kit::Model figure = SuitColourModel(Characters::Figure(Characters::CastMember::Hero), "SuitPreview");
    engine::SceneObject& studio = scene.CreateRoot("SuitStudio", Vec3{0, kStudioDepth, 0});
    engine::SceneObject& body = studio.AddChild("Figure");
    // 20 degrees past a half turn, so the figure stands slightly askew to the camera.
    body.SetRotation(engine::Euler(0, 200, 0));
    body.Add<engine::MeshRenderer>(figure.mesh, figure.materials).CastShadows = false;
    // Pairs with the camera's culling mask below; on another layer the figure would be missing
    // from the picture.
    body.SetLayer(kStudioLayer);
    engine::SceneObject& eye = studio.AddChild("Camera", Vec3{0, 1.0f, -4.2f});
    // LookAt takes a world point while the eye's position is local to the studio, hence the added
    // depth: the eye is at -3999 and looks at -3999.05.
    eye.LookAt(Vec3{0, kStudioDepth + 0.95f, 0});
    auto& camera = eye.Add<engine::Camera>();
    camera.CullingMask = engine::LayerMask::Of(kStudioLayer);
    camera.Clear = engine::CameraClear::Color;
    // Cleared to zero alpha, so the picture holds the figure and no backdrop.
    camera.BackgroundColor = Vec4{0, 0, 0, 0};
    camera.DrawShadows = false;
    camera.FieldOfView = 30;
    // The camera draws into this texture and not onto the screen.
    camera.TargetTexture = engine::RenderTexture::Create("suit preview", kPreviewSize, kPreviewSize);
    engine::SceneObject& lamp = studio.AddChild("Light");
    lamp.SetRotation(engine::Euler(40, 20, 0));
    auto& light = lamp.Add<engine::Light>(engine::LightType::Directional);
    light.CastsShadows = false;
    return camera.TargetTexture;
}

// A slider used as a gauge: it runs from 0 to kSliderTop, and the player can neither drag it nor
// see a handle.
engine::ui::Slider& Bar(const Ui& box, const char* name, const char* caption, float y, uint32_t tint) {
    box.Label(std::string(name) + "Caption", caption, 34)
        .Place(Anchor::Right, {-520, y}, {200, 50})
        .Align(TextAnchor::MiddleLeft)
        .TextColor(Rgb(Kit::Theme::Muted));
    Ui bar = box.Slider(name, 0, kSliderTop, 0).Place(Anchor::Right, {-60, y}, {440, 26});
    bar.Find("Handle Slide Area").Object().SetActive(false);
    bar.Find("Fill Area/Fill").Color(Rgb(tint));
    auto& slider = bar.Get<engine::ui::Slider>();
    slider.SetInteractable(false);
    return slider;
}

/// One colour's button: a background that shows the selection, the swatch, and the lock until it is owned.
void Swatch(const Ui& row, Charcter_Selection& screen, int index) {
    const Colour& c = kColours[size_t(index)];
    // Starts with the unselected background.
    Ui button = row.Picture("Colour" + std::to_string(index), screen.Delector_img);
    button.Cell({150, 150});
    button.Object().Add<engine::ui::Button>().OnClick.AddAuthored(screen,
                                                                  [&screen, index] { screen.BodyTextureclick(index); });
    // Clicks pass through the discs and the lock to the button underneath.
    button.Picture("Main", Kit::Theme::DiscSprite(), Rgb(c.main))
        .Place(Anchor::Center, {0, 8}, {104, 104})
        .ClickThrough();
    button.Picture("Trim", Kit::Theme::DiscSprite(), Rgb(c.trim))
        .Place(Anchor::Center, {34, -34}, {44, 44})
        .ClickThrough();
    Ui lock = button.Icon("Lock", Kit::Theme::Icons::Lock, 56).Place(Anchor::Center, {0, 8}, {64, 64}).ClickThrough();
    // The four lists grow together, one entry a call, so Swatch has to be called in rising order
    // of index for position and colour to agree.
    screen.C_btn_Bg.push_back(button.Get<engine::ui::Image>());
    screen.C_Lock.push_back(lock.Object());
    screen.BodyColorPrice.push_back(c.price);
    screen.BodyColorPrefs.push_back("C" + std::to_string(index));
}

}  // namespace

void BuildSuitColours(engine::SceneObject& canvas, engine::SceneObject& mainPanel, engine::ui::Button& open) {
    // Panels are opened through this manager; on a canvas without one no screen is built and the
    // open button gets no handler.
    auto* screens = canvas.Get<Game::MenuPanelManager>();
    if (!screens) return;
    Ui panel = Ui(canvas).Panel("SkinPanel", Rgb(0x000000, 0.6f)).Fill();
    engine::Animator& animator = panel.Object().Add<engine::Animator>();
    Ui box = panel.Panel("Box", kPanelNavy).Place(Anchor::Center, {0, 0}, {1600, 920}).Round(24);
    auto& screen = panel.Object().Add<Charcter_Selection>();
    screen.MainPanel = mainPanel;
    screen.SkinPanel = panel.Object();
    // The screen receives the shared materials themselves, so a colour it puts on appears on the
    // preview picture too.
    screen.DazavoBody = SuitMaterials();
    screen.BodyTexture = Textures().main;
    screen.BodyNormalMap = Textures().normal;
    screen.Selector_img = Kit::Theme::CardSprite();
    screen.Delector_img = Kit::Theme::PlateSprite();

    box.Label("Title", "Suit colours", 72)
        .Place(Anchor::Top, {0, -24}, {900, 100})
        .Align(TextAnchor::MiddleCenter)
        .Bold();
    Ui money = box.Child("Money").Place(Anchor::TopRight, {-40, -40}, {320, 80});
    money.Picture("Coin", Kit::Theme::CoinSprite()).Place(Anchor::Left, {0, 0}, {60, 60});
    Ui total = money.Label("Value", "0", 48).Place(Anchor::Right, {0, 0}, {240, 70}).Bold();
    total.Align(TextAnchor::MiddleRight);
    screen.TotalMoney = total.Get<engine::ui::Text>();

    Ui preview = box.Child("Character").Place(Anchor::Left, {60, 60}, {560, 600});
    // The studio is created in the canvas's own scene, and the picture here shows its camera's
    // texture.
    preview.Object().Add<engine::ui::RawImage>().Texture = BuildStudio(canvas.OwnerScene());
    screen.Character = preview.Object();

    Ui row = box.Row("Colours", 20).Place(Anchor::Right, {-60, 210}, {1000, 160});
    // Rising order, as the screen's lists require.
    for (int i = 0; i < Charcter_Selection::ColourCount; ++i) Swatch(row, screen, i);
    screen.Power = Bar(box, "Power", "Power", 60, Kit::Theme::Amber);
    screen.Health = Bar(box, "Health", "Health", 0, Kit::Theme::Coral);
    screen.Damage = Bar(box, "Damage", "Damage", -60, Kit::Theme::Aqua);

    Ui price = box.Label("Price", "", 52).Place(Anchor::Right, {-360, -170}, {640, 80}).Bold();
    price.Align(TextAnchor::MiddleCenter).TextColor(Rgb(Kit::Theme::Amber));
    screen.Body_C_Price = price.Get<engine::ui::Text>();
    Ui buy = box.Button("BuyColour", "Buy").Place(Anchor::BottomRight, {-560, 60}, {360, 110}).Color(Rgb(0x2e8ef0));
    buy.Get<engine::ui::Button>().OnClick.AddAuthored(screen, &Charcter_Selection::BuyBodyTexture);
    // The reward unlocks a colour only once the ad has been watched to the end.
    Ui reward = box.Button("ColourForAd", "Watch an ad").Place(Anchor::BottomRight, {-160, 60}, {360, 110});
    reward.Color(Rgb(0x7a4fd0));
    // A checked reference: the ad's result may arrive after the screen is gone, and TryGet then
    // gives null.
    engine::Ref<Charcter_Selection> self = &screen;
    reward.Get<engine::ui::Button>().OnClick.AddAuthored(screen, [self] {
        Game::AdsManager::ShowRewardAd([self](Game::AdsResult result) {
            if (auto* s = self.TryGet(); s && result == Game::AdsResult::Finished) s->BuyBodyTextureThroughads();
        });
    });
    Ui select = box.Button("SelectColour", "Wear").Place(Anchor::BottomRight, {-360, 60}, {360, 110});
    select.Color(Rgb(0x3aa76d));
    Ui back = box.Button("SkinBack", "Back").Place(Anchor::BottomLeft, {60, 60}, {300, 110}).Key(engine::Key::Escape);
    // Fetched once, for the close handler to open the main panel with.
    engine::Animator* main = mainPanel.Get<engine::Animator>();
    // Used by both Back and Wear. The screen finishes its own Back step before the manager
    // switches to the main panel.
    auto close = [self, screens, main] {
        if (auto* s = self.TryGet()) s->Back();
        screens->OpenPanel(main);
    };
    back.Get<engine::ui::Button>().OnClick.AddAuthored(screen, close);
    select.Get<engine::ui::Button>().OnClick.AddAuthored(screen, close);
    screen.BuyButton = buy.Object();
    screen.prizebutton = reward.Object();
    screen.SelectButton = select.Object();
    // Buy and the ad button start hidden; the screen holds references to them and to Wear.
    buy.Object().SetActive(false);
    reward.Object().SetActive(false);

    // Lies over the place of the figure's picture, which is why closing the notice switches the
    // picture back on.
    Ui poor = box.Panel("EnoughCashPanel", Rgb(0x0a1322, 0.97f)).Place(Anchor::Left, {60, -20}, {560, 640}).Round(18);
    poor.Label("Text", "Not enough money", 48)
        .Place(Anchor::Center, {0, 80}, {500, 140})
        .Align(TextAnchor::MiddleCenter);
    Ui ok = poor.Button("EnoughCashClose", "OK").Place(Anchor::Center, {0, -100}, {260, 100});
    ok.Get<engine::ui::Button>().OnClick.AddAuthored(screen, [self] {
        if (auto* s = self.TryGet()) {
            s->EnoughCashPanel->SetActive(false);
            s->Character->SetActive(true);
        }
    });
    screen.EnoughCashPanel = poor.Object();
    poor.Object().SetActive(false);
    // The panel starts closed; the open button's handler brings it up through the manager.
    panel.Object().SetActive(false);

    // The picture is switched on before the panel opens, in case the money notice had taken its
    // place on the last visit.
    open.OnClick.AddAuthored(screen, [self, screens, &animator] {
        if (auto* s = self.TryGet()) s->Character->SetActive(true);
        screens->OpenPanel(&animator);
    });
}

}  // namespace Content::Catalogue
