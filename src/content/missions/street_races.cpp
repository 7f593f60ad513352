// The race club's circuit at the east end of the harbour blocks, its field, and the race screens.
#include "content/missions/street_races.h"

#include <map>

#include "content/kit/mesh.h"
#include "content/kit/shapes.h"
#include "content/missions/animated_doors.h"
#include "content/sounds/sound_bank.h"
#include "content/vehicles/car_table.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/missions/cutscene_manager.h"
#include "game/missions/cutscene_steps.h"
#include "game/missions/race/race.h"
#include "game/missions/race/race_manager.h"
#include "game/missions/race/race_screens.h"
#include "game/missions/race/race_task.h"
#include "game/missions/race/race_track.h"
#include "game/missions/race/start_grid.h"

namespace Content::Missions {

using engine::Vec3;
using engine::Vec4;
using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
using Game::Vehicle::VehicleList;
namespace Anchor = engine::ui::Anchor;
namespace R = Game::Racing;

namespace {

constexpr float RoadY = 1.5f;  ///< the street surface
const Vec4 kNavy = Rgb(0x0f1b30, 0.92f);
// The checkpoint gate spells out the same 0xffa81e through its own colour conversion, so a new
// accent has to be changed in both places.
const Vec4 kAccent = Rgb(0xffa81e);
const Vec4 kBlue = Rgb(0x2e8ef0);
const Vec4 kLine = Rgb(0x1f2a3c);

// ---------------------------------------------------------------------------------------------------- the circuit

/// North past the club along the east street, west along the harbour street, south and east back to the line:
/// a block of about 280 m on streets without a median. The club's own beacon is away while its race runs.
constexpr Vec3 kCheckPoints[] = {{475, RoadY, 125}, {400, RoadY, 125}, {400, RoadY, 60}, {475, RoadY, 60}};
// It lies on the closing leg, 15 m past the last checkpoint at z 60 and 50 m short of the first at
// z 125. A car that sets off from here therefore meets the checkpoints in the order of the array.
constexpr Vec3 kStartLine{473, RoadY, 75};  ///< the pairs of the grid stand either side of the centre line
// Yaw 0 looks along +z, from the line at z 75 towards the first checkpoint at z 125.
constexpr float kFacingNorth = 0;           ///< degrees of yaw
constexpr int kLaps = 2;
constexpr int kPodium = 3;  ///< the worst place that still wins

// One rival, held as plain constants. The car is named by its list entry and turned into a
// template only when the circuit is built, which lets the table be constexpr.
struct Entrant {
    VehicleList Car;
    const char* Name;
};
// Three rivals and the player make a field of four. The four prizes, the player's grid place of 4
// and the height of the result table all rest on that number, so another rival means going through
// them too.
constexpr Entrant kField[] = {{VehicleList::ZBird, "Rocco"}, {VehicleList::Cervo, "Vex"}, {VehicleList::Taxi, "Mina"}};

/// Experience and money by finishing place.
constexpr std::pair<int, int> kPrizes[] = {{1500, 2500}, {1000, 1200}, {600, 600}, {200, 100}};

// The mesh is built on the first call and shared by later ones. The rod begins 0.05 above its
// origin, which keeps its foot out of the plane the gate is placed on.
std::shared_ptr<engine::Mesh> GateMesh() {
    static const auto mesh = [] {
        Kit::Mesh m;
        Kit::Rod(m, Vec3{0, 0.05f, 0}, Vec3{0, 6, 0}, 4.0f, 4.0f, Kit::Hex(0xffffff, 0, 1), 24);
        return engine::Mesh::Create(Kit::ToMeshData(m, "RaceGate"));
    }();
    return mesh;
}

/// The glowing ring on the next checkpoint.
const engine::Template& NextPointTemplate() {
    static const engine::Template t("RaceNextPoint", [](engine::SceneObject& o) {
        // Static inside the builder, so the gates built from this template share one material: a
        // change made to it at run time shows on them all.
        static const auto material = [] {
            auto m = engine::Material::Create("RaceGate", engine::ShadingModel::Unlit,
                                              Kit::LinearWithAlpha(0xffa81e, 0.35f));
            // Additive blending adds the ring's colour to what is behind it, so the road and the
            // cars stay visible through the gate.
            m->Blend = engine::BlendMode::Additive;
            return m;
        }();
        o.Add<engine::MeshRenderer>(GateMesh(), material);
    });
    return t;
}

// Fills in a race on a child object of its own. Start point, grid and track live on that object or
// below it, and the race only refers to them, so they must stay in the scene as long as the race
// does.
Game::Race& BuildClubCircuit(engine::SceneObject& manager) {
    engine::SceneObject& root = manager.AddChild("Race0");
    auto& race = root.Add<Game::Race>();
    engine::SceneObject& start = root.AddChild("StartPoint");
    start.SetPosition(kStartLine);
    start.SetRotation(engine::Euler(0, kFacingNorth, 0));
    race.startPoint = start;
    race.grid = root.Add<R::TwoLinesGrid>();
    auto& track = root.AddChild("Track").Add<R::RaceTrackPointClick>();
    // Nodes go in as the array lists them, and that order is the direction of driving; swapping
    // two entries would send the field across the block.
    for (const Vec3& point : kCheckPoints) track.AddNode(point);
    race.raceCheckPoints = track;
    for (const Entrant& e : kField) {
        R::Racer racer;
        // Only the template is stored here.
        racer.vehiclePrefab = Vehicles::CarTemplate(e.Car);
        racer.driverName = e.Name;
        race.racers.push_back(std::move(racer));
    }
    race.lapsCount = kLaps;
    race.playerPlaceOnStartGrid = 4;  // from the back: nobody waits behind a slow start
    race.minPlaceForWin = kPodium;
    // The rewards are pushed from first place down, so a place finds its prize at its number less
    // one: second place is entry 1, with 1000 experience and 1200 money. Fourth place still has an
    // entry, although it is below the podium.
    for (auto [xp, money] : kPrizes) {
        Game::Race::UniversalReward reward;
        reward.ExperienceReward = xp;
        reward.MoneyReward = money;
        race.rewards.push_back(reward);
    }
    return race;
}

// ---------------------------------------------------------------------------------------------------- screens

/// "3", "2", "1", "GO!", one second each, with a beep on each; the race starts as the clip ends.
std::shared_ptr<engine::Clip> CountdownClip() {
    // One clip is made and shared: the animator graph plays it and the race UI holds the same
    // object. The four words start at 0, 1, 2 and 3 s, so the length of 4 s gives "GO!" its full
    // second. A fifth word would need a longer clip.
    static const auto clip = [] {
        auto c = std::make_shared<engine::Clip>("Countdown", 4.0f, false);
        const char* const words[] = {"3", "2", "1", "GO!"};
        for (int i = 0; i < 4; ++i) {
            const float at = static_cast<float>(i);
            c->Event<R::Countdown, std::string>(at, &R::Countdown::SetText, words[i], "SetText");
            // The flag is true only for i = 3, which sets the beep of "GO!" apart from the three
            // before it.
            c->Event<R::Countdown, std::shared_ptr<engine::AudioClip>>(at, &R::Countdown::SetAudio,
                                                                       Sounds::CountdownBeep(i == 3), "SetAudio");
        }
        return c;
    }();
    return clip;
}

/// Clears the word once the countdown is over.
std::shared_ptr<engine::Clip> CountdownIdleClip() {
    static const auto clip = [] {
        auto c = std::make_shared<engine::Clip>("CountdownIdle", 0.1f, false);
        c->Event<R::Countdown, std::string>(0, &R::Countdown::SetText, "", "SetText");
        return c;
    }();
    return clip;
}

// A single flag drives both directions: set, it starts the count; cleared, it returns to idle. Its
// name comes from the race UI's own constant, so the graph and the code that sets it cannot drift
// apart.
engine::AnimatorGraphRef CountdownGraph() {
    static const auto graph = [] {
        auto g = std::make_shared<engine::AnimatorGraph>("RaceCountdown");
        g->Bool(R::UiRaceManager::StartCountdownParameter);
        auto base = g->Layer("Base");
        auto idle = base.State("Idle", engine::ClipMotion(CountdownIdleClip()));
        auto count = base.State("Count", engine::ClipMotion(CountdownClip()));
        idle.To(count).If(R::UiRaceManager::StartCountdownParameter);
        // The count clip has no event that takes "GO!" away; that is the idle clip's work. The
        // word therefore stays until the flag is dropped.
        count.To(idle).IfNot(R::UiRaceManager::StartCountdownParameter);
        return g;
    }();
    return graph;
}

engine::Template ResultRow() {
    return engine::Template("RaceResultRow", [](engine::SceneObject& o) {
        Ui row(o);
        row.Rect().SetSizeDelta({820, 76});
        // The cell repeats the size set above, so the column that lays out the rows reserves the
        // same 820 by 76 for each.
        row.Cell({820, 76});
        auto& view = o.Add<R::RaceItemView>();
        Ui place = row.Label("Position", "", 48).Place(Anchor::Left, {30, 0}, {120, 70}).Bold();
        place.Align(TextAnchor::MiddleLeft).TextColor(kAccent);
        // The place label ends at 30 + 120 = 150 and the name runs from 170 to 770, inside the
        // row's 820.
        Ui name = row.Label("Name", "", 44).Place(Anchor::Left, {170, 0}, {600, 70}).Align(TextAnchor::MiddleLeft);
        view.position = place.Get<engine::ui::Text>();
        view.racerName = name.Get<engine::ui::Text>();
    });
}

// Builds the table under a shade that covers the canvas, wires it, and only then switches the
// shade off; the box, the rows and the button are its children and vanish with it.
Game::ResultTableInfoPanel& BuildResultTable(const Ui& game) {
    Ui shade = game.Panel("RaceResults", Rgb(0x000000, 0.55f)).Fill();
    auto& table = shade.Object().Add<Game::ResultTableInfoPanel>();
    Ui box = shade.Panel("Box", kNavy).Place(Anchor::Center, {0, 0}, {960, 700});
    Ui ribbon = box.Panel("Ribbon", kAccent).Place(Anchor::Top, {0, -36}, {700, 110});
    ribbon.Label("Header", "Race results", 64).Fill().Align(TextAnchor::MiddleCenter).Bold().TextColor(Rgb(0x0f1b30));
    // Four rows of 76 with three gaps of 8 take 328 of the 360; a fifth would need 412.
    Ui rows = box.Column("Rows", 8).Place(Anchor::Center, {0, 10}, {820, 360});
    Ui close = box.Button("Close", "Continue").Place(Anchor::Bottom, {0, 40}, {400, 110}).Color(kBlue);
    close.Key(engine::Key::Return);
    close.Get<engine::ui::Button>().OnClick.AddAuthored(table, [] {
        // The manager is looked up at the click, not captured when the screen is built, so the
        // build order of screens and races does not matter. Without a manager the click does
        // nothing.
        if (auto* race = Game::RaceManager::TryInstance()) race->DeInit();
    });
    table.raceItemViewPrefab = ResultRow();
    table.raceItemViewHolder = rows.Object();
    shade.Object().SetActive(false);
    return table;
}

// ---------------------------------------------------------------------------------------------------- cutscenes

constexpr float kFadeOut = 0.5f;  ///< s to black before the grid
constexpr float kFadeIn = 1.6f;   ///< s back from black, the car on the line by then

/// A cutscene of one fade of the cutscene panel.
Game::GlobalComponent::CutsceneManager& Fade(engine::SceneObject& parent, const char* name, Vec4 from, Vec4 to,
                                             float seconds) {
    namespace G = Game::GlobalComponent;
    engine::SceneObject& root = parent.AddChild(name);
    auto& cutscene = root.Add<G::CutsceneManager>();
    auto& fade = FadeStep(root, name, from, to, seconds);
    fade.IsMainAction = true;
    // The scene's time is two seconds longer than its fade: 2.5 s for the way in and 3.6 s for the
    // way out.
    cutscene.Scenes.push_back({name, {fade}, seconds + 2, true});
    return cutscene;
}

}  // namespace

// Needs a "Controls" child on the canvas already, since the place, the lap and the countdown hang
// below it.
void BuildRaceScreens(engine::SceneObject& canvasGame) {
    Ui game(canvasGame);
    Ui controls = game.Find("Controls");
    Ui screens = controls.Child("RaceScreens").Fill();
    // This rectangle fills the whole control area and would otherwise take the presses meant for
    // what lies beneath it.
    screens.ClickThrough();
    auto& ui = screens.Object().Add<R::UiRaceManager>();

    // The displays are the texts themselves: the race shows and hides them.
    Ui place = screens.Label("Position", "1/4", 96).Place(Anchor::TopRight, {-60, -150}, {300, 120}).Bold();
    place.Align(TextAnchor::MiddleRight).TextColor(kAccent).ClickThrough();
    Ui lap = screens.Label("Lap", "LAP 1/2", 52).Place(Anchor::TopRight, {-60, -270}, {300, 70}).Bold();
    lap.Align(TextAnchor::MiddleRight).ClickThrough();
    ui.racePositionView = place.Get<engine::ui::Text>();
    ui.lapNumberView = lap.Get<engine::ui::Text>();

    Ui count = screens.Child("Countdown").Place(Anchor::Center, {0, 120}, {600, 300});
    count.ClickThrough();
    Ui word = count.Label("Text", "", 220).Fill().Align(TextAnchor::MiddleCenter).Bold().TextColor(kAccent);
    word.ClickThrough();
    // The countdown shares its object with the animator, as the clip's events call this
    // component's SetText and SetAudio.
    auto& countdown = count.Object().Add<R::Countdown>();
    countdown.text = word.Get<engine::ui::Text>();
    countdown.audioSource = count.Object().Add<engine::AudioSource>();
    auto& animator = count.Object().Add<engine::Animator>();
    animator.SetGraph(CountdownGraph());
    ui.countdown = animator;
    // The very clip the graph's Count state plays, so a length read from it agrees with what is on
    // screen.
    ui.animationCountdown = CountdownClip();

    // The table goes on the canvas itself, beside the controls and not below them, so hiding the
    // controls does not hide the results.
    ui.resultTableInfoPanelView = BuildResultTable(game);
    // Place and lap start hidden. The countdown object stays active, because its animator has to
    // run to answer the flag.
    place.Object().SetActive(false);
    lap.Object().SetActive(false);
}

// Puts the manager and its helpers on one root, with the circuit and both fades as children, so
// the whole of racing goes with that object.
void BuildStreetRaces(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("RaceManager");
    auto& manager = root.Add<Game::RaceManager>();
    root.Add<R::RacePositionController>();
    root.Add<R::QuestToRaceAdapter>();
    manager.nextPointHighlighterPrefab = NextPointTemplate();
    manager.defaultRaceCar = Vehicles::CarTemplate(VehicleList::Arancione);
    manager.races.emplace_back(BuildClubCircuit(root));
    // To black while the field lines up, and back once the player sits on the grid.
    manager.enterCutsceneManager = Fade(root, "EnterRace", Vec4{0}, Vec4{0, 0, 0, 1}, kFadeOut);
    // Begins at the opaque black on which the entering fade ends, so the picture does not jump
    // between them. Both colours are black and only the alpha moves.
    manager.exitCutsceneManager = Fade(root, "ExitRace", Vec4{0, 0, 0, 1}, Vec4{0}, kFadeIn);
}

}  // namespace Content::Missions
