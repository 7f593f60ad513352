#include "play/soak/soak_player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "content/arena/arena_place.h"
#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/core/doors/closed_room.h"
#include "game/input/controls.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/helicopter.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace soak {

namespace Key = engine::Key;
using engine::Vec2;
using engine::Vec3;
using Game::Vehicle::DrivableVehicle;

namespace {

constexpr double kFps = 30;                 ///< frames per game second of the plays
constexpr double kSampleEvery = 30;         ///< game seconds between looks at objects and memory, at most...
constexpr double kSamplesARun = 12;         ///< ...so that a short run, part of it in the arena, has enough
constexpr int kWayOutTaps = 12;             ///< taps within which every panel must give way to the street
constexpr double kWayOutSeconds = 45;       ///< game seconds a death, cutscene or load may hold the HUD away
constexpr float kMoved = 0.5f;              ///< m that count as having moved
constexpr int kFailuresBeforeStop = 3;      ///< a broken run tells little more after this many
constexpr double kLongestArenaStay = 90;    ///< game seconds before the player leaves the arena by the menu
constexpr float kRideReach = 25;            ///< m within which he walks to a vehicle; beyond, a taxi brings him
constexpr float kRoomAtTheDoor = 0.4f;      ///< m round his chest that must be clear where the taxi puts him down
constexpr double kButtonDelayMargin = 0.5;  ///< s past the vehicle buttons' own delay that he waits at a door
constexpr double kSeatSeconds = 3;          ///< s he may still take to sit before the get-out key works
constexpr float kRideWalkBase = 4;          ///< s a walk to a door may take on top of its length at...
constexpr float kRideWalkSpeed = 2;         ///< m/s: well under his run, for the turns round the car
constexpr float kFallHeight = 70;           ///< m above the street that no one survives
constexpr size_t kStepsReported = 15;       ///< actions a failure lists, the last one last

/// The keys of the README's table, on foot and in vehicles.
constexpr engine::KeyCode kKeys[] = {
    Key::Space, Key::LeftShift, Key::C,    Key::F,    Key::Q,    Key::X,    Key::V,    Key::G,  Key::L,   Key::Z,
    Key::E,     Key::T,         Key::P,    Key::J,    Key::H,    Key::K,    Key::M,    Key::U,  Key::N,   Key::Tab,
    Key::Y,     Key::Escape,    Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::F2, Key::F12, Key::Return};
constexpr engine::KeyCode kMoveKeys[] = {Key::W, Key::A, Key::S, Key::D};

std::string KeyName(engine::KeyCode key) {
    switch (key) {
        case Key::Space:
            return "Space";
        case Key::LeftShift:
            return "Shift";
        case Key::Escape:
            return "Escape";
        case Key::Tab:
            return "Tab";
        case Key::Return:
            return "Return";
        case Key::F2:
            return "F2";
        case Key::F12:
            return "F12";
        default:
            return key < 128 ? std::string(1, static_cast<char>(std::toupper(key))) : std::to_string(key);
    }
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

/// A control that leaves a panel: close, back, continue and their kin.
bool IsWayOut(const std::string& name) {
    static const char* kWords[] = {"close", "back", "continue", "resume", "skip", "cancel",
                                   "leave", "exit", "done",     "later",  "ok"};
    const std::string n = Lower(name);
    if (n == "no") return true;
    for (const char* w : kWords)
        if (n.find(w) != std::string::npos) return true;
    return false;
}

/// Controls the restless player leaves alone: quitting ends the run it is there to watch.
bool IsOffLimits(const std::string& name) { return Lower(name).find("quit") != std::string::npos; }

bool Reachable(std::string_view name) {
    auto t = engine::ui::LocateControl(name);
    return t.visible && !t.covered;
}

Game::Player* HeroOf(play::Play& p) {
    try {
        return &play::Hero(p);
    } catch (const std::exception&) {
        return nullptr;
    }
}

Game::PlayerInteractionsManager* Interactions() { return Game::PlayerInteractionsManager::Instance.TryGet(); }

/// What can refuse a get-in press, read just before it.
std::string PressState(Game::Player& hero, DrivableVehicle& vehicle) {
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    std::string out = fmt::format(" kind {}", static_cast<int>(vehicle.GetVehicleType()));
    if (!vehicle.IsAbleToEnter()) out += " vehicle moving";
    if (auto* interactions = Interactions(); interactions && !interactions->InteractionsAllowed())
        out += " interactions barred";
    if (controller && !controller->AnimOnGround()) out += " off the ground";
    if (controller && controller->TweakStart()) out += " in a seat move";
    if (!hero.Enabled()) out += " hero disabled";
    if (auto* interactions = Interactions(); interactions && interactions->MovePlayerToVehicle) out += " sliding";
    return out;
}

/// Why a get-in that was offered and pressed came to nothing, told by what is left of it.
std::string WhyNotIn(Game::Player& hero, DrivableVehicle& vehicle) {
    auto* interactions = Interactions();
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    if (!interactions || interactions->LastDrivableVehicle != &vehicle) return "another vehicle was offered";
    if (hero.MoveToCar) return "still walking to the door";
    if (interactions->MovePlayerToVehicle) return "still sliding onto the seat";
    if (!vehicle.IsAbleToEnter()) return "the vehicle drove off";
    if (controller && !controller->AnimOnGround()) return "off the ground";
    if (controller && controller->TweakStart()) return "in a seat move";
    return fmt::format("nothing started ({:.1f} m from it)",
                       glm::distance(hero.Owner().Position(), vehicle.Owner().Position()));
}

/// Why a press of the get-out key left him seated: what the exit's own checks and the vehicle say.
std::string WhyNotOut(Game::Player& hero, DrivableVehicle& vehicle) {
    auto* interactions = Interactions();
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    const auto button = engine::ui::LocateControl("GetOutButton");
    const Vec3 at = vehicle.Owner().Position();
    const auto* body = vehicle.MainRigidbody();
    return fmt::format(
        "possible {}, seat move {}, sliding in {}, button {}, vehicle at ({:.1f}, {:.1f}, {:.1f}) "
        "moving {:.1f} m/s, his parent {}",
        interactions && interactions->IsPossibleGetOut(), controller && controller->TweakStart(),
        interactions && interactions->MovePlayerToVehicle,
        button.covered   ? "covered by " + button.coveredBy
        : button.visible ? "shown"
                         : "hidden",
        at.x, at.y, at.z, body ? glm::length(body->Velocity()) : 0.0f,
        hero.Owner().Parent() ? hero.Owner().Parent()->Path() : "none");
}

/// What holds a dead hero back: his state, the game's clock and what a finger can press.
std::string WhyNotBack(play::Play& p) {
    std::string out = "no hero";
    if (Game::Player* hero = HeroOf(p)) {
        const Vec3 at = hero->Owner().Position();
        out = fmt::format("dead {}, active {}, health {:.1f}, at ({:.1f}, {:.1f}, {:.1f})", hero->Dead,
                          hero->Owner().ActiveInHierarchy(), hero->Health.Current, at.x, at.y, at.z);
    }
    out += fmt::format(", time scale {}, game time held {}; reachable:", engine::Time::TimeScale(),
                       engine::Time::GameTimeHeld());
    for (const auto& c : engine::ui::ReachableControls()) out += " " + c.path;
    return out;
}

/// What the stuck check reports: the stick's input, his state and whether a control lies over the stick.
std::string HeroState(Game::Player& hero) {
    const auto stick = engine::ui::LocateControl("MoveStick");
    auto* controller = hero.Owner().Get<Game::AnimationController>();
    std::string out =
        fmt::format("stick ({:.2f}, {:.2f}) {}, move state {}, enabled {}, parent {}, walking to a car {}",
                    Game::Controls::GetAxis("Horizontal"), Game::Controls::GetAxis("Vertical"),
                    stick.covered   ? "covered by " + stick.coveredBy
                    : stick.visible ? "shown"
                                    : "hidden",
                    static_cast<int>(hero.CurrentMoveState()), hero.Enabled(),
                    hero.Owner().Parent() ? hero.Owner().Parent()->Path() : "none", hero.MoveToCar);
    if (controller) {
        const engine::Vec3 v = controller->Velocity();
        const engine::Vec2 mults = controller->SpeedMults();
        out += fmt::format(
            ", on ground {}, animation state {}, forward {:.2f}, speed x{:.2f} / x{:.2f}, velocity "
            "({:.2f}, {:.2f}, {:.2f})",
            controller->AnimOnGround(), static_cast<int>(controller->CurAnimState()), controller->GetForwardAmount(),
            mults.x, mults.y, v.x, v.y, v.z);
    }
    if (auto* body = hero.Owner().Get<engine::Rigidbody>())
        out +=
            fmt::format(", kinematic {}, constraints {}", body->IsKinematic(), static_cast<int>(body->Constraints()));
    // What holds him: the solids and triggers round his body.
    constexpr float kReach = 0.8f;  ///< m round his chest
    out += "; touching";
    for (const engine::Collider* c : engine::Physics::OverlapSphere(hero.Owner().Position() + engine::Vec3{0, 1, 0},
                                                                    kReach, engine::LayerMask::Everything()))
        if (!c->Owner().IsChildOf(hero.Owner()))
            out += fmt::format(" {} (layer {}{})", c->Owner().Path(), c->Owner().Layer(),
                               c->IsTrigger() ? ", trigger" : "");
    return out;
}

/// The city's HUD is up and the game runs: no panel holds it, whether or not it covers the HUD's buttons.
bool HudUp(play::Play& p) {
    return p.SceneIs("Game") && engine::Time::TimeScale() > 0 && !engine::Time::GameTimeHeld() &&
           Reachable("PauseButton");
}

bool InArena(play::Play& p) {
    return p.Engine().FindScene(Content::Arena::kArenaScene) || Game::ClosedRoom::Current() != nullptr;
}

}  // namespace

SoakPlayer::SoakPlayer(play::Play& p, uint64_t seed) : m_play(p), m_seed(seed), m_random(seed), m_watch(p) {}

void SoakPlayer::Run(double gameSeconds) {
    const int64_t firstFrame = engine::Time::FrameCount();
    auto played = [&] { return static_cast<double>(engine::Time::FrameCount() - firstFrame) / kFps; };
    double arenaSince = -1;
    while (played() < gameSeconds && m_failures < kFailuresBeforeStop) {
        const int64_t before = engine::Time::FrameCount();
        m_lastAction = "nothing";
        const bool lastThird = gameSeconds >= kLongEnoughForEverything && played() > gameSeconds * 2 / 3;
        const std::optional<Action> due = lastThird ? Due() : std::nullopt;
        Do(due ? *due : Choose());
        m_recent.push_back(fmt::format("{:.1f} s {}", m_figures.gameSeconds, m_lastAction));
        if (m_recent.size() > kStepsReported) m_recent.pop_front();
        if (InArena(m_play)) {
            if (arenaSince < 0) arenaSince = played();
            if (played() - arenaSince > kLongestArenaStay) ToTheMenuAndBack();
        } else {
            arenaSince = -1;
        }
        if (engine::Time::FrameCount() == before) Step(0.1);
        if (engine::Time::FrameCount() == before) return Fail("the game stopped stepping");
        ++m_figures.actions;
        m_figures.gameSeconds = played();
        if (std::string wrong = m_watch.Check(); !wrong.empty()) Fail(wrong);
        if (m_figures.gameSeconds >= m_nextSample && m_play.SceneIs("Game") && !InArena(m_play)) {
            m_watch.TakeSample(m_figures.gameSeconds);
            m_nextSample = m_figures.gameSeconds + std::min(kSampleEvery, gameSeconds / kSamplesARun);
        }
    }
}

// A seed whose dice kept it out of the arena, or from a fall that kills, goes there in its last third: a gliding
// fall may come down on a roof, and few seeds roll many falls.
std::optional<SoakPlayer::Action> SoakPlayer::Due() const {
    if (!m_figures.done.count("arena")) return Action::Arena;
    if (!m_figures.done.count("death")) return Action::Fall;
    return std::nullopt;
}

SoakPlayer::Action SoakPlayer::Choose() {
    struct Weighted {
        Action action;
        int weight;
    };
    static constexpr Weighted kWeights[] = {
        {Action::Walk, 30},      {Action::Key, 16},     {Action::Look, 8}, {Action::TapAnywhere, 6},
        {Action::TapButton, 14}, {Action::Ride, 12},    {Action::Fall, 3}, {Action::Menu, 2},
        {Action::Arena, 2},      {Action::Minimise, 3}, {Action::Taxi, 4},
    };
    int total = 0;
    for (const auto& w : kWeights) total += w.weight;
    int pick = Below(total);
    for (const auto& w : kWeights) {
        if (pick < w.weight) return w.action;
        pick -= w.weight;
    }
    return Action::Walk;
}

void SoakPlayer::Do(Action a) {
    // Most actions start from the street; some begin wherever the last one left him, so panels get explored.
    const bool explore = a == Action::TapButton || a == Action::Key || a == Action::TapAnywhere;
    if (!explore || Below(3) == 0)
        if (!BackToTheStreet()) return;
    switch (a) {
        case Action::Walk:
            return Walk();
        case Action::Key:
            return PressAKey();
        case Action::Look:
            return Look();
        case Action::TapAnywhere:
            return TapAnywhere();
        case Action::TapButton:
            return TapAButton();
        case Action::Ride:
            return Ride();
        case Action::Fall:
            return Fall();
        case Action::Menu:
            return ToTheMenuAndBack();
        case Action::Arena:
            return IntoTheArena();
        case Action::Minimise:
            return Minimise();
        case Action::Taxi:
            return Taxi();
    }
}

void SoakPlayer::Step(double seconds) { m_play.Frames(std::max(1, static_cast<int>(seconds * kFps + 0.5))); }

void SoakPlayer::Missed(const std::string& kind, const std::string& why) { ++m_figures.missed[kind + ": " + why]; }

void SoakPlayer::Fail(const std::string& what) {
    ++m_failures;
    std::string steps;
    for (const std::string& step : m_recent) steps += "\n  " + step;
    ADD_FAILURE() << "seed " << m_seed << " at " << fmt::format("{:.1f}", m_figures.gameSeconds) << " game s, after "
                  << m_lastAction << ": " << what << "\nthe last steps:" << steps << "\n"
                  << m_play.Describe();
}

bool SoakPlayer::OnFootInTheStreet() const {
    auto* hero = HeroOf(m_play);
    auto* interactions = Interactions();
    return m_play.SceneIs("Game") && hero && !hero->Dead && hero->Owner().ActiveInHierarchy() && interactions &&
           !interactions->inVehicle && !InArena(m_play) && HudUp(m_play);
}

bool SoakPlayer::BackToTheStreet() {
    int taps = 0;
    const int64_t since = engine::Time::FrameCount();
    while (static_cast<double>(engine::Time::FrameCount() - since) / kFps < kWayOutSeconds) {
        if (HudUp(m_play)) return true;
        const auto controls = engine::ui::ReachableControls();
        const engine::ui::ReachableControl* out = nullptr;
        for (const auto& c : controls)
            if (IsWayOut(c.name) && !IsOffLimits(c.name)) {
                out = &c;
                break;
            }
        // Where a panel offers no way out, the way on: the menu's Play, or the arena's first visit, which locks
        // everything but its tutorial.
        for (const auto& c : controls)
            if (!out && (c.name == "PlayButton" || c.name == "ArenaTutorial")) out = &c;
        if (out && taps < kWayOutTaps) {
            ++taps;
            m_play.TapAt(out->point);
            Step(0.5);
        } else {
            Step(1);  // a death, a cutscene or a load passes by itself
        }
    }
    std::string names;
    for (const auto& c : engine::ui::ReachableControls()) names += " " + c.path;
    Fail(fmt::format("no way back to the street after {} taps; reachable:{}", taps, names.empty() ? " none" : names));
    return false;
}

void SoakPlayer::Walk() {
    m_lastAction = "a walk out of the vehicle";
    if (auto* interactions = Interactions(); interactions && interactions->inVehicle) {
        m_play.Press(Key::E);
        m_play.Until(8, [&] { return !interactions->inVehicle; });
        return;
    }
    const bool judged = OnFootInTheStreet();
    Game::Player* hero = HeroOf(m_play);
    const Vec3 from = hero ? hero->Owner().Position() : Vec3{0};
    const int direction = Below(4);
    const engine::KeyCode first = kMoveKeys[direction];
    const engine::KeyCode second = kMoveKeys[(direction + 1 + 2 * Below(2)) % 4];  // never the opposite one
    const double seconds = Uniform(1.5, 5);
    m_lastAction = "a walk " + KeyName(first);
    m_play.KeyDown(first);
    if (Below(3) == 0) m_play.KeyDown(second), m_lastAction += "+" + KeyName(second);
    if (Below(3) == 0) m_play.KeyDown(Key::LeftShift), m_lastAction += " sprinting";
    Step(seconds / 2);
    if (Below(4) == 0) m_play.Press(Key::Space), m_lastAction += " with a jump";
    Step(seconds / 2);
    for (engine::KeyCode k : {first, second, Key::LeftShift}) m_play.KeyUp(k);
    Step(0.2);
    if (judged && OnFootInTheStreet() && hero && glm::distance(hero->Owner().Position(), from) < kMoved)
        ExpectHeMoves();
    else
        ++m_figures.done["walk"];
}

void SoakPlayer::ExpectHeMoves() {
    Game::Player* hero = HeroOf(m_play);
    const Vec3 from = hero->Owner().Position();
    std::string seen;
    for (engine::KeyCode k : kMoveKeys) {
        m_play.KeyDown(k);
        Step(0.4);
        if (seen.empty()) seen = HeroState(*hero);
        m_play.Press(Key::Space);
        Step(1.6);
        m_play.KeyUp(k);
        Step(0.2);
        if (!OnFootInTheStreet() || glm::distance(hero->Owner().Position(), from) >= kMoved) {
            ++m_figures.done["walk"];
            return;
        }
    }
    Fail(fmt::format("the hero is stuck at ({:.1f}, {:.1f}, {:.1f}): no key moves him; with W held: {}", from.x, from.y,
                     from.z, seen));
}

void SoakPlayer::PressAKey() {
    const engine::KeyCode key = kKeys[Below(static_cast<int>(std::size(kKeys)))];
    m_lastAction = "the key " + KeyName(key);
    if (key == Key::F || key == Key::L)
        m_play.Hold(key, Uniform(0.3, 2));  // fire and the laser are held
    else
        m_play.Press(key);
    Step(Uniform(0.2, 1.5));
    ++m_figures.done["key"];
}

void SoakPlayer::Look() {
    m_lastAction = "a look round";
    const Vec2 size{1280, 720};
    const Vec2 from{Uniform(size.x * 0.55, size.x * 0.95), Uniform(size.y * 0.2, size.y * 0.8)};
    const Vec2 to = glm::clamp(from + Vec2{Uniform(-300, 300), Uniform(-150, 150)}, Vec2{0}, size);
    m_play.Drag(from, to, Uniform(0.2, 1.2), 7);
    ++m_figures.done["look"];
}

void SoakPlayer::TapAnywhere() {
    m_lastAction = "a tap anywhere";
    const Vec2 at{Uniform(0, 1280), Uniform(0, 720)};
    // A stray tap may land on a quit button too; the one exception is the game's own way out.
    for (const auto& c : engine::ui::ReachableControls())
        if (IsOffLimits(c.name) && glm::distance(c.point, at) < 80) return;
    m_play.TapAt(at, 4);
    Step(Uniform(0.2, 1));
    ++m_figures.done["tap"];
}

void SoakPlayer::TapAButton() {
    std::vector<engine::ui::ReachableControl> controls;
    for (auto& c : engine::ui::ReachableControls())
        if (!IsOffLimits(c.name)) controls.push_back(std::move(c));
    if (controls.empty()) return Step(0.5);
    const auto& c = controls[static_cast<size_t>(Below(static_cast<int>(controls.size())))];
    m_lastAction = "a tap on " + c.path;
    m_play.TapAt(c.point);
    Step(Uniform(0.3, 2));
    ++m_figures.done["button"];
}

void SoakPlayer::Ride() {
    if (!OnFootInTheStreet()) return;
    Game::Player& hero = play::Hero(m_play);
    auto* interactions = Interactions();
    DrivableVehicle* vehicle = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto* v : m_play.Engine().FindObjectsOfType<DrivableVehicle>()) {
        if (!v->IsAbleToEnter()) continue;
        const float d = glm::distance(v->Owner().Position(), hero.Owner().Position()) + (Below(2) ? 0.0f : 30.0f);
        if (d < best) vehicle = v, best = d;
    }
    if (!vehicle) return Missed("ride", "no vehicle to enter");
    m_lastAction = "a ride in " + vehicle->Owner().Name();
    Vec3 door = vehicle->GetExitPosition(true);
    Vec3 away = engine::Normalized(engine::Flat(door - vehicle->Owner().Position()));
    // The walker goes straight, so a far vehicle behind a block is reached by taxi: to the other door when a wall
    // stands beside this one, as a taxi would not put him down inside a building.
    if (glm::distance(vehicle->Owner().Position(), hero.Owner().Position()) > kRideReach) {
        const auto standing = [&](const Vec3& at) { return at + away * 2.5f + Vec3{0, 0.3f, 0}; };
        if (engine::Physics::CheckSphere(standing(door) + Vec3{0, 1, 0}, kRoomAtTheDoor, hero.BlockedLayerMask,
                                         engine::QueryTriggers::Ignore)) {
            door = vehicle->GetExitPosition(false);
            away = engine::Normalized(engine::Flat(door - vehicle->Owner().Position()));
        }
        hero.Teleport(standing(door), engine::LookRotation(-away));
        Step(1);
    }
    const float walkSeconds = kRideWalkBase + glm::distance(door, hero.Owner().Position()) / kRideWalkSpeed;
    play::Walker walk(m_play);
    const auto offered = [&] {
        return interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy() &&
               interactions->LastDrivableVehicle == vehicle;
    };
    const bool there = walk.To(door, walkSeconds, 0.6f, offered);
    walk.Release();
    // Just out of a vehicle, the buttons wait out their delay before they change: at the door, so does he.
    if (there && !offered())
        m_play.Until(Game::PlayerInteractionsManager::waitingTimeForVehicleButtons + kButtonDelayMargin, offered);
    if (!offered()) {
        const bool shown = interactions->GetInVehicleButton && interactions->GetInVehicleButton->ActiveInHierarchy();
        const float left = glm::distance(engine::Flat(hero.Owner().Position()), engine::Flat(door));
        if (shown) return Missed("ride", "the get-in button offered another vehicle");
        return Missed("ride", left > 1 ? "he did not reach the door" : "no get-in button at the door");
    }
    if (const auto button = engine::ui::LocateControl("GetInButton"); !button.visible || button.covered)
        return Missed("ride", "the get-in button is " + (button.covered ? "covered by " + button.coveredBy : "hidden"));
    const std::string before = PressState(hero, *vehicle);
    m_play.Press(Key::E);
    const bool started = hero.MoveToCar || interactions->MovePlayerToVehicle || interactions->inVehicle;
    // A bicycle's own animator seats its rider: being in is what counts.
    if (!m_play.Until(12, [&] { return interactions->inVehicle; }))
        return Missed("ride", started ? "he did not get in: " + WhyNotIn(hero, *vehicle)
                                      : "the press started nothing: " + before);
    Step(1);
    auto* heli = dynamic_cast<Game::Vehicle::DrivableHelicopter*>(vehicle);
    if (heli) m_play.Hold(Key::Space, Uniform(2, 6));
    const double seconds = Uniform(4, 15);
    for (double t = 0; t < seconds;) {
        const double piece = Uniform(0.5, 3);
        const engine::KeyCode steer = Below(2) ? Key::A : Key::D;
        m_play.KeyDown(Below(5) ? Key::W : Key::S);
        if (Below(2)) m_play.KeyDown(steer);
        Step(piece);
        for (engine::KeyCode k : kMoveKeys) m_play.KeyUp(k);
        t += piece;
    }
    m_play.Hold(Key::S, 1.5);
    if (heli) m_play.KeyDown(Key::C), m_play.Until(25, [&] { return heli->IsGrounded(); }), m_play.KeyUp(Key::C);
    if (!interactions->inVehicle) return Missed("ride", "thrown out or killed at the wheel");
    // A panel the ride brought up (a task done at the wheel) covers the get-out button and holds the game: close it.
    if (!HudUp(m_play) && !BackToTheStreet()) return;
    // A held game stops his slide onto the seat, and the key does nothing till he sits.
    m_play.Until(kSeatSeconds, [&] { return interactions->IsPossibleGetOut(); });
    m_play.Press(Key::E);
    if (!m_play.Until(8, [&] { return !interactions->inVehicle; }))
        return Fail("he cannot get out of the " + vehicle->Owner().Name() + ": " + WhyNotOut(hero, *vehicle));
    ++m_figures.done["ride"];
}

