#include "content/screens/control_sets.h"

#include "content/screens/hud_sprites.h"
#include "content/screens/vehicle_button_sprites.h"
#include "engine/animation/animator.h"
#include "engine/input/button_handler.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/key_binding.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/small_widgets.h"
#include "game/input/control_panels.h"
#include "game/input/steering_controls.h"

namespace Content::Screens {

using engine::Vec2;
namespace Anchor = engine::ui::Anchor;
using engine::ui::Ui;
namespace Key = engine::Key;
using namespace Game::UI;

namespace {
constexpr float kStickBase = 300;  ///< canvas units
constexpr float kStickThumb = 130;
constexpr int kStickRange = 110;
constexpr float kButton = 118;  ///< a main action button
constexpr float kSmallButton = 92;
constexpr char32_t kBlowGlyph = 0xea2c;  ///< a boxing glove: F strikes
constexpr float kGloveScale = 0.7f;      ///< the glove's size over its button's; the other glyphs take half
constexpr char32_t kShotGlyph = 0xe1b3;  ///< a crosshair: F shoots

/// A transparent rectangle that takes pointers.
Ui Area(const Ui& parent, std::string name) {
    Ui a = parent.Panel(std::move(name), engine::Vec4{1, 1, 1, 0});
    return a;
}

/// An animated panel: the menu panel manager opens it through its animator.
Ui PanelObject(const Ui& parent, std::string name) {
    Ui p = parent.Child(std::move(name)).Fill();
    p.Object().Add<engine::Animator>();
    return p;
}

}  // namespace

Ui HoldButton(const Ui& parent, const std::string& name, char32_t icon, Vec2 anchor, Vec2 position, float size,
              engine::KeyCode key) {
    Ui b = parent.Picture(name, DiscSprite());
    b.Place(anchor, position, {size, size});
    b.Icon("Icon", icon, size * 0.5f).Fill().ClickThrough();
    auto& handler = b.Object().Add<engine::input::ButtonHandler>();
    handler.Name = name;
    auto& down = b.Object().Add<ButtonOnDown>();
    auto& up = b.Object().Add<ButtonOnUp>();
    down.OnDownEvents.AddAuthored(handler, [&handler] { handler.SetDownState(); });
    up.OnUpEvents.AddAuthored(handler, [&handler] { handler.SetUpState(); });
    if (key) b.Key(key);
    return b;
}

namespace {

/// Two round buttons that hold a named axis at +1 and -1 while pressed: the helicopter's climb, a rider's lean.
void AxisButtons(const Ui& parent, const std::string& axis, char32_t iconUp, char32_t iconDown, Vec2 anchor,
                 Vec2 position, engine::KeyCode keyUp, engine::KeyCode keyDown) {
    auto& lever = parent.Object().AddChild(axis + "Lever").Add<ControlButtonManager>();
    lever.AxisName = axis;
    for (float value : {1.0f, -1.0f}) {
        Ui b = parent.Picture(axis + (value > 0 ? "Up" : "Down"), DiscSprite());
        b.Place(anchor, position + Vec2{0, value > 0 ? kSmallButton + 20 : 0}, {kSmallButton, kSmallButton});
        b.Icon("Icon", value > 0 ? iconUp : iconDown, kSmallButton * 0.5f).Fill().ClickThrough();
        b.Object().Add<ButtonOnDown>().OnDownEvents.AddAuthored(lever, [&lever, value] { lever.Press(value); });
        b.Object().Add<ButtonOnUp>().OnUpEvents.AddAuthored(lever, [&lever, value] { lever.Release(value); });
        b.Key(value > 0 ? keyUp : keyDown);
    }
}

Joystick& MoveStick(const Ui& panel) {
    // Keys put their finger on the area's centre, where the base sits.
    Ui area = Area(panel, "MoveStick").Place(Anchor::BottomLeft, {40, 40}, {620, 560});
    Ui base = area.Picture("Base", RingSprite()).Place(Anchor::Center, {0, 0}, {kStickBase, kStickBase});
    base.ClickThrough();
    // Thumb and base share a parent and a centred pivot: the stick moves one against the other, so a pivot in
    // the thumb's corner would push it out of its ring by half its size.
    Ui thumb = area.Picture("Thumb", DiscSprite()).Place(Anchor::Center, {0, 0}, {kStickThumb, kStickThumb});
    thumb.ClickThrough();
    auto& stick = area.Object().Add<Joystick>();
    stick.Thumb = thumb.Rect();
    stick.Base = base.Rect();
    stick.MovementRange = kStickRange;
    stick.StaticPosition = true;
    auto& keys = area.Object().Add<engine::ui::KeyBinding>();
    keys.Up = Key::W, keys.Down = Key::S, keys.Left = Key::A, keys.Right = Key::D;
    keys.DragDistance = static_cast<float>(kStickRange);
    return stick;
}

TouchPad& LookPad(const Ui& panel) {
    Ui area = Area(panel, "LookPad");
    area.Rect().SetAnchors({0.42f, 0}, {1, 0.82f});
    area.Rect().SetOffsets(Vec2{0}, Vec2{0});
    auto& pad = area.Object().Add<TouchPad>();
    pad.HorizontalAxisName = "Horizontal_R";
    pad.VerticalAxisName = "Vertical_R";
    pad.ControlType = ControlStyle::Look;
    pad.Sensitivity = 1.0f;
    return pad;
}

JoyPad& AimArea(const Ui& panel, TouchPad& look) {
    Ui area = panel.Picture("AimArea", RingSprite()).Place(Anchor::BottomRight, {-330, 300}, {190, 190});
    area.Icon("Icon", 0xe55c, 80).Fill().ClickThrough();  // a crosshair
    Ui base = area.Child("Base").Place(Anchor::Center, {0, 0}, {190, 190});
    Ui thumb = area.Child("Thumb").Place(Anchor::Center, {0, 0}, {80, 80});
    auto& pad = area.Object().Add<JoyPad>();
    pad.Thumb = thumb.Rect();
    pad.Base = base.Rect();
    pad.HorizontalAxisName = "Horizontal_R";
    pad.VerticalAxisName = "Vertical_R";
    pad.PadControlStyle = ControlStyle::Look;
    pad.JoySensitivity = 0.005f;
    pad.JoySensitivityLimit = 0.2f;
    pad.SetEnabled(false);
    area.Object().Add<engine::input::ButtonHandler>();
    auto& switcher = area.Object().Add<LookControlsSwitcher>();
    switcher.TouchPad = look;
    switcher.JoyPad = pad;
    return pad;
}

template <class PanelClass>
PanelClass& CharacterControlsOn(const Ui& panel) {
    auto& look = LookPad(panel);
    auto& move = MoveStick(panel);
    auto& aim = AimArea(panel, look);
    auto& p = panel.Object().Add<PanelClass>();
    p.MoveJoystick = move;
    p.RotatePad = look;
    p.AimJoystick = aim;
    return p;
}

/// The hero's attack button, whose picture follows the weapon in his hand.
void AttackButton(const Ui& panel, Vec2 position, float size) {
    Ui button = HoldButton(panel, "Fire", kBlowGlyph, Anchor::BottomRight, position, size, Key::F);
    // The glove's glyph draws small inside its em: at the other buttons' size it was hard to make out.
    button.Find("Icon").FontSize(size * kGloveScale);
    Ui shot = button.Icon("ShotIcon", kShotGlyph, size * 0.5f).Fill().ClickThrough();
    auto& icon = button.Object().Add<Game::AttackButtonIcon>();
    icon.BlowIcon = button.Find("Icon").Object();
    icon.ShotIcon = shot.Object();
    shot.Object().SetActive(false);
}

void OnFootButtons(const Ui& panel) {
    HoldButton(panel, "Jump", 0xe5d8, Anchor::BottomRight, {-60, 60}, kButton + 20, Key::Space);
    AttackButton(panel, {-230, 90}, kButton);
    HoldButton(panel, "Sprint", 0xe566, Anchor::BottomRight, {-60, 230}, kSmallButton, Key::LeftShift);
    HoldButton(panel, "Crouch", 0xe313, Anchor::BottomRight, {-90, 360}, kSmallButton, Key::C);
    HoldButton(panel, "ShootRope", 0xe157, Anchor::BottomRight, {-60, 490}, kSmallButton, Key::Q);
    HoldButton(panel, "Fly", 0xe539, Anchor::BottomRight, {-200, 560}, kSmallButton, Key::X);
    HoldButton(panel, "SuperKick", 0xe3e4, Anchor::BottomRight, {-470, 60}, kSmallButton, Key::V);
    HoldButton(panel, "Action", 0xe913, Anchor::BottomRight, {-610, 60}, kSmallButton, Key::G);
    // Above the aim ring with its key label: at 470 both lay on the ring.
    Ui getIn = HoldButton(panel, "GetInButton", 0xe531, Anchor::BottomRight, {-360, 530}, kSmallButton, Key::E);
    // Its picture shows the vehicle offered, swapped whole: the glyph would draw over it.
    getIn.Get<engine::ui::Image>().Sprite = GetInButtonSprites().Car;
    getIn.Find("Icon").Object().SetActive(false);
    getIn.Hidden();
    HoldButton(panel, "Transformation", 0xe86a, Anchor::BottomRight, {-480, 470}, kSmallButton, Key::T).Hidden();
}

void CharacterSet(const Ui& controls, Game::MenuPanelManager& manager) {
    Ui set = PanelObject(controls, "Character");
    auto& sub = set.Object().Add<SubPanelsController>();
    sub.ControlsType = Game::ControlsType::Character;
    manager.FirstOpen = set.Object().Get<engine::Animator>();

    Ui ground = set.Child("OnGroundControls").Fill();
    CharacterControlsOn<SubCharacterPanel>(ground);
    OnFootButtons(ground);

    Ui fly = set.Child("SuperFlyControls").Fill();
    CharacterControlsOn<SubCharacterPanel>(fly);
    HoldButton(fly, "Fly", 0xe539, Anchor::BottomRight, {-60, 60}, kButton + 20, Key::X);
    HoldButton(fly, "Sprint", 0xe566, Anchor::BottomRight, {-230, 90}, kButton, Key::LeftShift);
    AttackButton(fly, {-60, 230}, kSmallButton);
    fly.Object().SetActive(false);
    sub.ControlPanels = {ground.Object(), fly.Object()};
}

/// A ring over a fire button that fills as its weapon reloads.
engine::ui::Image& ReloadRing(const Ui& button) {
    Ui ring = button.Picture("Reload", RingSprite(), engine::Vec4{1, 0.78f, 0.25f, 0.95f}).Fill().ClickThrough();
    auto& image = ring.Get<engine::ui::Image>();
    image.Type = engine::ui::ImageType::Filled;
    image.Fill = engine::ui::FillMethod::Radial360;
    image.Origin = 2;  // from the top
    image.SetFillAmount(1);
    return image;
}

/// The helicopter's, tank's and mech's sets: their own panels, with the get-out button shown once boarded and a
/// reload ring on the heavy weapon's button.
void ArmedPanel(const Ui& set, Game::ControlsType type, Joystick& move, TouchPad& look, const Ui& getOut,
                engine::ui::Image& reload) {
    switch (type) {
        case Game::ControlsType::Copter: {
            auto& panel = set.Object().Add<HelicopterControlPanel>();
            panel.MoveJoystick = move;
            panel.RotatePad = look;
            panel.GetOutButton = getOut.Object();
            panel.ReloadIndicator = reload;
            panel.ControlsType = type;
            break;
        }
        case Game::ControlsType::Tank: {
            auto& panel = set.Object().Add<TankControlPanel>();
            panel.Joysticks = {move};
            panel.GetOutButton = getOut.Object();
            panel.ReloadIndicator = reload;
            panel.ControlsType = type;
            break;
        }
        case Game::ControlsType::Mech: {
            auto& panel = set.Object().Add<MechControlPanel>();
            panel.MoveJoystick = move;
            panel.RotatePad = look;
            panel.GetOutButton = getOut.Object();
            panel.ReloadIndicator = reload;
            panel.RotateLeft = set.Object().FindDeep("TurnLeft");
            panel.RotateRight = set.Object().FindDeep("TurnRight");
            panel.ControlsType = type;
            break;
        }
        default:
            break;
    }
}

/// A vehicle set: a stick for steering and throttle, and the get-out and transformation buttons.
void VehicleSet(const Ui& controls, const char* name, Game::ControlsType type) {
    Ui set = PanelObject(controls, name);
    Joystick& move = MoveStick(set);
    TouchPad& look = LookPad(set);
    Ui getOut = HoldButton(set, "GetOutButton", 0xe879, Anchor::TopRight, {-420, -240}, kSmallButton, Key::E);
    HoldButton(set, "Transformation", 0xe86a, Anchor::TopRight, {-540, -240}, kSmallButton, Key::T).Hidden();
    engine::ui::Image* reload = nullptr;
    if (type == Game::ControlsType::Tank || type == Game::ControlsType::Copter || type == Game::ControlsType::Mech) {
        Ui fire = HoldButton(set, "Fire", kShotGlyph, Anchor::BottomRight, {-60, 60}, kButton, Key::F);
        if (type == Game::ControlsType::Tank) reload = &ReloadRing(fire);
    }
    if (type == Game::ControlsType::Copter || type == Game::ControlsType::Mech)
        reload = &ReloadRing(HoldButton(set, "Fire2", 0xe3e8, Anchor::BottomRight, {-230, 90}, kButton, Key::R));
    if (type == Game::ControlsType::Mech) {
        // The big-foot mech's quarter turns on the spot; its panel shows them for that mech alone.
        HoldButton(set, "TurnLeft", 0xe419, Anchor::BottomRight, {-530, 60}, kSmallButton, Key::Z).Hidden();
        HoldButton(set, "TurnRight", 0xe41a, Anchor::BottomRight, {-420, 60}, kSmallButton, Key::X).Hidden();
    }
    // The radio reads an axis: up for the next station, down for the one before, each as it is let go.
    if (type == Game::ControlsType::Car)
        AxisButtons(set, "Radio", 0xe044, 0xe045, Anchor::TopRight, {-300, -360}, Key::R, Key::O);
    if (type == Game::ControlsType::Copter)
        AxisButtons(set, "Vertical_Heli", 0xe5d8, 0xe5db, Anchor::BottomRight, {-400, 60}, Key::Space, Key::C);
    if (type == Game::ControlsType::Moto || type == Game::ControlsType::Bike)
        AxisButtons(set, "Lean", 0xe5d8, 0xe5db, Anchor::BottomRight, {-60, 60}, Key::Q, Key::Z);
    if (type == Game::ControlsType::Bike)
        HoldButton(set, "Jump", 0xe5d8, Anchor::BottomRight, {-230, 90}, kButton, Key::Space);
    if (reload) {
        ArmedPanel(set, type, move, look, getOut, *reload);
    } else {
        auto& panel = set.Object().Add<CarControlPanel>();
        panel.ControlsType = type;
    }
    set.Object().SetActive(false);
}
}  // namespace

engine::SceneObject& BuildGameControls(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("UI");
    engine::SceneObject& canvasObject = root.AddChild("Canvas");
    auto& canvas = canvasObject.Add<engine::ui::Canvas>();
    canvas.ReferenceResolution = {1920, 1080};
    Ui canvasUi(canvasObject);
    Ui game = canvasUi.Child("Game").Fill();
    Ui controls = game.Child("Controls").Fill();
    auto& manager = controls.Object().Add<Game::MenuPanelManager>();
    CharacterSet(controls, manager);
    VehicleSet(controls, "Car", Game::ControlsType::Car);
    VehicleSet(controls, "Moto", Game::ControlsType::Moto);
    VehicleSet(controls, "Bike", Game::ControlsType::Bike);
    VehicleSet(controls, "Tank", Game::ControlsType::Tank);
    VehicleSet(controls, "Copter", Game::ControlsType::Copter);
    VehicleSet(controls, "Mech", Game::ControlsType::Mech);
    controls.Object().Add<ControlsPanelManager>();
    return root;
}

}  // namespace Content::Screens
