// The on-foot controls by keys and by fingers: they write the named axes and buttons the hero reads.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_tree.h"
#include "game/input/control_panels.h"
#include "game/input/controls.h"
#include "game/input/touch_controls.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/harness/play.h"
#include "play/vehicles/start_street.h"

namespace Key = engine::Key;
using Game::Controls;
using play::InGame;
using play::Play;

// W and D go down together, so the stick is pushed on both axes at once. The bound of 0.5 leaves
// room for a diagonal kept to unit length, which would read about 0.71 on each axis.
TEST(Controls, KeysPushTheMoveStickAndHoldTheButtons) {
    Play p(InGame());
    p.Frames(3);
    p.Picture("hud_on_foot");
    p.KeyDown(Key::W);
    p.KeyDown(Key::D);
    p.Frames(4);
    EXPECT_GT(Controls::GetAxis("Vertical"), 0.5f);
    EXPECT_GT(Controls::GetAxis("Horizontal"), 0.5f);
    p.KeyUp(Key::W);
    p.KeyUp(Key::D);
    p.Frames(3);
    // Compared exactly, not within a tolerance: a stick let go has to be back at rest within these
    // three frames, not still easing towards it.
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0.0f);
    p.KeyDown(Key::Space);
    p.Frames(2);
    EXPECT_TRUE(Controls::GetButton("Jump"));
    p.KeyUp(Key::Space);
    p.Frames(2);
    EXPECT_FALSE(Controls::GetButton("Jump"));
}

TEST(Controls, TwoFingersMoveAndLookAtOnce) {
    Play p(InGame());
    p.Frames(3);
    engine::ui::TapTarget stick = engine::ui::LocateControl("MoveStick");
    ASSERT_TRUE(stick.found && stick.visible) << stick.coveredBy;
    // A fixed screen point, not looked up like the stick's. The test relies on a finger put down
    // here driving the look axis.
    engine::Vec2 look{900, 400};
    p.PointerDown(stick.point, 1);
    p.PointerDown(look, 2);
    p.Frames(1);
    // The highest reading of each axis over the drag is kept, so the checks below don't depend on
    // which frame answers or on a reading that lasts only while the finger moves.
    float lookX = 0, moveY = 0;
    for (int i = 1; i <= 6; ++i) {
        // Both offsets are counted from where the fingers went down, not from the last frame: by
        // the sixth step finger 1 is 180 up from the stick's point and finger 2 is 72 to the right
        // of its own.
        p.PointerMove(stick.point + engine::Vec2{0, 30.0f * i}, 1);
        p.PointerMove(look + engine::Vec2{12.0f * i, 0}, 2);
        p.Frames(1);
        moveY = std::max(moveY, Controls::GetAxis("Vertical"));
        lookX = std::max(lookX, Controls::GetAxis("Horizontal_R"));
    }
    EXPECT_GT(moveY, 0.3f);
    EXPECT_GT(lookX, 0.0f);
    // The fingers are told apart by their ids, 1 and 2. They are lifted at the points where they
    // went down, not where the drag left them, and both axes must still fall to zero.
    p.PointerUp(stick.point, 1);
    p.PointerUp(look, 2);
    p.Frames(2);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Controls::GetAxis("Horizontal_R"), 0.0f);
}