void SoakPlayer::Fall() {
    if (!OnFootInTheStreet()) return;
    m_lastAction = "a fall from the sky";
    Game::Player& hero = play::Hero(m_play);
    hero.Teleport(hero.Owner().Position() + Vec3{0, kFallHeight, 0}, hero.Owner().Rotation());
    if (!m_play.Until(10, [&] { return hero.Dead; })) {
        const float above = hero.Owner().Position().y;
        return Missed("fall", hero.IsFlying() ? "he took to the air"
                              : above > 3.0f  ? "he came down on something high"
                                              : "he lived through it");
    }
    // A death soon after another comes back only once the first one's help offer, which holds the game, is
    // answered: as a player would, he turns it down.
    const auto backAnswering = [&] {
        if (Reachable("No")) m_play.TapAt(engine::ui::LocateControl("No").point);
        Game::Player* h = HeroOf(m_play);
        return h && !h->Dead && h->Owner().ActiveInHierarchy();
    };
    if (!m_play.Until(30, backAnswering)) return Fail("the hero did not come back after dying: " + WhyNotBack(m_play));
    ++m_figures.done["death"];
}

void SoakPlayer::ToTheMenuAndBack() {
    m_lastAction = "a trip to the menu";
    if (!Reachable("MainMenu")) m_play.Press(Key::Escape);
    m_play.Frames(2);
    if (!Reachable("MainMenu")) return;
    m_play.TapAt(engine::ui::LocateControl("MainMenu").point);
    m_play.Frames(2);
    if (const auto yes = engine::ui::LocateControl("Yes"); !yes.visible || yes.covered)
        return Missed("menu", "the question's Yes is " + (yes.covered ? "covered by " + yes.coveredBy : "hidden"));
    m_play.TapAt(engine::ui::LocateControl("Yes").point);
    if (!m_play.Until(15, [&] { return m_play.SceneIs("Menu") && Reachable("PlayButton"); }))
        return Fail("leaving for the menu did not reach it");
    Step(Uniform(0.5, 3));
    if (!play::EnterCity(m_play)) return Fail("the menu's Play did not bring him back to the city");
    ++m_figures.done["menu"];
}

