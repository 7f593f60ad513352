// A screen that covers the game: game time stands still, and only the screen's own controls take input.
#include "engine/core/time.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/covering_screen.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/key_binding.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;
using input::VirtualAxis;

namespace {

/// A stick on one axis: the finger's sideways offset over 100 pixels.
class Stick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    int downs = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnDrag(PointerEventData& e) override {
        m_x->Update(glm::clamp((e.position.x - e.pressPosition.x) / 100, -1.f, 1.f));
    }
    void OnPointerUp(PointerEventData&) override { m_x->Update(0); }

protected:
    void OnEnable() override { m_x = std::make_unique<VirtualAxis>("Horizontal"); }
    void OnDisable() override { m_x.reset(); }

private:
    std::unique_ptr<VirtualAxis> m_x;
};

class Clicks : public Component, public IPointerClickHandler {
public:
    int count = 0;
    void OnPointerClick(PointerEventData&) override { ++count; }
};

class Covering : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& pad = Panel("Pad", {-600, -300}, {300, 300});
        pad.Add<Image>();
        stick = &pad.Add<Stick>();
        auto& wasd = pad.Add<KeyBinding>();
        wasd.Left = Key::A;
        wasd.Right = Key::D;
        auto& jump = Panel("Jump", {600, -300}, {200, 200});
        jump.Add<Image>();
        jumps = &jump.Add<Clicks>();
        jump.Add<KeyBinding>().Keys = {Key::Space};

        // The cover leaves a strip at the bottom, where the pad and the jump button lie.
        cover = &Panel("Cover", {0, 200}, {1920, 680});
        cover->Add<Image>();
        cover->Add<CoveringScreen>();
        auto& close = Panel("Close", {0, 0}, {200, 100}, cover);
        close.Add<Image>();
        closes = &close.Add<Clicks>();
        cover->SetActive(false);
    }
    float Axis() { return input::VirtualInput::GetAxisRaw("Horizontal"); }

    Stick* stick = nullptr;
    Clicks *jumps = nullptr, *closes = nullptr;
    SceneObject* cover = nullptr;
};

}  // namespace

TEST_F(Covering, HeldKeysAndFingersLetGoAndOnlyTheScreensControlsAnswer) {
    Frame({Down(1, {240, 160})}, {{Key::D, true}});  // a finger on the pad too
    Frame({Move(1, {340, 160})});
    ASSERT_GT(Axis(), 0.5f);

    cover->SetActive(true);
    Frame();
    EXPECT_EQ(Axis(), 0.0f) << "the pushed stick lets go";
    Frame({Move(1, {140, 160})}, {{Key::Space, true}});
    Frame({}, {{Key::Space, false}});
    EXPECT_EQ(Axis(), 0.0f) << "neither the old finger nor the held key push it";
    EXPECT_EQ(jumps->count, 0);
    const int padDowns = stick->downs;
    Frame({Down(2, {240, 160})});  // beside the cover, on the pad
    Frame({Up(2, {240, 160})});
    EXPECT_EQ(stick->downs, padDowns) << "a press beside the cover does not reach the game";
    Tap({640, 493});
    EXPECT_EQ(closes->count, 1) << "the screen's own controls work";

    cover->SetActive(false);
    Frame();
    EXPECT_GT(Axis(), 0.5f) << "the key still held pushes the stick again";
}

TEST_F(Covering, GameTimeStandsStillWhileShownWithoutTouchingTheTimeScale) {
    auto& second = canvas->Owner().AddChild("Second");
    second.Add<CoveringScreen>();
    second.SetActive(false);

    cover->SetActive(true);
    Frame();
    const double game = Time::GameTime(), unscaled = Time::UnscaledTime();
    const int64_t steps = engine.PhysicsStepCount();
    Time::SetTimeScale(0);  // a panel's pause, lifted while the cover stands
    Time::SetTimeScale(1);
    second.SetActive(true);
    cover->SetActive(false);  // one of two covers closes
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Time::GameTime(), game);
    EXPECT_EQ(engine.PhysicsStepCount(), steps);
    EXPECT_GT(Time::UnscaledTime(), unscaled + 0.3);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    second.SetActive(false);
    Frame();
    Frame();
    EXPECT_GT(Time::GameTime(), game);
    EXPECT_GT(engine.PhysicsStepCount(), steps);
}

// A question opened while an ad stands on a canvas drawn over it waits beneath: the ad's button answers, and the
// question takes input once the ad is gone.
TEST_F(Covering, TheScreenDrawnOnTopTakesInputWhicheverOpenedLast) {
    auto& adCanvas = engine.CreateObject("AdCanvas").Add<Canvas>();
    adCanvas.SortingOrder = 100;
    auto& ad = adCanvas.Owner().AddChild("Ad");
    RectOf(ad).SetSizeDelta({1920, 1080});
    ad.Add<Image>();
    ad.Add<CoveringScreen>();
    auto& adClose = ad.AddChild("AdClose");
    RectOf(adClose).SetSizeDelta({200, 100});
    RectOf(adClose).SetAnchoredPosition({0, 300});
    adClose.Add<Image>();
    auto& adCloses = adClose.Add<Clicks>();
    adClose.Add<KeyBinding>().Keys = {Key::Escape};
    cover->FindDeep("Close", true)->Add<KeyBinding>().Keys = {Key::Escape};  // the question's "No"

    Frame();
    cover->SetActive(true);  // opened after the ad, on the lower canvas
    Frame();
    Tap({640, 560});  // the ad's button, 300 canvas units over the middle
    EXPECT_EQ(adCloses.count, 1);
    EXPECT_EQ(closes->count, 0);

    Frame({}, {{Key::Escape, true}});
    Frame({}, {{Key::Escape, false}});
    EXPECT_EQ(adCloses.count, 2) << "Escape presses the ad's button, drawn on top";
    EXPECT_EQ(closes->count, 0);

    ad.SetActive(false);
    Frame();
    Tap({640, 493});
    EXPECT_EQ(closes->count, 1) << "with the ad gone the question answers";
}
