// Pointer routing: many fingers at once, presses that keep their object, what catches pointers, ray casts.
#include <memory>

#include "engine/input/virtual_input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_tree.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;
using input::VirtualAxis;
using input::VirtualInput;

namespace {
/// A minimal stick: the finger's offset from the press, over 100 pixels, on two named axes.
class Stick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    std::string x = "Horizontal", y = "Vertical";
    std::shared_ptr<PointerEventData> held;  ///< kept and polled, as the aim pad does
    int downs = 0, drags = 0, ups = 0;

    void OnPointerDown(PointerEventData& e) override {
        ++downs;
        held = e.shared_from_this();
    }
    void OnDrag(PointerEventData& e) override {
        ++drags;
        Vec2 v = glm::clamp((e.position - e.pressPosition) / 100.0f, Vec2{-1}, Vec2{1});
        m_x->Update(v.x);
        m_y->Update(v.y);
    }
    void OnPointerUp(PointerEventData&) override {
        ++ups;
        m_x->Update(0);
        m_y->Update(0);
    }

protected:
    void OnEnable() override {
        m_x = std::make_unique<VirtualAxis>(x);
        m_y = std::make_unique<VirtualAxis>(y);
    }
    void OnDisable() override {
        m_x.reset();
        m_y.reset();
    }

private:
    std::unique_ptr<VirtualAxis> m_x, m_y;
};

class Catcher : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    int downs = 0, clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};
}  // namespace

using Pointers = test::UiFixture;

TEST_F(Pointers, TwoFingersWorkTwoControlsAtOnce) {
    // A move stick on the left, a look stick on the right (screen pixels 160 and 1120, height 200).
    auto& left = Panel("Move", {-720, -240}, {300, 300});
    left.Add<Image>();
    left.Add<Stick>();
    auto& right = Panel("Look", {720, -240}, {300, 300});
    right.Add<Image>();
    right.SetActive(false);  // names are read when the stick is enabled
    auto& look = right.Add<Stick>();
    look.x = "Horizontal_R";
    look.y = "Vertical_R";
    right.SetActive(true);
    Frame();

    Frame({Down(10, {160, 200}), Down(11, {1120, 200})});
    Frame({Move(10, {210, 200}), Move(11, {1120, 150})});
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal_R"), 0.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical_R"), -0.5f);

    // The left finger crosses the whole screen: its drags stay with the move stick.
    Frame({Move(10, {900, 260})});
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical_R"), -0.5f);
    // Lifting one finger releases only its control, even far outside it.
    Frame({Up(10, {900, 260})});
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical_R"), -0.5f);
    EXPECT_EQ(left.Get<Stick>()->ups, 1);
    EXPECT_EQ(look.ups, 0);
}

TEST_F(Pointers, APointersEventIsALiveObjectThatStaysReadableAfterRelease) {
    auto& pad = Panel("Pad", {0, 0}, {600, 600});
    pad.Add<Image>();
    auto& stick = pad.Add<Stick>();
    Frame({Down(3, {640, 360})});
    ASSERT_TRUE(stick.held);
    Frame({Move(3, {700, 380})});
    EXPECT_EQ(stick.held->position, Vec2(700, 380));
    EXPECT_EQ(stick.held->delta, Vec2(60, 20));
    Frame();
    EXPECT_EQ(stick.held->delta, Vec2(0)) << "a still finger reads no movement in the next frame";
    EXPECT_TRUE(stick.held->pressed);
    Frame({Up(3, {700, 380})});
    EXPECT_FALSE(stick.held->pressed);
}

TEST_F(Pointers, InvisibleGraphicsCatchPointersUnlessToldNot) {
    auto& below = Panel("Below", {0, 0}, {400, 400});
    below.Add<Image>();
    auto& catcher = below.Add<Catcher>();
    auto& cover = Panel("Cover", {0, 0}, {400, 400});
    auto& glass = cover.Add<Image>();
    glass.Color = Vec4{1, 1, 1, 0};
    Tap({640, 360});
    EXPECT_EQ(catcher.downs, 0) << "a fully transparent image still catches the tap";
    glass.RaycastTarget = false;
    Tap({640, 360});
    EXPECT_EQ(catcher.downs, 1);
    EXPECT_EQ(catcher.clicks, 1);
    // A click needs the release over the pressed object.
    Frame({Down(1, {640, 360})});
    Frame({Up(1, {10, 10})});
    EXPECT_EQ(catcher.downs, 2);
    EXPECT_EQ(catcher.clicks, 1);
}

TEST_F(Pointers, RaycastReturnsEveryHitTopmostFirstAndCodeCanResendEvents) {
    auto& a = Panel("A", {0, 0}, {400, 400});
    a.Add<Image>();
    auto& b = Panel("B", {0, 0}, {200, 200}, &a);
    b.Add<Image>();
    auto& c = Panel("C", {500, 0}, {100, 100});
    c.Add<Image>();
    Frame();
    auto hits = EventSystem::RaycastAll({640, 360});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.TryGet(), &b);
    EXPECT_EQ(hits[1].object.TryGet(), &a);
    // Group switches: no pointers through a group that does not block them.
    b.Add<CanvasGroup>().BlocksRaycasts = false;
    EXPECT_EQ(EventSystem::RaycastAll({640, 360}).size(), 1u);

    // An overlay passing a press on to what lies beneath it.
    auto& catcher = a.Add<Catcher>();
    PointerEventData data;
    for (auto& hit : EventSystem::RaycastAll({640, 360})) Send(*hit.object, EventType::PointerDown, data);
    EXPECT_EQ(catcher.downs, 1);
    EXPECT_EQ(SendUp(b, EventType::PointerClick, data), &a);
    EXPECT_EQ(catcher.clicks, 1);
}