void SoakPlayer::IntoTheArena() {
    if (!OnFootInTheStreet()) return;
    m_lastAction = "a walk into the arena";
    const Vec3 door = Content::Arena::kDoor;
    play::Hero(m_play).Teleport(door + Vec3{0, 0.05f, 6}, engine::LookRotation(Vec3{0, 0, -1}));
    Step(1.5);
    play::Walker walk(m_play);
    walk.To(door + Vec3{0, 0, 1}, 6, 0.3f, [] { return Game::ClosedRoom::Current() != nullptr; });
    walk.Release();
    // The first visit's menu offers the tutorial alone; either way he is in the arena's menu.
    if (!m_play.Until(10, [] { return Reachable("ArenaFight") || Reachable("ArenaTutorial"); })) return;
    ++m_figures.done["arena"];
    if (Below(2)) return;  // the random play goes on from the arena's menu
    if (Reachable("WavesButton")) m_play.TapAt(engine::ui::LocateControl("WavesButton").point), m_play.Frames(2);
    if (Reachable("ArenaFight")) m_play.TapAt(engine::ui::LocateControl("ArenaFight").point);
    Step(3);
}

void SoakPlayer::Minimise() {
    m_lastAction = "minimising";
    m_play.Minimize(true);
    Step(Uniform(0.5, 5));
    m_play.Minimize(false);
    Step(0.5);
    ++m_figures.done["minimise"];
}