// One finger does three jobs here: it holds Aim, holds Fire, and turns the view by how far it has
// moved from where it landed. The test takes these in order: landing, holding still, moving off
// and letting go.
TEST(Controls, TheAimAreaHoldsAimAndFireAndTakesTheLookAxes) {
    Play p(InGame());
    p.Frames(3);
    engine::ui::TapTarget aim = engine::ui::LocateControl("AimArea");
    ASSERT_TRUE(aim.found && aim.visible) << aim.coveredBy;
    // Wherever the finger lands on the ring is the pad's rest: off its middle too.
    auto* ring = p.Engine().FindObjectOfType<Game::UI::LookControlsSwitcher>();
    ASSERT_NE(ring, nullptr);
    // 40 across and 40 along the other axis put the finger about 57 from the ring's middle. A pad
    // that measured from its middle would read a deflection at once and fail the still-finger
    // checks below.
    const engine::Vec2 at = engine::ui::RectOf(ring->Owner()).ScreenRect().Center() + engine::Vec2{40, -40};
    p.PointerDown(at, 5);
    p.Frames(2);
    EXPECT_TRUE(Controls::GetButton("Aim"));
    EXPECT_TRUE(Controls::GetButton("Fire"));
    // A finger held still on the ring aims still: the pad's stick reads no deflection.
    for (int i = 0; i < 10; ++i) {
        // Ten frames are checked one by one, so a single stray reading is caught and the message
        // names its frame.
        p.Frames(1);
        EXPECT_EQ(Controls::GetAxis("Horizontal_R"), 0.0f) << "frame " << i;
        EXPECT_EQ(Controls::GetAxis("Vertical_R"), 0.0f) << "frame " << i;
    }
    // Moved off that rest and held there, it keeps turning the view that way.
    p.PointerMove(at + engine::Vec2{40, 0}, 5);
    // Only x has changed, by 40, so the horizontal axis must be positive and the vertical one
    // exactly zero. The finger rests during these frames, so the reading comes from its offset and
    // not from its motion.
    p.Frames(3);
    EXPECT_GT(Controls::GetAxis("Horizontal_R"), 0.0f);
    EXPECT_EQ(Controls::GetAxis("Vertical_R"), 0.0f);
    p.PointerUp(aim.point, 5);
    p.Frames(2);
    EXPECT_FALSE(Controls::GetButton("Aim"));
    EXPECT_EQ(Controls::GetAxis("Horizontal_R"), 0.0f);
}

// W goes down under the on-foot set and comes up under the car's, so the press and its release
// fall on different sets. The Vertical axis must still end at zero.
TEST(Controls, SwitchingSetsHandsTheAxesOverAndNothingStaysHeld) {
    Play p(InGame());
    p.Frames(3);
    p.KeyDown(Key::W);
    p.Frames(3);
    Controls::SetControlsByType(Game::ControlsType::Car);
    p.Frames(2);
    p.KeyUp(Key::W);
    p.Frames(2);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0.0f);
    // The get-out button serves as the sign of which set is open: shown with the car's controls,
    // gone again with the on-foot ones.
    EXPECT_EQ(engine::ui::LocateControl("GetOutButton").visible, true);
    Controls::SetControlsByType(Game::ControlsType::Character);
    p.Frames(2);
    EXPECT_FALSE(engine::ui::LocateControl("GetOutButton").visible);
    EXPECT_TRUE(engine::ui::LocateControl("Jump").visible);
}

TEST(Controls, TheMouseLockedForLookingIsFreedByAnOpenPanelAndTakenBackAfter) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p));
    auto& platform = p.Game().Platform();
    p.Press(Key::F2);
    p.Frames(2);
    // The checks that follow mean something only if the pointer is held to begin with, so the test
    // stops here if F2 did not capture it.
    ASSERT_TRUE(platform.PointerCaptured());
    p.Hold(Key::L, 0.5);  // aiming keeps the view free
    EXPECT_TRUE(platform.PointerCaptured());
    // The full map does not pause the game, yet its close button must take a click.
    p.Press(Key::M);
    p.Frames(2);
    EXPECT_FALSE(platform.PointerCaptured());
    ASSERT_TRUE(p.Tap("CloseMap"));
    p.Frames(2);
    // The pause button being shown and uncovered proves the map is really gone before the lock is
    // checked again.
    EXPECT_TRUE(engine::ui::LocateControl("PauseButton").visible && !engine::ui::LocateControl("PauseButton").covered);
    EXPECT_TRUE(platform.PointerCaptured()) << "the lock holds once the panel is gone";
}

TEST(Controls, TheStickThumbStaysInItsRingAndComesBackToItsMiddle) {
    Play p(InGame());
    p.Frames(3);
    auto* joystick = p.Engine().FindObjectOfType<Game::UI::Joystick>();
    ASSERT_NE(joystick, nullptr);
    engine::SceneObject* stick = &joystick->Owner();
    // Looked up and measured afresh on every call, since the thumb moves between calls. The ring's
    // rectangle below is measured once and used throughout.
    auto centre = [&](const char* part) { return engine::ui::RectOf(*stick->FindDeep(part)).ScreenRect().Center(); };
    auto ring = engine::ui::RectOf(*stick->FindDeep("Base")).ScreenRect();
    EXPECT_LT(glm::distance(centre("Thumb"), ring.Center()), 1.0f) << "at rest it sits in the middle";
    // One key for each direction, released before the next, so a fault in one axis is not hidden
    // by the other.
    for (engine::KeyCode key : {Key::W, Key::D}) {
        p.KeyDown(key);
        p.Frames(3);
        const float off = glm::distance(centre("Thumb"), ring.Center());
        // The bounds scale with the ring: for one 200 wide, the thumb's centre must be more than
        // 40 but less than 100 from the middle, and 100 is the ring's radius.
        EXPECT_GT(off, ring.size.x * 0.2f) << "a key pushes it";
        EXPECT_LT(off, ring.size.x * 0.5f) << "and it stays inside the ring";
        p.KeyUp(key);
        p.Frames(3);
        EXPECT_LT(glm::distance(centre("Thumb"), ring.Center()), 1.0f);
    }
}

