/*
 * Builds the pit's menus in code: a panel to choose a mode, one for the result, one for the prize
 * wheel, and a small status box among the fight controls. Each builder lays out widgets, stores
 * them in the fields of the game component that drives them, and hooks up the buttons. Menus
 * carries the pointers the builders share. The choose panel has to come first: the result panel
 * calls its chooser, and the wheel panel uses its animator and the show buttons it gave the wheel
 * controllers. When a tutorial is linked, it also receives buttons and hidden pointing hands.
 */
#include "content/arena/arena_screens.h"

#include <string>

#include "content/arena/arena_rules.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "content/kit/ui/theme.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_utils.h"
#include "game/core/point_sound_manager.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/small_widgets.h"
#include "game/hud/ui_game.h"
#include "game/missions/arena/arena_links.h"
#include "game/missions/arena/arena_tutorial.h"
#include "game/missions/arena/game_mode_screens.h"
#include "game/missions/arena/roulette_panel.h"

namespace Content::Arena {

namespace {
using engine::Vec2;
using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Theme = Kit::Theme;
namespace UI = Brekko::GameModes::UI;

constexpr int kTableRows = 7;      ///< six competitors and the player
constexpr int kWheelCells = 6;     ///< the strip: one cell wider than the window
constexpr int kLuckPrizes = 3;     ///< luck-up offers a wheel may make
constexpr float kCellWidth = 230;  ///< canvas units
constexpr float kCellHeight = 230;
constexpr Vec2 kModeButtonSize{440, 150};
constexpr uint32_t kAmber = 0xffa81e;  ///< the hero's accent marks what to press
constexpr uint32_t kTeal = 0x168c8c;

// The panel manager opens a panel by its Animator, so a panel needs one even though no clip is set
// here. An existing one is reused rather than doubled.
engine::Animator& Animated(const Ui& panel) {
    if (auto* a = panel.Object().Get<engine::Animator>()) return *a;
    return panel.Object().Add<engine::Animator>();
}

engine::ui::Button& ButtonOf(const Ui& ui) { return ui.Get<engine::ui::Button>(); }

/// A pointing hand beside a control, shown by the tutorial only.
engine::SceneObject& Finger(const Ui& parent, const char* name, Vec2 at, float angle = 0) {
    Ui finger = parent.Icon(name, Theme::Icons::Pointer, 96).Place(Anchor::Center, at, {110, 110});
    // The hand lies close to the control it points at, so it must let clicks through. It starts
    // hidden and is returned for the tutorial or the wheel to show.
    finger.Color(Theme::Color(kAmber)).ClickThrough();
    finger.Object().SetLocalEulerAngles({0, 0, angle});
    finger.Object().SetActive(false);
    return finger.Object();
}

// The builder runs for every row made from the template, so each ResultElement is tied to its own
// two labels. It captures nothing and can outlive this function.
engine::Template TableRow() {
    return engine::Template("ResultRow", [](engine::SceneObject& o) {
        Ui row(o);
        row.Rect().SetSizeDelta({620, 58});
        row.Cell({620, 58});
        o.Add<engine::ui::Image>().Color = Theme::Color(0x1c2b45, 0.9f);
        Ui name = row.Label("Name", "", 36).Place(Anchor::Left, {24, 0}, {420, 54}).Align(TextAnchor::MiddleLeft);
        Ui result = row.Label("Result", "", 36).Place(Anchor::Right, {-24, 0}, {160, 54}).Bold();
        result.Align(TextAnchor::MiddleRight).TextColor(Theme::Color(Theme::Amber));
        auto& element = o.Add<UI::ResultElement>();
        element.m_NameText = name.Get<engine::ui::Text>();
        element.m_ResultText = result.Get<engine::ui::Text>();
    });
}

void Table(const Ui& parent, Vec2 at, UI::ResultTableRows& rows) {
    // The height allows 64 units a row, 58 for the row itself and 6 for the column's gap: 448 for
    // seven.
    Ui list = parent.Column("Table", 6).Place(Anchor::Center, at, {620, kTableRows * 64.0f});
    rows.GroupContainer = list.Object();
    // The template is kept beside the ready rows, in the same rows object that the calling panel
    // owns.
    rows.PrototypeElement = TableRow();
    for (int i = 0; i < kTableRows; ++i) {
        auto& row = engine::Instantiate(rows.PrototypeElement, &list.Object());
        rows.ResultElements.emplace_back(row.Get<UI::ResultElement>());
    }
}

// Returned so that the caller can restyle or store the label; the result panel does both.
Ui Title(const Ui& parent, const char* text, float y = -60) {
    return parent.Label("Title", text, 76)
        .Place(Anchor::Top, {0, y}, {1400, 110})
        .Align(TextAnchor::MiddleCenter)
        .Bold();
}

/// A spin: a ratchet that slows down, then a chime.
std::shared_ptr<engine::AudioClip> SpinClip() {
    // Synthesised once and shared by later callers.
    static auto clip = [] {
        namespace S = Kit::Sounds;
        constexpr int kRate = Kit::kSampleRate;
        Kit::Signal out(static_cast<size_t>(kRate * 3.4f), 0.0f);
        const Kit::Signal click = S::Click();
        // Each gap is 6% longer than the one before: clicks fall at 0, 0.05, 0.103 s and so on.
        // That gives 26 clicks, the last near 2.74 s, when the gap has grown to about 0.21 s.
        float t = 0, gap = 0.05f;
        while (t < 2.9f) {
            Kit::MixInto(out, click, static_cast<size_t>(t * kRate), 0.6f);
            t += gap;
            gap *= 1.06f;
        }
        // The chime starts at 3.0 s, after the last click, with 0.4 s of the 3.4 s buffer left for
        // it.
        Kit::MixInto(out, S::Coin(), static_cast<size_t>(3.0f * kRate));
        // The level is matched over the finished mix, and before the signal is moved into the
        // clip.
        Kit::MatchLevel(out, S::Level::Interface);
        return Kit::ToClip("WheelSpin", std::move(out));
    }();
    return clip;
}

// Lives only while the screens are built and owns nothing. Click handlers run later, so they copy
// the pointers they need out of it and must not capture the struct itself.
struct Menus {
    explicit Menus(engine::SceneObject& canvasGame) : root(canvasGame) {}
    Ui root;
    Game::MenuPanelManager* panels = nullptr;
    UI::GameModeUI* ui = nullptr;
    Game::MenuPanelManager* hud = nullptr;
    engine::Animator* gamePanel = nullptr;
};

// Returns the chooser, which the result panel's buttons call, and hands the panel back through
// choose. The rules have to be authored by now, because the modes' names and icons are read here.
ChooseGameModePanel& ChoosePanel(Menus& m, const ArenaScreenLinks& links, Ui& choose) {
    ArenaRules& rules = *links.rules;
    choose = m.root.Panel("ChoosePanel", Rgb(0x050a14, 0.55f)).Fill();
    auto& animator = Animated(choose);
    m.ui->m_ChoosePanelAnimator = animator;
    Ui plate = Theme::Plate(choose, "Plate").Place(Anchor::Center, {0, 0}, {1780, 980});
    Title(plate, "The Pit");
    auto& chooser = choose.Object().Add<ChooseGameModePanel>();

    Ui modes = plate.Column("Modes", 24).Place(Anchor::Left, {60, 80}, {kModeButtonSize.x, 330});
    for (UI::VisualGameMode* visual : {&rules.WaveVisual, &rules.SurvivalVisual}) {
        Ui b = Theme::MenuButton(modes, visual->m_ModeName + "Button", "", Theme::Blue).Cell(kModeButtonSize);
        // The backing picture and the glyph share a centre: 24 + 96 / 2 and 44 + 56 / 2 are both
        // 72 units from the button's left edge.
        Ui icon = b.Picture("Icon", visual->m_Icon, Theme::Color(kTeal)).Place(Anchor::Left, {24, 0}, {96, 96});
        icon.ClickThrough();
        b.Icon("Glyph", visual == &rules.WaveVisual ? Theme::Icons::Flag : Theme::Icons::Heart, 56)
            .Place(Anchor::Left, {44, 0}, {56, 56})
            .ClickThrough();
        Ui name = b.Label("Name", "", 50).Place(Anchor::Left, {140, 0}, {220, 80}).Bold().Align(TextAnchor::MiddleLeft);
        // The name, like the icon and the badge, lies over the button and would otherwise take the
        // press meant for it.
        name.ClickThrough();
        Ui badge = b.Picture("Badge", nullptr).Place(Anchor::Right, {-20, 0}, {64, 64}).ClickThrough();
        auto& button = b.Object().Add<UI::GameModeButton>();
        button.m_Button = &ButtonOf(b);
        button.m_ModeIcon = icon.Get<engine::ui::Image>();
        button.m_NameText = name.Get<engine::ui::Text>();
        button.m_ProgressIcon = badge.Get<engine::ui::Image>();
        button.m_ScalableElement = &b.Object().Add<Game::ScalableElement>();
        // Called after the widget fields are set, so that whatever it shows has somewhere to go;
        // the name label was left empty above.
        button.SetVisualMode(visual);
        chooser.m_GameModeButtons.emplace_back(button);
    }

    Ui about = plate.Panel("About", Rgb(0x1c2b45, 0.9f)).Place(Anchor::Left, {60, -222}, {kModeButtonSize.x, 220});
    Ui description = about.Label("Description", "", 28).Fill(18).Align(TextAnchor::UpperLeft);
    chooser.m_Description = description.Get<engine::ui::Text>();

    plate.Label("TableTitle", "Best of the pit", 44).Place(Anchor::Right, {-180, 262}, {620, 70}).Bold();
    // The shower sits on a child object of its own, but the rows it fills are laid out directly
    // under the plate.
    auto& shower = plate.Object().AddChild("TableShower").Add<UI::ResultTableShower>();
    Table(plate, {420, -10}, shower.Rows);
    chooser.m_ResultTableShower = shower;

    // The wheels: a button each, shown while it holds spins; it hands its controller to the panel, then opens it.
    Ui wheels = plate.Column("Wheels", 18).Place(Anchor::Center, {-110, 60}, {400, 260});
    // The casts give both controllers one common type, which the braced list needs in order to be
    // looped over.
    for (Roulette::RouletteController* controller : {static_cast<Roulette::RouletteController*>(links.waveWheel),
                                                     static_cast<Roulette::RouletteController*>(links.survivalWheel)}) {
        const bool wave = controller == links.waveWheel;
        Ui b = Theme::MenuButton(wheels, wave ? "WaveWheel" : "SurvivalWheel", wave ? "Wave wheel" : "Survival wheel",
                                 kAmber)
                   .Cell({400, 110});
        b.Find("Label").Place(Anchor::Left, {24, 0}, {280, 90}).Align(TextAnchor::MiddleLeft);
        Ui chips = b.Label("Chips", "0", 44).Place(Anchor::Right, {-24, 0}, {80, 90}).Bold().ClickThrough();
        // WheelPanel reads this button back from the controller to attach the click, so it must be
        // set before that panel is built.
        controller->m_ShowButton = b.Object();
        controller->m_ChipsIndicator = chips.Get<engine::ui::Text>();
        b.Object().SetActive(false);
    }

    Ui start =
        Theme::MenuButton(plate, "ArenaFight", "Fight", Theme::Attack).Place(Anchor::Bottom, {-110, 50}, {420, 120});
    start.Key(engine::Key::Return);
    ButtonOf(start).OnClick.AddAuthored(chooser, &ChooseGameModePanel::StartGame);
    Ui tutorial =
        Theme::MenuButton(plate, "ArenaTutorial", "Tutorial", kTeal).Place(Anchor::Center, {-110, -160}, {400, 110});
    tutorial.Object().SetActive(false);
    Ui back = Theme::MenuButton(plate, "ArenaLeave", "Leave", 0x1f2a3c).Place(Anchor::BottomLeft, {60, 36}, {300, 100});
    back.Key(engine::Key::Escape);
    // The handler holds this pointer and not links, so links may be gone when the button is
    // pressed, but the exit object may not.
    Game::Arena::ArenaExit* exit = links.exit;
    ButtonOf(back).OnClick.AddAuthored(*exit, [exit] { exit->LeaveRoom(); });
    // The tutorial is no mode button of its own: its button sets the tutorial mode through the scene's getter.
    auto& setter = tutorial.Object().Add<Brekko::GameModes::Inheritors::SingleGameModeSetter>();
    setter.m_ModeGetter = &rules.ModeGetter;
    setter.m_SettableGameMode = &rules.TutorialMode;
    // StartGame takes no mode, so the setter has to put the tutorial mode in place first. Both
    // captures are references to components on the scene's objects, not to locals of this
    // function.
    ButtonOf(tutorial).OnClick.AddAuthored(chooser, [&chooser, &setter] {
        setter.SetGameMod();
        chooser.StartGame();
    });
    // The tutorial is optional; without it the hands are not created and the tutorial button stays
    // as hidden as it was made.
    if (auto* t = links.tutorial) {
        t->m_EnterStartButton = &ButtonOf(start);
        t->m_EnterBackButton = &ButtonOf(back);
        t->m_EnterTutorialButton = &ButtonOf(tutorial);
        // The button is 400 wide and centred at -110, so its right edge is at 90 and the hand's
        // centre 50 units beyond it.
        t->m_FingerToTutorial = &Finger(plate, "FingerToTutorial", {-110 + 250, -160}, 90);
        // Hands are placed from the plate's centre, buttons from its corner. On the 1780 by 980
        // plate the Leave button ends at -890 + 60 + 300 = -530, and its middle is at -490 + 36 +
        // 50 = -404; the hand sits 60 units to its right.
        t->m_FingerToBackInGame = &Finger(plate, "FingerToBackInGame", {-470, -404}, 90);
        t->m_FingerToRoulette = &Finger(plate, "FingerToRoulette", {-110 + 260, 0}, 90);
    }
    return chooser;
}

// Needs the chooser that ChoosePanel returned, since both buttons act on it. The panel has a
// result table of its own, separate from the one on the choose panel.
void ResultPanel(Menus& m, const ArenaScreenLinks& links, ChooseGameModePanel& chooser) {
    Ui result = m.root.Panel("ResultPanel", Rgb(0x050a14, 0.55f)).Fill();
    m.ui->m_ResultPanelAnimator = Animated(result);
    Ui plate = Theme::Plate(result, "Plate").Place(Anchor::Center, {0, 0}, {1500, 960});
    auto& panel = result.Object().Add<UI::GameModeResultPanel>();
    Ui title = Title(plate, "Your result is");
    title.TextColor(Theme::Color(Theme::Amber));
    // A number, or the tutorial's two words of victory: both fit in two lines.
    Ui number = plate.Label("Result", "0", 84).Place(Anchor::Left, {80, 70}, {560, 220}).Bold();
    number.Align(TextAnchor::MiddleCenter);
    panel.m_TitleText = title.Get<engine::ui::Text>();
    panel.m_NumericalResultText = number.Get<engine::ui::Text>();
    Table(plate, {330, -20}, panel.Rows);

    Ui restart =
        Theme::MenuButton(plate, "ArenaAgain", "Again", Theme::Attack).Place(Anchor::Left, {140, -200}, {420, 120});
    restart.Key(engine::Key::Return);
    Ui back =
        Theme::MenuButton(plate, "ArenaResultBack", "Back", 0x1f2a3c).Place(Anchor::Left, {140, -350}, {420, 110});
    back.Key(engine::Key::Escape);
    // Copied out of m, which is gone by the time a button is pressed.
    Game::MenuPanelManager* hud = m.hud;
    engine::Animator* gamePanel = m.gamePanel;
    // Again goes straight back into a fight, so it also resumes the game and brings the HUD's game
    // panel back. If either pointer is null, the panel switch alone is left out. Back, below, does
    // not resume: it ends the game and returns to the choose panel.
    ButtonOf(restart).OnClick.AddAuthored(chooser, [&chooser, hud, gamePanel] {
        chooser.RestartGame();
        Game::GameplayUtils::ResumeGame();
        if (hud && gamePanel) hud->OpenPanel(gamePanel);
    });
    UI::GameModeUI* ui = m.ui;
    ButtonOf(back).OnClick.AddAuthored(chooser, [&chooser, ui] {
        chooser.EndGame();
        ui->ShowChoosePanel();
    });
    if (auto* t = links.tutorial) {
        t->m_ResultRestartButton = &ButtonOf(restart);
        t->m_ResultBackButton = &ButtonOf(back);
        // Measured from the plate's centre: the left edge at -750, the button's offset of 140, its
        // width of 420 and 60 more give -130. The hand for Back uses the same x.
        t->m_FingerToRestart = &Finger(plate, "FingerToRestart", {-750 + 140 + 480, -200}, 90);
        t->m_FingerToBackInMenu = &Finger(plate, "FingerToBackInMenu", {-750 + 140 + 480, -350}, 90);
    }
}

/// One cell of the wheel's strip: a card with the prize's icon on it.
engine::Template CellTemplate() {
    // The cell's size is set both on the rectangle and for the layout. It must stay kCellWidth by
    // kCellHeight, because the window, the strip and the spin lengths are all counted in those
    // units.
    return engine::Template("Cell", [](engine::SceneObject& o) {
        Ui cell(o);
        cell.Rect().SetSizeDelta({kCellWidth, kCellHeight});
        cell.Cell({kCellWidth, kCellHeight});
        auto& card = o.Add<engine::ui::Image>();
        card.Sprite = Theme::CardSprite();
        card.Color = Theme::Color(0x1c2b45);
        // Slicing keeps the card's corners undistorted at this size. The card starts with the same
        // sprite that marks an unselected cell.
        card.Type = engine::ui::ImageType::Sliced;
        Ui icon = cell.Picture("Icon", nullptr).Place(Anchor::Center, {0, 10}, {140, 140}).ClickThrough();
        auto& c = o.Add<Roulette::RouletteCell>();
        c.m_IconImage = icon.Get<engine::ui::Image>();
        c.m_Background = card;
        c.m_SelectBackgroundSprite = Theme::PlateSprite();
        c.m_UnselectBackgroundSprite = Theme::CardSprite();
    });
}

/// One luck-up offer: the prize's icon, its share now and what a watched ad adds.
engine::Template LuckUpTemplate() {
    // The button fills a holder of fixed size, which is what the row lays out. Icon and labels
    // start empty and are reached through the LuckUpButton's fields.
    return engine::Template("LuckUp", [](engine::SceneObject& o) {
        Ui holder(o);
        holder.Rect().SetSizeDelta({300, 240});
        holder.Cell({300, 240});
        Ui b = Theme::MenuButton(holder, "Button", "", Theme::Blue).Fill();
        Ui icon = b.Picture("Icon", nullptr).Place(Anchor::Top, {0, -20}, {110, 110}).ClickThrough();
        Ui current = b.Label("Current", "", 34).Place(Anchor::Bottom, {-60, 30}, {130, 60}).ClickThrough();
        Ui extra = b.Label("Luck", "", 38).Place(Anchor::Bottom, {60, 30}, {130, 60}).Bold().ClickThrough();
        extra.TextColor(Theme::Color(Theme::Lime));
        auto& up = o.Add<Roulette::LuckUpButton>();
        up.m_IconImage = icon.Get<engine::ui::Image>();
        up.m_CurrentDiscribution = current.Get<engine::ui::Text>();
        up.m_LuckDiscribution = extra.Get<engine::ui::Text>();
        up.m_Button = &ButtonOf(b);
    });
}

// Fills the wheel's plate and stays hidden until something activates it. Its button merely hides
// it again and grants nothing itself.
Roulette::GetPrizePanel& WonPanel(const Ui& parent) {
    Ui won = parent.Panel("WonPrize", Rgb(0x000000, 0.55f)).Fill();
    Ui plate = Theme::Plate(won, "Plate").Place(Anchor::Center, {0, 0}, {760, 560});
    plate.Label("Title", "You won", 60).Place(Anchor::Top, {0, -40}, {700, 90}).Bold().Align(TextAnchor::MiddleCenter);
    Ui icon = plate.Picture("Icon", nullptr).Place(Anchor::Center, {0, 30}, {180, 180});
    Ui name = plate.Label("Name", "", 48).Place(Anchor::Center, {0, -110}, {700, 80}).Bold();
    name.Align(TextAnchor::MiddleCenter).TextColor(Theme::Color(Theme::Amber));
    Ui ok = Theme::MenuButton(plate, "PrizeOk", "Take it", Theme::Blue).Place(Anchor::Bottom, {0, 36}, {320, 100});
    ok.Key(engine::Key::Return);
    auto& panel = won.Object().Add<Roulette::GetPrizePanel>();
    panel.m_Icon = icon.Get<engine::ui::Image>();
    panel.m_PrizeName = name.Get<engine::ui::Text>();
    engine::SceneObject* wonObject = &won.Object();
    ButtonOf(ok).OnClick.AddAuthored(panel, [wonObject] { wonObject->SetActive(false); });
    won.Object().SetActive(false);
    return panel;
}

// Fills in the wheel's luck fields as well as building the panel, so WheelPanel must call this
// before it reads m_LuckPanel.
void LuckPanel(const Ui& parent, RoulettePanel& wheel) {
    Ui luck = parent.Panel("LuckPanel", Rgb(0x000000, 0.55f)).Fill();
    Ui plate = Theme::Plate(luck, "Plate").Place(Anchor::Center, {0, 0}, {1100, 560});
    plate.Label("Title", "Watch a short ad to raise a prize's chance for your next spin", 38)
        .Place(Anchor::Top, {0, -40}, {1000, 110})
        .Align(TextAnchor::MiddleCenter);
    Ui row = plate.Row("Buttons", 30).Place(Anchor::Center, {0, -20}, {1000, 260});
    Ui close = Theme::MenuButton(plate, "LuckClose", "Not now", 0x1f2a3c).Place(Anchor::Bottom, {0, 30}, {300, 90});
    engine::SceneObject* luckObject = &luck.Object();
    ButtonOf(close).OnClick.AddAuthored(wheel, [luckObject] { luckObject->SetActive(false); });
    wheel.m_LuckPanel = luck.Object();
    wheel.LuckUpContainer = row.Object();
    wheel.LuckUpPrefab = LuckUpTemplate();
    wheel.LuckUpPoolCount = kLuckPrizes;
    // Container, template and count have to be set before this call, which takes no arguments and
    // works from those fields. The panel is hidden only afterwards.
    wheel.GenerateLuckUp();
    luck.Object().SetActive(false);
}

// One panel serves both wheels; the show buttons decide which controller it works for. The
// animator passed in is the choose panel's, where Back leads.
void WheelPanel(Menus& m, const ArenaScreenLinks& links, engine::Animator& chooseAnimator) {
    Ui panel = m.root.Panel("RoulettePanel", Rgb(0x050a14, 0.55f)).Fill();
    engine::Animator& animator = Animated(panel);
    Ui plate = Theme::Plate(panel, "Plate").Place(Anchor::Center, {0, 0}, {1700, 940});
    Title(plate, "Prize wheel");
    auto& wheel = panel.Object().Add<RoulettePanel>();
    Ui spins = plate.Label("Spins", "", 44).Place(Anchor::Top, {0, -160}, {900, 70}).Align(TextAnchor::MiddleCenter);
    wheel.m_Description = spins.Get<engine::ui::Text>();

    // Five cells of 230 show at once, 1150 units. The strip holds six, 1380 in all, so it can
    // slide left by one whole cell before its right end uncovers the window.
    const float windowWidth = kCellWidth * (kWheelCells - 1);
    Ui window = plate.Panel("Window", Rgb(0x0b1424)).Place(Anchor::Center, {0, 40}, {windowWidth, kCellHeight + 20});
    // Moving the pivot to the left edge changes what the position refers to, so the position is
    // set again: -575 keeps the window centred on the plate.
    window.Rect().SetPivot({0, 0.5f});
    window.Rect().SetAnchoredPosition({-windowWidth / 2, 40});
    window.Object().Add<engine::ui::Mask>();
    Ui strip = window.Row("Strip", 0);
    // Anchored and pivoted on the window's left edge, the strip's x is simply its shift from
    // there, and 0 means flush.
    strip.Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
    strip.Rect().SetPivot({0, 0.5f});
    strip.Rect().SetAnchoredPosition({0, 0});
    strip.Rect().SetSizeDelta({kCellWidth * kWheelCells, kCellHeight});
    auto& layout = *strip.Object().Get<engine::ui::HorizontalLayoutGroup>();
    layout.ChildAlignment = TextAnchor::MiddleLeft;
    // The two marks stand above and below the window's middle, where SelectPositionPercent of 0.5
    // makes the choice. Move one without the other and the marks point at the wrong cell.
    Ui selector =
        plate.Panel("Selector", Theme::Color(kAmber)).Place(Anchor::Center, {0, 40 + kCellHeight / 2 + 26}, {16, 60});
    selector.ClickThrough();
    plate.Panel("SelectorLow", Theme::Color(kAmber))
        .Place(Anchor::Center, {0, 40 - kCellHeight / 2 - 26}, {16, 60})
        .ClickThrough();
    wheel.m_Mask = window.Rect();
    wheel.m_MovableContainer = layout;
    wheel.CellPrefab = CellTemplate();
    wheel.CellPoolCount = kWheelCells;
    // Needs the container, template and count assigned just above.
    wheel.GenerateCells();
    wheel.SelectPositionPercent = 0.5f;
    // Maps the lever's 0 to 1 to the distance spun: no pull gives 6 cells (1380 units), half gives
    // 16 (3680), a full pull 26 (5980).
    wheel.m_TotalLenghtPerSlider = engine::Curve::Linear(0, kCellWidth * 6, 1, kCellWidth * 26);
    // Maps a length to a speed, from 160 at zero to 2600 at 8 cells (1840 units); halfway, at 920,
    // it is 1380. Starting above zero keeps the strip from being given no speed at all.
    wheel.m_SpeedPerLenght = engine::Curve::Linear(0, 160, kCellWidth * 8, 2600);

    // The range of 0 to 1 has to match the input range of the distance curve above.
    Ui pull = plate.Slider("WheelPull", 0, 1, 0).Place(Anchor::Bottom, {0, 190}, {900, 44});
    pull.Object().Add<Roulette::RoulettePullHandle>().Panel = wheel;
    wheel.m_Slider = pull.Get<engine::ui::Slider>();
    plate.Label("PullHint", "Pull the lever to the right and let go", 30)
        .Place(Anchor::Bottom, {0, 120}, {900, 50})
        .Align(TextAnchor::MiddleCenter)
        .TextColor(Theme::Color(Theme::Muted));
    // The hand marks where the pull begins: x is the left end of the 900 wide slider, and y lies
    // 70 units under its bottom edge, -470 + 190 - 70 = -350.
    auto& hint = Finger(plate, "SupportFinger", {-450, -470 + 190 - 70}, 0);
    wheel.SupportFinger = hint;

    Ui luckButton =
        Theme::MenuButton(plate, "LuckButton", "Luck up", Theme::Gem).Place(Anchor::BottomRight, {-60, 40}, {300, 100});
    Ui back = Theme::MenuButton(plate, "WheelBack", "Back", 0x1f2a3c).Place(Anchor::BottomLeft, {60, 40}, {300, 100});
    back.Key(engine::Key::Escape);
    wheel.m_LuckButton = luckButton.Object();
    wheel.m_BackButton = back.Object();
    Ui indicator = plate.Picture("LuckIndicator", nullptr).Place(Anchor::TopRight, {-60, -60}, {110, 110});
    wheel.LuckIndicator = indicator.Get<engine::ui::Image>();
    LuckPanel(plate, wheel);
    // Available only because LuckPanel has just set the field. The handler keeps the plain
    // pointer.
    engine::SceneObject* luckPanel = wheel.m_LuckPanel.TryGet();
    ButtonOf(luckButton).OnClick.AddAuthored(wheel, [luckPanel] { luckPanel->SetActive(true); });
    wheel.m_GetPrizePanel = WonPanel(plate);
    auto& sound = panel.Object().Add<engine::AudioSource>();
    sound.SetClip(SpinClip());
    // It follows the sound setting, and, the wheel being spun in a paused game, plays on through the pause.
    panel.Object().Add<Game::BaseSoundController>();
    wheel.m_MusicSource = sound;

    Game::MenuPanelManager* panels = m.panels;
    ButtonOf(back).OnClick.AddAuthored(wheel, [panels, &chooseAnimator] { panels->OpenPanel(&chooseAnimator); });
    for (Roulette::RouletteController* controller : {static_cast<Roulette::RouletteController*>(links.waveWheel),
                                                     static_cast<Roulette::RouletteController*>(links.survivalWheel)}) {
        // Both controllers share this panel, and each one's show button was made by ChoosePanel;
        // the dereference on the next line relies on that.
        controller->m_RoulettePanel = wheel;
        auto* show = controller->m_ShowButton->Get<engine::ui::Button>();
        // The controller goes to the panel before the panel opens, so that it shows that wheel's spins.
        show->OnClick.AddAuthored(*controller, [controller, panels, &animator] {
            controller->SetCurrent();
            panels->OpenPanel(&animator);
        });
    }
    if (auto* t = links.tutorial) {
        t->m_RouletteBackButton = &ButtonOf(back);
        t->m_FingerToBackRoulette = &Finger(plate, "FingerToBackRoulette", {-850 + 60 + 380, -470 + 90}, 90);
        t->roulettePanel = wheel;
    }
}

// Placed under the fight controls rather than the arena menus, so it shows and hides together with
// the controls.
void ModeInfo(const ArenaScreenLinks& links) {
    Ui controls(*links.controls);
    // At the top's middle, clear of the wanted stars' plate beside the small map, which the wave count and the clock
    // were once written across, and above the hints' box.
    Ui box = controls.Child("ArenaInfo").Place(Anchor::Top, {0, -228}, {520, 110}).ClickThrough();
    Ui text = box.Label("Info", "", 52).Place(Anchor::Top, {0, 0}, {520, 56}).Bold().Align(TextAnchor::MiddleCenter);
    text.ClickThrough();
    Ui label = box.Label("PoisonText", "", 24).Place(Anchor::Top, {0, -56}, {420, 30}).Align(TextAnchor::MiddleCenter);
    Ui slider = box.Slider("Poison", 0, 1, 0).Place(Anchor::Top, {0, -88}, {420, 20});
    // The slider is a gauge here, so the player must not be able to drag it.
    slider.Get<engine::ui::Slider>().SetInteractable(false);
    slider.Find("Fill Area/Fill").Color(Theme::Color(Theme::Lime));
    label.ClickThrough();
    auto& info = box.Object().Add<UI::GameModeInfo>();
    info.m_TextInfo = text.Get<engine::ui::Text>();
    info.m_SliderInfo = slider.Get<engine::ui::Slider>();
    info.m_SliderText = label.Get<engine::ui::Text>();
    // These are the rules' own managers, so the rules object has to outlive this box.
    info.Managers = {&links.rules->WaveInfo, &links.rules->SurvivalInfo};
    // All three start hidden, leaving an empty box until a widget is activated.
    text.Object().SetActive(false);
    slider.Object().SetActive(false);
    label.Object().SetActive(false);
}

}  // namespace

// Apart from the tutorial, the links are used without a check: canvas, controls, rules, exit and
// both wheels must be set. Returns the holder of the menus, not the canvas.
engine::SceneObject& BuildArenaScreens(const ArenaScreenLinks& links) {
    Menus m(*links.canvasGame);
    Ui game(*links.canvasGame);
    m.hud = links.canvasGame->Get<Game::MenuPanelManager>();
    // Without a UIGame on the canvas, gamePanel stays null and Again does not switch panels.
    if (auto* root = links.canvasGame->Get<Game::UI::UIGame>()) m.gamePanel = root->GamePanel.TryGet();
    // The menus' holder stays active from the start, so that it hears a run's final; its panels take turns with
    // the HUD's game panel in the HUD's own panel manager, which hides the controls while a menu shows.
    m.root = game.Child("ArenaMenus").Fill();
    m.panels = m.hud;
    m.ui = &m.root.Object().Add<UI::GameModeUI>();
    m.ui->m_ParrentPanelManager = m.hud;
    m.ui->m_PanelManager = m.hud;

    // A placeholder; ChoosePanel replaces it with the panel it builds.
    Ui choose(m.root.Object());
    ChooseGameModePanel& chooser = ChoosePanel(m, links, choose);
    m.ui->m_ChoosePanel = chooser;
    ResultPanel(m, links, chooser);
    // ResultPanel returns nothing, so its component is found by object name. Renaming the panel
    // there means renaming it here and in the list below.
    m.ui->m_ResultPanel = m.root.Find("ResultPanel").Get<UI::GameModeResultPanel>();
    WheelPanel(m, links, *m.ui->m_ChoosePanelAnimator);
    // Hidden last, once everything is built and wired. The holder itself stays active.
    for (const char* name : {"ChoosePanel", "ResultPanel", "RoulettePanel"})
        m.root.Find(name).Object().SetActive(false);
    ModeInfo(links);
    return m.root.Object();
}

}  // namespace Content::Arena
