// Buttons, sliders and toggles: what raises their events, interactable apart from enabled, fades, and the
// query the plays tap through.
#include "engine/input/virtual_input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_query.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

using Controls = test::UiFixture;

namespace {
struct Counter : Component {
    int calls = 0;
    void Count() { ++calls; }
};
}  // namespace

TEST_F(Controls, SlidersAndTogglesRaiseTheirEventOnlyOnARealChange) {
    auto& s = Panel("Slider", {0, 0}, {400, 40}).Add<Slider>();
    std::vector<float> values;
    s.OnValueChanged.AddListener([&](float v) { values.push_back(v); });
    s.SetValue(0.5f);
    s.SetValue(0.5f);
    s.SetValue(7);  // clamped to the maximum
    s.SetValue(1);  // already there
    // The silent set moves the value to 0.25 without an entry in the list, so the list ends at 1
    // while Value() reads 0.25.
    s.SetValueWithoutNotify(0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(s.Value(), 0.25f);
    s.SetRange(0, 10);
    s.SetWholeNumbers(true);
    values.clear();
    s.SetValue(3.4f);
    s.SetValue(3.2f);  // rounds to the same 3
    EXPECT_EQ(values, (std::vector<float>{3.0f}));

    auto& t = Panel("Toggle", {0, 300}, {60, 60}).Add<Toggle>();
    std::vector<bool> seen;
    t.OnValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    t.SetIsOn(true);
    t.SetIsOn(true);
    // Turned off silently, the toggle is already off for SetIsOn(false), so that call adds
    // nothing; the next SetIsOn(true) is a change and gives the second true.
    t.SetIsOnWithoutNotify(false);
    t.SetIsOn(false);
    t.SetIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(Controls, DraggingASliderSetsItsValueAlongTheTrack) {
    auto& track = Panel("Slider", {0, 0}, {600, 60});
    track.Add<Image>();
    auto& s = track.Add<Slider>();
    auto& fill = RectOf(Panel("Fill", {0, 0}, {0, 0}, &track));
    s.FillRect = Ref<RectTransform>(fill);
    // Starts outside the slider's 0 to 1 range, so a missing event cannot pass for a real value.
    float last = -1;
    s.OnValueChanged.AddListener([&](float v) { last = v; });
    // The track spans screen x 440..840.
    Frame({Down(1, {540, 360})});
    // 600 units are 400 pixels at the canvas's two-thirds scale; the press at 540 lies 100 of them
    // past the left end, so 100 / 400 = 0.25.
    EXPECT_NEAR(last, 0.25f, 1e-4f);
    // Far past the right end at 840 the value stops at 1, and the drag goes on although the finger
    // has left the track.
    Frame({Move(1, {1200, 380})});
    EXPECT_NEAR(last, 1.0f, 1e-4f);
    Frame({Up(1, {1200, 380})});
    EXPECT_NEAR(fill.AnchorMax().x, 1.0f, 1e-4f);
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    auto& groupObject = Panel("Group", {0, 0}, {10, 10});
    auto& group = groupObject.Add<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        auto& o = Panel("T", {-300.0f + 300 * i, 0}, {100, 100});
        o.Add<Image>();
        toggles[i] = &o.Add<Toggle>();
        toggles[i]->Group = Ref<ToggleGroup>(group);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->IsOn());
    Tap({840, 360});  // the third, already on: a tap cannot switch the last one off
    EXPECT_TRUE(toggles[2]->IsOn());
    Tap({440, 360});
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(Controls, ButtonsKeepAuthoredHandlersApartFromRunTimeOnes) {
    auto& o = Panel("Play", {0, 0}, {300, 100});
    o.Add<Image>();
    auto& button = o.Add<Button>();
    auto& authored = o.Add<Counter>();
    auto& runtime = o.Add<Counter>();
    // Both kinds of handler run on a tap and on Press(), so each counter reaches 2.
    // RemoveAllListeners clears only the run-time ones: the next press takes the authored count to
    // 3 and leaves the other at 2.
    button.OnClick.AddAuthored(authored, &Counter::Count);
    button.OnClick.AddListener(runtime, &Counter::Count);
    Tap({640, 360});
    button.Press();
    EXPECT_EQ(authored.calls, 2);
    EXPECT_EQ(runtime.calls, 2);
    button.OnClick.RemoveAllListeners();
    button.Press();
    EXPECT_EQ(authored.calls, 3);
    EXPECT_EQ(runtime.calls, 2);

    // Not interactable: still enabled and drawn, but neither taps nor code press it.
    button.SetInteractable(false);
    EXPECT_TRUE(button.Enabled());
    Tap({640, 360});
    button.Press();
    EXPECT_EQ(authored.calls, 3);
    button.SetInteractable(true);
    // The reverse case: a disabled button still reports itself interactable, yet a tap no longer
    // reaches its handlers.
    button.SetEnabled(false);
    EXPECT_TRUE(button.Interactable());
    Tap({640, 360});
    EXPECT_EQ(authored.calls, 3);
}

TEST_F(Controls, AKeyBindingPressesItsButtonAndAFadeLandsOnItsEnd) {
    auto& o = Panel("Jump", {0, 0}, {120, 120});
    auto& image = o.Add<Image>();
    auto& button = o.Add<Button>();
    auto& counter = o.Add<Counter>();
    button.OnClick.AddListener(counter, &Counter::Count);
    o.Add<KeyBinding>().Keys = {Key::Space};
    // A bound key behaves like a finger on the button: going down only presses it, and the click
    // comes when the key is released.
    Frame({}, {{Key::Space, true}});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(counter.calls, 0);
    Frame({}, {{Key::Space, false}});
    EXPECT_EQ(counter.calls, 1);
    // Hidden while its key is held, the control lets go of its finger.
    Frame({}, {{Key::Space, true}});
    o.SetActive(false);
    EXPECT_TRUE(EventSystem::Current()->Pointers().empty());
    Frame({}, {{Key::Space, false}});
    o.SetActive(true);

    image.CrossFadeAlpha(0.3f, 0.25f, false);
    for (int i = 0; i < 3; ++i) Frame();
    // Three frames leave the fade under way; ten more outlast its 0.25 s, and the exact comparison
    // demands that it ends on 0.3 itself, not merely near it.
    EXPECT_GT(image.RenderAlpha(), 0.3f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(image.RenderAlpha(), 0.3f);
    EXPECT_EQ(image.Color.w, 1.0f) << "the authored colour is untouched";
}

TEST_F(Controls, AKeyThatTwoControlsShareGoesToTheOneNoScreenCovers) {
    auto makeButton = [&](const char* name, Vec2 at, SceneObject* parent) -> Counter& {
        auto& o = Panel(name, at, {120, 120}, parent);
        o.Add<Image>();
        auto& counter = o.Add<Counter>();
        o.Add<Button>().OnClick.AddListener(counter, &Counter::Count);
        o.Add<KeyBinding>().Keys = {Key::Escape};
        return counter;
    };
    Counter& pause = makeButton("Pause", {-500, 300}, nullptr);
    // In canvas units the map spans x -750 to 150 and y -150 to 550, so the pause button at (-500,
    // 300) lies wholly under it. The close button is the map's child, placed from its centre, and
    // ends up at (0, 450) on top.
    auto& map = Panel("Map", {-300, 200}, {900, 700});
    map.Add<Image>();
    Counter& close = makeButton("Close", {300, 250}, &map);

    Frame({}, {{Key::Escape, true}});
    Frame({}, {{Key::Escape, false}});
    EXPECT_EQ(close.calls, 1);
    EXPECT_EQ(pause.calls, 0) << "the map lies over the pause button";

    map.SetActive(false);
    Frame({}, {{Key::Escape, true}});
    Frame({}, {{Key::Escape, false}});
    EXPECT_EQ(pause.calls, 1) << "with the map closed the key reaches the pause button";
}

TEST_F(Controls, ACapturedMouseLooksAroundAndItsButtonsActAsKeys) {
    auto& o = Panel("Fire", {700, -300}, {160, 160});
    o.Add<Image>();
    auto& button = o.Add<Button>();
    o.Add<KeyBinding>().Keys = {MouseKey::Left};
    auto& screen = Panel("Screen", {0, 0}, {600, 600});
    screen.Add<Image>();
    auto& catcher = screen.Add<Counter>();
    (void)catcher;
    captured = true;
    // The cursor sits over the screen panel, not over the fire button, so only the key binding can
    // press it. The axes are the mouse movement times 0.1: 30 gives 3 and -10 gives -1.
    input.mouseDelta = {30, -10};
    Frame({Down(-1, {640, 360})});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(EventSystem::Current()->Pointer(-1) == nullptr) << "the click did not tap the screen";
    EXPECT_FLOAT_EQ(input::VirtualInput::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(input::VirtualInput::GetAxis("Mouse Y"), -1.0f);
    input.mouseDelta = {0, 0};
    Frame({Up(-1, {640, 360})});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FLOAT_EQ(input::VirtualInput::GetAxis("Mouse X"), 0.0f);
}

TEST_F(Controls, LocateControlFindsHiddenAndCoveredControls) {
    auto& panel = Panel("Panel", {0, 0}, {800, 600});
    auto& o = Panel("Ok", {200, 0}, {150, 90}, &panel);
    o.Add<Image>();
    o.Add<Button>();
    Frame();
    // A path from the canvas and the bare name both find the control; 200 units right of the
    // centre are 133.3 pixels, hence x 773.3.
    TapTarget t = LocateControl("Canvas/Panel/Ok");
    EXPECT_TRUE(t.found);
    EXPECT_TRUE(t.visible);
    EXPECT_FALSE(t.covered);
    EXPECT_NEAR(t.point.x, 640 + 200 / 1.5f, 1e-3f);
    EXPECT_NEAR(t.point.y, 360, 1e-3f);
    EXPECT_TRUE(LocateControl("Ok").found);
    EXPECT_FALSE(LocateControl("Nothing").found);

    auto& cover = Panel("Dialog", {0, 0}, {1920, 1080});
    cover.Add<Image>().Color = Vec4{0, 0, 0, 0.5f};
    t = LocateControl("Ok");
    EXPECT_TRUE(t.covered);
    EXPECT_EQ(t.coveredBy, "Canvas/Dialog");
    cover.SetActive(false);

    o.Get<Image>()->SetRenderAlpha(0);
    EXPECT_FALSE(LocateControl("Ok").visible);
    o.Get<Image>()->SetRenderAlpha(1);
    // The button's own alpha is back at 1 here, so it is the zero alpha of the group on its parent
    // that hides it.
    panel.Add<CanvasGroup>().Alpha = 0;
    EXPECT_FALSE(LocateControl("Ok").visible);
    panel.SetActive(false);
    EXPECT_FALSE(LocateControl("Ok").found);

    // Of two controls with one name, the one a finger can reach.
    auto& shop = Panel("Shop", {-500, 0}, {300, 300});
    Panel("Back", {0, 0}, {100, 100}, &shop).Add<Image>();
    auto& map = Panel("Map", {500, 0}, {300, 300});
    Panel("Back", {0, 0}, {100, 100}, &map).Add<Image>();
    // The sheet covers the shop and its button on the left half of the screen. The shop's button
    // was made first, so a search that stopped at the first match would return it; the one at
    // screen x 973 is expected.
    Panel("Sheet", {-500, 0}, {400, 400}).Add<Image>();
    t = LocateControl("Back");
    EXPECT_FALSE(t.covered);
    EXPECT_GT(t.point.x, 640);
}