TEST(Controls, TheGetInButtonAndItsKeyStandClearOfTheAimRing) {
    Play p(InGame());
    p.Frames(3);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    engine::SceneObject* button = interactions->GetInVehicleButton.TryGet();
    ASSERT_NE(button, nullptr);
    // The aim area is found as a sibling of the button, so this lookup needs both to keep the same
    // parent.
    engine::SceneObject* aimArea = button->Parent()->Find("AimArea");
    ASSERT_NE(aimArea, nullptr);
    button->SetActive(true);  // as beside a vehicle: no vehicle is near, so measured before the next choice hides it
    // The layout is run by hand because no frame may pass here: the next frame could hide the
    // button again before it is measured.
    engine::ui::LayOutCanvases();
    const auto aim = engine::ui::RectOf(*aimArea).ScreenRect();
    // The aim area is treated as a circle as wide as its rectangle, so a button may reach into the
    // rectangle's corners without failing.
    const float radius = aim.size.x / 2;
    // The button and everything drawn with it, its key's label too.
    int drawn = 0;
    for (const engine::ui::TreeGraphic& g : engine::ui::CollectGraphics()) {
        if (!g.graphic->Owner().IsChildOf(*button)) continue;
        ++drawn;
        const auto r = engine::ui::RectOf(g.graphic->Owner()).ScreenRect();
        // Clamping the circle's centre into the rectangle gives the rectangle's point nearest to
        // it. With the centre at (0, 0) and a rectangle from (60, 80) to (100, 120) that is (60,
        // 80), at a distance of 100. If the rectangle covers the centre the distance is 0 and the
        // check fails.
        const engine::Vec2 nearest = glm::clamp(aim.Center(), r.min, r.Max());
        EXPECT_GT(glm::distance(nearest, aim.Center()), radius) << g.graphic->Owner().Path() << " lies on the aim ring";
    }
    // Without this count the loop would pass when it found nothing to measure.
    EXPECT_GE(drawn, 2) << "the disc and its key";
}

TEST(Controls, EveryShownKeyLabelCanBeRead) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    p.Frames(5);
    engine::ui::LayOutCanvases();
    std::map<const engine::ui::Graphic*, int> depth;
    // The map answers two questions below: whether a label is drawn at all, and how deep it lies
    // compared with what the ray hits.
    for (const engine::ui::TreeGraphic& g : engine::ui::CollectGraphics()) depth[g.graphic] = g.depth;
    int labels = 0;
    for (engine::ui::KeyBinding* binding : engine::ui::KeyBinding::Active()) {
        engine::SceneObject& control = binding->Owner();
        engine::SceneObject* hint = control.Find("KeyHint");
        if (!control.ActiveInHierarchy() || !hint || !hint->ActiveInHierarchy()) continue;
        const auto* pill = hint->Get<engine::ui::Graphic>();
        // This has to come before depth[pill] is read, since that would insert a missing entry
        // with depth 0. It also skips a hint that has no graphic, as a null pointer is not in the
        // map.
        if (!depth.count(pill)) continue;  // not drawn
        ++labels;
        const engine::Vec2 centre = engine::ui::RectOf(*hint).ScreenRect().Center();
        for (const engine::ui::RaycastResult& hit : engine::ui::EventSystem::RaycastAll(centre)) {
            engine::SceneObject* o = hit.object.TryGet();
            // Hits on the control itself, its children or its ancestors don't count as covering,
            // nor does anything of a lower depth than the label. An unrelated object at the same
            // depth does count.
            if (!o || o->IsChildOf(control) || control.IsChildOf(*o) || hit.depth < depth[pill]) continue;
            ADD_FAILURE() << "the key label of " << control.Path() << " lies under " << o->Path();
            // One report per label is enough, so the search stops at the first object found over
            // it.
            break;
        }
    }
    EXPECT_GT(labels, 10);
}