void SoakPlayer::Taxi() {
    if (!OnFootInTheStreet()) return;
    std::vector<const Content::City::NamedPlace*> street;
    for (const auto& place : Content::City::CityPlan().Places)
        if (place.Level == Content::City::PlaceLevel::Street) street.push_back(&place);
    if (street.empty()) return;
    const auto* place = street[static_cast<size_t>(Below(static_cast<int>(street.size())))];
    m_lastAction = "a taxi to " + std::string(place->Name);
    Game::Player& hero = play::Hero(m_play);
    hero.Teleport(place->Point + Vec3{1, 0.3f, 0}, hero.Owner().Rotation());
    Step(2);
    ++m_figures.done["taxi"];
}

std::string SoakPlayer::Summary() const {
    std::string out =
        fmt::format("seed {}: {:.0f} game s, {} actions:", m_seed, m_figures.gameSeconds, m_figures.actions);
    for (const auto& [kind, n] : m_figures.done) out += fmt::format(" {} {}", kind, n);
    for (const auto& [why, n] : m_figures.missed) out += fmt::format("; {} x {}", why, n);
    if (!m_watch.Samples().empty()) {
        const Sample& a = m_watch.Samples().front();
        const Sample& b = m_watch.Samples().back();
        out += fmt::format("; objects {} -> {}, memory {:.0f} -> {:.0f} MB", a.objects, b.objects, a.rssMb, b.rssMb);
        out += "\n  samples (game s: objects, of them kept, MB):";
        for (const Sample& s : m_watch.Samples())
            out += fmt::format(" {:.0f}: {} {} {:.0f};", s.gameSeconds, s.objects, s.kept, s.rssMb);
    }
    for (const auto& [line, n] : m_watch.ErrorLines()) out += fmt::format("\n  {} x {}", n, line);
    return out;
}

}  // namespace soak