// The walk a question of the first hits uses meets them in the ray cast's order, through masks, groups, graphics
// that let rays through and later canvases, and stops where it is told to.
TEST_F(Pointers, TheHitsWalkedFromTheTopComeAsTheRayCastSortsThemAndStopWhenAsked) {
    auto& a = Panel("A", {0, 0}, {600, 600});
    a.Add<Image>();
    Panel("B", {0, 0}, {300, 300}, &a).Add<Image>();
    auto& over = Panel("Over", {50, 0}, {300, 300}, &a);
    over.Add<Image>();
    Panel("Inner", {0, 0}, {100, 100}, &over).Add<Image>();
    Panel("Glass", {0, 0}, {200, 200}, &over).Add<Image>().RaycastTarget = false;
    auto& masked = Panel("Masked", {-200, 200}, {100, 100}, &a);
    masked.Add<Image>();
    masked.Add<Mask>();
    Panel("Spill", {100, 0}, {300, 100}, &masked).Add<Image>();  // reaches out of its mask
    auto& open = Panel("Open", {200, -200}, {100, 100}, &a);
    open.Add<CanvasGroup>().BlocksRaycasts = false;
    Panel("Shut", {0, 0}, {50, 50}, &open).Add<Image>();
    auto& top = engine.CreateObject("Top").Add<Canvas>();
    top.SortingOrder = 5;
    auto& banner = top.Owner().AddChild("Banner");
    RectOf(banner).SetSizeDelta({80, 80});
    banner.Add<Image>();
    Frame();
    std::vector<std::string> middle;
    for (const auto& hit : EventSystem::RaycastAll({640, 360})) middle.push_back(hit.object->Name());
    EXPECT_EQ(middle, (std::vector<std::string>{"Banner", "Inner", "Over", "B", "A"}));

    for (Vec2 point : {Vec2{640, 360}, Vec2{680, 360}, Vec2{540, 260}, Vec2{580, 260}, Vec2{740, 460}, Vec2{10, 10}}) {
        std::vector<SceneObject*> cast, walked;
        for (const auto& hit : EventSystem::RaycastAll(point)) cast.push_back(hit.object.TryGet());
        EXPECT_FALSE(VisitRaycastHits(point, [&](SceneObject& o) {
            walked.push_back(&o);
            return false;
        }));
        EXPECT_EQ(walked, cast) << point.x << ", " << point.y;
        if (cast.size() < 2) continue;
        walked.clear();
        EXPECT_TRUE(VisitRaycastHits(point, [&](SceneObject& o) {
            walked.push_back(&o);
            return walked.size() == 2;
        }));
        EXPECT_EQ(walked, (std::vector<SceneObject*>{cast[0], cast[1]}));
    }
}

TEST_F(Pointers, ADragBindingHoldsAFingerOnItsStick) {
    auto& left = Panel("Move", {-720, -240}, {300, 300});
    left.Add<Image>();
    auto& stick = left.Add<Stick>();
    auto& keys = left.Add<KeyBinding>();
    keys.Up = Key::W;
    keys.Down = Key::S;
    keys.Left = Key::A;
    keys.Right = Key::D;
    keys.DragDistance = 150;  // canvas units: 100 pixels
    EXPECT_EQ(keys.Label(), "WASD");

    Frame({}, {{Key::D, true}});
    ASSERT_TRUE(left.Find("KeyHint")) << "the control shows its keys";
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1.0f);
    Frame({}, {{Key::W, true}});
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), std::sqrt(0.5f), 1e-4f);
    // A real finger on the same stick meanwhile is its own pointer.
    Frame({}, {{Key::W, false}, {Key::D, false}});
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(stick.ups, 1);
}

TEST_F(Pointers, TheWheelPinchesWithTwoFingersOverTheMouse) {
    auto& map = Panel("Map", {0, 0}, {1200, 800});
    map.Add<Image>();
    auto& catcher = map.Add<Catcher>();
    input.mousePosition = {640, 360};
    Frame({}, {}, 1);
    auto* in = engine.GetModule<input::InputModule>();
    ASSERT_EQ(in->Touches().size(), 2u);
    EXPECT_EQ(catcher.downs, 2);
    auto distance = [](const input::Touch& a, const input::Touch& b) { return glm::length(a.position - b.position); };
    auto before = [](const input::Touch& t) { return t.position - t.delta; };
    float now = distance(in->Touches()[0], in->Touches()[1]);
    float then = glm::length(before(in->Touches()[0]) - before(in->Touches()[1]));
    EXPECT_GT(now, then) << "the wheel turned away spreads the fingers";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(in->Touches().empty());
}