TEST(Controls, TheGetInButtonShowsTheKindOfVehicleOffered) {
    Play p(InGame());
    p.Frames(3);
    auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
    ASSERT_NE(interactions, nullptr);
    const Game::SpritesForGetInButton& s = interactions->GetInSprites;
    // A set keeps equal pointers once, so two kinds sharing a picture would leave 6 entries. A
    // single missing picture would still count as one entry, which is why null is checked
    // separately.
    const std::set<const engine::ui::Sprite*> kinds{s.Car.get(),    s.Motorbike.get(), s.Bicycle.get(), s.Tank.get(),
                                                    s.Copter.get(), s.Mech.get(),      s.Boat.get()};
    EXPECT_EQ(kinds.size(), 7u) << "a picture of its own for each kind";
    EXPECT_FALSE(kinds.count(nullptr));
    auto& image = *interactions->GetInVehicleButton->Get<engine::ui::Image>();
    int offered = 0;
    for (auto* vehicle : p.Engine().FindObjectsOfType<Game::Vehicle::DrivableVehicle>()) {
        // The call below is not told which vehicle is meant, so the one on offer is set first. No
        // frame runs inside the loop, so the picture is read before the game's own step can choose
        // another vehicle.
        interactions->LastDrivableVehicle = vehicle;
        interactions->SwitchInOutVehicleButtons(true, false, false);
        const auto type = vehicle->GetVehicleType();
        // The boat's picture is the last resort: a vehicle of a type not named above it is
        // expected to show that one.
        const auto& want = type == Game::Vehicle::VehicleType::Car         ? s.Car
                           : type == Game::Vehicle::VehicleType::Motorbike ? s.Motorbike
                           : type == Game::Vehicle::VehicleType::Bicycle   ? s.Bicycle
                           : type == Game::Vehicle::VehicleType::Tank      ? s.Tank
                           : type == Game::Vehicle::VehicleType::Copter    ? s.Copter
                           : type == Game::Vehicle::VehicleType::Mech      ? s.Mech
                                                                           : s.Boat;
        EXPECT_EQ(image.Sprite, want) << vehicle->Owner().Name();
        ++offered;
    }
    EXPECT_GT(offered, 3);
    EXPECT_FALSE(interactions->GetInVehicleButton->Find("Icon")->ActiveSelf()) << "no glyph over the picture";
}

// A lever's two buttons: rolling from one onto the other, the second is down before the first is up. The climb
// pressed while the descent was still held was zeroed by the descent's release, and a helicopter set down on a
// tower's roof with the descent held never rose again.
TEST(Controls, RollingFromOneLeverButtonOntoTheOtherKeepsTheSecondsValue) {
    // A lever is one axis worked by two keys: up drives it to 1, down to -1, and neither leaves it
    // at 0.
    struct Lever {
        Game::ControlsType set;
        const char* axis;
        engine::KeyCode up, down;
    };
    Play p(InGame());
    p.Frames(3);
    for (const Lever& lever : {Lever{Game::ControlsType::Copter, "Vertical_Heli", Key::Space, Key::C},
                               Lever{Game::ControlsType::Moto, "Lean", Key::Q, Key::Z}}) {
        SCOPED_TRACE(lever.axis);
        Controls::SetControlsByType(lever.set);
        p.Frames(2);
        p.KeyDown(lever.down);
        p.Frames(2);
        EXPECT_EQ(Controls::GetAxis(lever.axis), -1.0f);
        // The roll itself: down is held, up is pressed over it, then down is released. The axis
        // goes from -1 to 1 and must stay there, so a release may clear only the value its own
        // button set.
        p.KeyDown(lever.up);
        p.Frames(2);
        p.KeyUp(lever.down);
        p.Frames(2);
        EXPECT_EQ(Controls::GetAxis(lever.axis), 1.0f) << "the climb held is lost with the descent's release";
        // The other order: down is tapped while up stays held. What the axis reads while both are
        // held is left open; once down is released it must be back at 1.
        p.KeyDown(lever.down);
        p.Frames(2);
        p.KeyUp(lever.down);
        p.Frames(2);
        EXPECT_EQ(Controls::GetAxis(lever.axis), 1.0f);
        p.KeyUp(lever.up);
        p.Frames(2);
        EXPECT_EQ(Controls::GetAxis(lever.axis), 0.0f);
        // Held as the set closes, a button is not held in the next one.
        p.KeyDown(lever.down);
        p.Frames(2);
        // The set closes with down still held, and the key comes up under another set, so the
        // lever's own set does not see the release while open. Were the old hold kept, releasing
        // up after the reopening would bring back -1 instead of 0.
        Controls::SetControlsByType(Game::ControlsType::Character);
        p.Frames(2);
        p.KeyUp(lever.down);
        Controls::SetControlsByType(lever.set);
        p.Frames(2);
        p.KeyDown(lever.up);
        p.Frames(2);
        p.KeyUp(lever.up);
        p.Frames(2);
        EXPECT_EQ(Controls::GetAxis(lever.axis), 0.0f);
    }
    Controls::SetControlsByType(Game::ControlsType::Character);
}

