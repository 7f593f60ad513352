// The quest screens on the game canvas: the countdown, the quest list, the reward panel and the conversation.
#include "content/missions/quest_screens.h"

#include "content/screens/hud_layout.h"
#include "content/screens/hud_sprites.h"
#include "content/screens/screen_kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/gameplay_utils.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/ui_game.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/qwest_screens.h"
#include "game/missions/qwest_timer_manager.h"

namespace Content::Missions {

using engine::Vec2;
using engine::Vec4;
using engine::ui::Rgb;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Key = engine::Key;
namespace Q = Game::GlobalComponent::Qwest;
using engine::ui::TextAnchor;

namespace {

const Vec4 kNavy = Rgb(0x0f1b30, 0.92f);
const Vec4 kAccent = Rgb(0xffa81e);
const Vec4 kBlue = Rgb(0x2e8ef0);
const Vec4 kLine = Rgb(0x1f2a3c);
// QuestLine builds indices 1 to 3, so the first cloned line takes index 4.
constexpr int kQuestLines = 4;  ///< line 0 and three quests; more are cloned when needed
constexpr char32_t kListIcon = 0xe896;

// Reuses an animator the panel already has, so calling this twice on one panel does not add a
// second.
engine::Animator& AnimatedPanel(const Ui& panel) {
    if (auto* a = panel.Object().Get<engine::Animator>()) return *a;
    return panel.Object().Add<engine::Animator>();
}

void BuildTimer(const Ui& controls) {
    Ui box = Screens::HudLayout::Place(controls.Panel("QuestTimer", kNavy), Screens::HudLayout::kQuestTimer);
    box.ClickThrough();
    Ui text = box.Label("Text", "", 52).Fill().Align(TextAnchor::MiddleCenter).Bold().ClickThrough();
    // The manager goes on the controls object, not on the box: the box is switched off below, and
    // its own object must stay active to bring it back.
    auto& timer = controls.Object().Add<Q::QwestTimerManager>();
    timer.TimerText = text.Get<engine::ui::Text>();
    timer.TimerPanel = box.Object();
    box.Object().SetActive(false);  // shown while a countdown runs
}

// Builds one tappable quest line and the record that drives it. The record's own handlers are
// attached here, before the panel manager's, and the object names matter: BuildQuestPanel looks up
// "Cancel" by name to attach a second handler.
Q::QwestUIRecord& QuestLine(const Ui& list, int index) {
    Ui line = list.Panel("Quest" + std::to_string(index), kLine).Cell({1000, 110});
    auto& record = line.Object().Add<Q::QwestUIRecord>();
    Ui label = line.Label("Text", "", 38).Place(Anchor::Left, {30, 0}, {720, 100}).Align(TextAnchor::MiddleLeft);
    // The label covers much of the line, so it lets taps through to the line's button.
    label.ClickThrough();
    line.Object().Add<engine::ui::Button>().OnClick.AddAuthored(record, &Q::QwestUIRecord::RecordClick);
    Ui cancel = line.Button("Cancel", "Give up").Place(Anchor::Right, {-20, 0}, {220, 80}).Color(Rgb(0xdc4a3d));
    cancel.Get<engine::ui::Button>().OnClick.AddAuthored(record, &Q::QwestUIRecord::CancelQwest);
    record.Text = label.Get<engine::ui::Text>();
    // The line's own panel image, which starts in kLine, the same colour the manager is given as
    // its default.
    record.Background = line.Get<engine::ui::Image>();
    return record;
}

// Builds the quest list and the HUD button that opens it. Opening and closing both go through the
// shared panel manager, which is handed the animator of the panel to show: this panel's on
// opening, the game panel's on the way back.
void BuildQuestPanel(const Ui& game, const Ui& controls, Game::MenuPanelManager& screens, engine::Animator& gamePanel) {
    Ui panel = game.Panel("QuestPanel", Rgb(0x000000, 0.6f)).Fill();
    engine::Animator& animator = AnimatedPanel(panel);
    Ui box = panel.Panel("Box", kNavy).Place(Anchor::Center, {0, 0}, {1160, 760});
    box.Label("Title", "Quests", 72).Place(Anchor::Top, {0, -30}, {900, 100}).Align(TextAnchor::MiddleCenter).Bold();
    Ui list = box.Column("Lines", 16).Place(Anchor::Top, {0, -150}, {1040, 480});
    auto& manager = panel.Object().Add<Q::QwestPanelManager>();
    manager.markColor = kBlue;
    manager.defaultColor = kLine;
    Ui none = list.Label("NoQuest", "No quests yet. Orange marks on the map (M) show where a golden beacon waits.", 40)
                  .Cell({1000, 110});
    none.Align(TextAnchor::MiddleCenter).ClickThrough();
    auto& first = none.Object().Add<Q::QwestUIRecord>();
    // Record 0 is the empty-list message. It has no button, cancel button, Text or Background set,
    // so code that walks the records for those has to start at 1, as the loop below does.
    manager.Records.emplace_back(first);
    for (int i = 1; i < kQuestLines; ++i) manager.Records.emplace_back(QuestLine(list, i));
    // The lambda keeps its own copy of the list handle and a running count, which is why it is
    // mutable. The first call makes Quest4, the next Quest5, so names stay distinct from the lines
    // built above.
    manager.CloneRecord = [list, count = kQuestLines]() mutable -> Q::QwestUIRecord& {
        return QuestLine(list, count++);
    };
    // A tap on a line or its cancel button changes what the list shows.
    for (size_t i = 1; i < manager.Records.size(); ++i) {
        auto& record = *manager.Records[i];
        record.Owner().Get<engine::ui::Button>()->OnClick.AddAuthored(manager, &Q::QwestPanelManager::ReviewRecords);
        // This lookup is dereferenced unchecked and relies on QuestLine naming its button
        // "Cancel"; rename both together.
        record.Owner().Find("Cancel")->Get<engine::ui::Button>()->OnClick.AddAuthored(
            manager, &Q::QwestPanelManager::ReloadRecords);
    }
    Ui back = box.Button("Close", "Back").Place(Anchor::Bottom, {0, 40}, {360, 110}).Color(kBlue).Key(Key::Escape);
    panel.Object().SetActive(false);

    Ui open =
        Screens::HudLayout::Place(controls.Picture("QuestsButton", Screens::DiscSprite()), Screens::HudLayout::kQuests);
    open.Icon("Icon", kListIcon, 52).Fill().ClickThrough();
    // A picture has no button of its own, so one is added before the Get below asks for it.
    open.Object().Add<engine::ui::Button>();
    open.Key(Key::J);  // the journal
    // The captures refer to the panel manager and the animator themselves, not to locals of this
    // function, so both must live as long as the button.
    open.Get<engine::ui::Button>().OnClick.AddAuthored(manager, [&screens, &animator] {
        Game::GameplayUtils::PauseGame();
        screens.OpenPanel(&animator);
    });
    // Mirrors the opening in reverse: the game panel is asked for first, and only then does time
    // run again.
    back.Get<engine::ui::Button>().OnClick.AddAuthored(manager, [&screens, &gamePanel] {
        screens.OpenPanel(&gamePanel);
        Game::GameplayUtils::ResumeGame();
    });
}

// Makes the template for one reward line. withImage is captured by value because the builder runs
// after this function has returned. Just one of ImageSample and TextSample is set, according to
// the kind of line.
engine::Template RewardLine(bool withImage) {
    return engine::Template(withImage ? "RewardImageLine" : "RewardTextLine", [withImage](engine::SceneObject& o) {
        Ui line(o);
        line.Rect().SetSizeDelta({760, 72});
        line.Cell({760, 72});
        auto& content = o.Add<Q::QwestCompleteLineContent>();
        if (withImage) {
            Ui picture = line.Picture("Image", nullptr).Place(Anchor::Center, {0, 0}, {72, 72});
            content.ImageSample = picture.Get<engine::ui::Image>();
        } else {
            Ui text = line.Label("Text", "", 52).Fill().Align(TextAnchor::MiddleCenter).Bold();
            content.TextSample = text.Get<engine::ui::Text>();
        }
    });
}

// Builds the payout panel. The component sits on the root, which stays active, while the shade
// beneath it holds everything visible and is what gets hidden.
void BuildRewardPanel(const Ui& game) {
    Ui root = game.Child("QwestCompletePanel").Fill();
    auto& panel = root.Object().Add<Q::QwestCompletePanel>();
    Ui shade = root.Panel("Panel", Rgb(0x000000, 0.55f)).Fill();
    Ui box = shade.Panel("Box", kNavy).Place(Anchor::Center, {0, 0}, {960, 660});
    Ui ribbon = box.Panel("Ribbon", kAccent).Place(Anchor::Top, {0, -36}, {700, 110});
    Ui header = ribbon.Label("Header", "Mission complete", 64).Fill().Align(TextAnchor::MiddleCenter).Bold();
    header.TextColor(Rgb(0x0f1b30));
    // Reward lines are 72 high, so four take 288 of the 320 here before any gaps between them.
    Ui lines = box.Column("Lines", 10).Place(Anchor::Center, {0, 10}, {800, 320});
    Ui close = box.Button("Continue", "Continue").Place(Anchor::Bottom, {0, 40}, {400, 110}).Color(kBlue);
    close.Get<engine::ui::Button>().OnClick.AddAuthored(panel, &Q::QwestCompletePanel::HideQwestInfo);
    panel.MissionCompletePanel = shade.Object();
    panel.ContentContainer = lines.Object();
    panel.HeaderText = header.Get<engine::ui::Text>();
    // The panel gets templates rather than finished lines, so the column starts out empty.
    panel.LineWithTextSample = RewardLine(false);
    panel.LineWithImageSample = RewardLine(true);
    shade.Object().SetActive(false);
}

// Builds the conversation as layers: a full-screen tap area at the back, the text box over it, and
// the skip button last. As in the reward panel, the manager lives on the root so that hiding the
// panel leaves its object active.
void BuildDialogPanel(const Ui& game, Game::MenuPanelManager& screens) {
    Ui root = game.Child("Dialog").Fill();
    auto& dialogs = root.Object().Add<Game::DialogSystem::DialogManager>();
    Ui panel = root.Child("DialogPanel").Fill();
    // The returned animator is not needed here; the call makes sure the panel has one.
    AnimatedPanel(panel);
    Ui tap = panel.Panel("TapArea", Rgb(0x000000, 0.25f)).Fill();
    tap.Object().Add<engine::ui::Button>().OnClick.AddAuthored(dialogs, &Game::DialogSystem::DialogManager::Continue);
    tap.Key(Key::Return);
    // The area fills the screen, so its key's badge would hang off the bottom edge: the box's line names the key.
    tap.Get<engine::ui::KeyBinding>().ShowKey = false;
    // The box and its labels let taps through, so a tap on the text also reaches the tap area
    // behind and continues the conversation.
    Ui box = panel.Panel("Box", kNavy).Place(Anchor::Bottom, {0, 60}, {1500, 300}).ClickThrough();
    Ui actor = box.Label("Actor", "", 48).Place(Anchor::TopLeft, {50, -24}, {900, 64}).Bold().ClickThrough();
    actor.Align(TextAnchor::MiddleLeft).TextColor(kAccent);
    Ui text = box.Label("Text", "", 44).Place(Anchor::TopLeft, {50, -100}, {1400, 170}).ClickThrough();
    text.Align(TextAnchor::UpperLeft);
    box.Label("Hint", "Tap, or press Enter, to go on", 30)
        .Place(Anchor::BottomRight, {-40, 18}, {560, 44})
        .Align(TextAnchor::MiddleRight)
        .TextColor(Rgb(0xb8c7db))
        .ClickThrough();
    // Unlike the box, this button takes its own taps, so skipping does not count as a tap to
    // continue.
    Ui leave = panel.Button("Leave", "Skip").Place(Anchor::TopRight, {-40, -40}, {240, 96}).Color(kLine);
    leave.Key(Key::Escape);
    leave.Get<engine::ui::Button>().OnClick.AddAuthored(dialogs, &Game::DialogSystem::DialogManager::ExitFromDialog);
    dialogs.DialogPanel = panel.Object();
    dialogs.ActorText = actor.Get<engine::ui::Text>();
    dialogs.DialogText = text.Get<engine::ui::Text>();
    dialogs.MenuManager = screens;
    panel.Object().SetActive(false);
}

/// The quest arrow's switch in the pause menu's settings, beside their back button.
void AddArrowSetting(engine::SceneObject& canvasGame) {
    // Without a settings box the switch is left out, so the settings must already be on the canvas
    // when this runs.
    engine::SceneObject* box = canvasGame.FindDeep("SettingsBox");
    if (!box) return;
    auto& toggle = Screens::MakeToggle(*box, "QuestArrowToggle", "Quest arrow", Vec2{260, -362});
    // The saved choice is shown without raising the change event, so filling in the switch does
    // not count as the player flipping it.
    toggle.SetIsOnWithoutNotify(Q::QwestProfile::QwestArrow());
    auto& setting = toggle.Owner().Add<Q::QwestArrowToggle>();
    toggle.OnValueChanged.AddAuthored(setting, &Q::QwestArrowToggle::Toggle);
}

}  // namespace

// Needs a canvas that already has a MenuPanelManager, a UIGame with its GamePanel set and a child
// named "Controls", since these are used without a check. Later children of the canvas are drawn
// over earlier ones, so the order of the calls decides what covers what.
void BuildQuestScreens(engine::SceneObject& canvasGame) {
    Ui game(canvasGame);
    auto& screens = *canvasGame.Get<Game::MenuPanelManager>();
    auto& gamePanel = *canvasGame.Get<Game::UI::UIGame>()->GamePanel;
    Ui controls = game.Find("Controls");
    BuildTimer(controls);
    BuildQuestPanel(game, controls, screens, gamePanel);
    // The conversation sits over the reward panel: what the giver says comes before the payout.
    BuildRewardPanel(game);
    BuildDialogPanel(game, screens);
    AddArrowSetting(canvasGame);
}

}  // namespace Content::Missions