/// The keyed controls that show and overlap another, as "A over B": two buttons on one spot take each other's taps.
std::vector<std::string> OverlappingControls() {
    std::vector<std::pair<std::string, engine::ui::Rect>> shown;
    for (engine::ui::KeyBinding* key : engine::ui::KeyBinding::Active()) {
        engine::SceneObject& o = key->Owner();
        if (o.Name() == "MoveStick") continue;  // the stick's wide touch area lies under the buttons near it
        shown.push_back({o.Name(), engine::ui::RectOf(o).ScreenRect()});
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            // Each pair is compared once, as j starts after i. Two rectangles overlap when they do
            // so on both axes, and the strict signs let neighbours touch: one from 0 to 100 and
            // one from 100 to 200 share an edge, not a spot.
            const engine::ui::Rect &a = shown[i].second, &b = shown[j].second;
            if (a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y)
                out.push_back(shown[i].first + " over " + shown[j].first);
        }
    return out;
}

// In a vehicle the weapon choice does not open and Z leans a motorcycle: the hand weapons' buttons go while he
// sits, and come back once he is out. The sight and its switch stay where a gun fires through them. No two buttons
// share a spot, on foot or seated.
TEST(Controls, TheButtonsOfWhatHeCannotUseGoWhileHeSitsInAVehicle) {
    struct Row {
        Game::Vehicle::VehicleList kind;
        bool aims;  ///< whether its guns fire through the sight
    };
    for (const Row row :
         {Row{Game::Vehicle::VehicleList::Cervo, false}, Row{Game::Vehicle::VehicleList::HoneyBadger, true}}) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        // A new game for each row, so the second vehicle is tried by a hero on foot with nothing
        // left over from the first.
        Play p(InGame());
        p.Frames(3);
        auto visible = [](const char* name) { return engine::ui::LocateControl(name).visible; };
        const char* const weapons[] = {"WeaponButton", "WeaponsButton"};
        const char* const sight[] = {"Crosshair", "AutoAimToggle"};
        // The buttons must show on foot first; otherwise a missing or misnamed one would pass as
        // hidden once he sits.
        for (const char* name : weapons) ASSERT_TRUE(visible(name)) << name;
        for (const char* name : sight) ASSERT_TRUE(visible(name)) << name;
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // names of the overlapping pairs.
        EXPECT_EQ(OverlappingControls(), std::vector<std::string>{}) << "on foot";
        auto* vehicle = play::SetDownOnTheStartStreet(p, row.kind).Get<Game::Vehicle::DrivableVehicle>();
        ASSERT_NE(vehicle, nullptr);
        ASSERT_NE(play::SeatTheHero(p, *vehicle), nullptr) << p.Describe();
        for (const char* name : weapons) EXPECT_FALSE(visible(name)) << name;
        // The expected answer depends on the row: hidden for the Cervo, still shown for the
        // HoneyBadger.
        for (const char* name : sight) EXPECT_EQ(visible(name), row.aims) << name;
        EXPECT_EQ(OverlappingControls(), std::vector<std::string>{}) << "seated";

        auto* interactions = Game::PlayerInteractionsManager::Instance.TryGet();
        // Getting out is not possible straight after an entry, so the key waits until the game
        // allows it.
        ASSERT_TRUE(p.Until(8, [&] { return interactions->IsPossibleGetOut(); })) << p.Describe();
        p.Press(Key::E);
        ASSERT_TRUE(p.Until(8, [&] { return !interactions->inVehicle; })) << p.Describe();
        // A few frames are given for the on-foot buttons to come back after inVehicle clears.
        p.Frames(3);
        for (const char* name : weapons) EXPECT_TRUE(visible(name)) << name;
        for (const char* name : sight) EXPECT_TRUE(visible(name)) << name;
    }
}
