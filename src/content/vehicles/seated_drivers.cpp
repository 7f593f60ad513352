/*
 * Makes the templates for whoever sits at a vehicle's wheel. DriverTemplate joins three things in
 * a DummyDriver: a dressed figure for the seat, a hit box with health and a faction, and the
 * walking character from People. The public functions return references to function-local statics,
 * made on the first call and shared from then on. The player gets the hit box alone, without a
 * DummyDriver.
 */
#include "content/vehicles/seated_drivers.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "content/characters/cast.h"
#include "content/kit/body/dress.h"
#include "content/people/people.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/npc/driver_status.h"
#include "game/player/damage_types.h"
#include "game/vehicles/dummy_driver.h"

namespace Content::Vehicles {
namespace {

using Characters::CastMember;
using engine::SceneObject;
using engine::Vec3;

const Vec3 kHitBoxSize{0.5f, 0.7f, 0.4f};  ///< m: chest and head, as a shot through the window finds them
const Vec3 kHitBoxCentre{0, 0.25f, 0};     ///< above the hips
constexpr float kDriverHealth = 100;

// The cache is keyed by who alone: the first caller's name goes into the model, and a later call
// with another name gets that same model back. Entries are never removed, so the reference stays
// good while the program runs.
const Kit::Model& ModelOf(CastMember who, const std::string& name) {
    static std::map<CastMember, std::unique_ptr<Kit::Model>> models;
    auto& slot = models[who];
    if (!slot) slot = std::make_unique<Kit::Model>(Kit::FigureModel(Characters::Figure(who), name));
    return *slot;
}

/// The person at the wheel: a dressed figure posed by its seat, with no brain and no collider of its own.
engine::Template SeatedModel(const std::string& name, CastMember who) {
    return engine::Template(name + "Seated", [who, name](SceneObject& root) {
        Kit::Dress(root, Characters::Figure(who), ModelOf(who, name + "Seated"));
    });
}

/// What shots into the cabin hit: a trigger, so that it never pushes the car it rides in.
engine::Template HitBoxTemplate(const std::string& name, Game::Faction faction) {
    return engine::Template(name + "HitBox", [faction](SceneObject& root) {
        root.SetLayer(Game::GameLayers::Character);
        root.Add<engine::BoxCollider>(kHitBoxSize, kHitBoxCentre).SetTrigger(true);
        auto& status = root.Add<Game::DriverStatus>();
        status.Health.Setup(kDriverHealth, kDriverHealth);
        status.Faction = faction;
    });
}

struct Seat {
    const char* name;
    CastMember who;
    const engine::Template& (*person)();
};

const engine::Template& Man() { return People::CivilianTemplate(0); }
const engine::Template& Woman() { return People::CivilianTemplate(1); }

// The order gives the look numbers: 0 is the man, 1 the woman. The person is kept as a function,
// so its template is not asked for until a driver is built.
constexpr std::array kCivilians{Seat{"Man", CastMember::Man, Man}, Seat{"Woman", CastMember::Woman, Woman}};

const engine::Template& Officer() { return People::PoliceTemplate(); }

engine::Template DriverTemplate(const Seat& seat, Game::Faction faction = Game::Faction::Civilian) {
    engine::Template model = SeatedModel(seat.name, seat.who);
    engine::Template hitBox = HitBoxTemplate(seat.name, faction);
    // The builder copies the seat, because the caller's may be a temporary, as in
    // PoliceDriverTemplate, and gone by the time a driver is built.
    return engine::Template(std::string(seat.name) + "Driver", [model, hitBox, seat](SceneObject& root) {
        auto& driver = root.Add<Game::Vehicle::DummyDriver>();
        driver.DriverModel = model;
        driver.DriverNPC = seat.person();
        driver.DriverVehStatusPrefab = hitBox;
    });
}

}  // namespace

const engine::Template& SeatedDriverTemplate(int look) {
    // The array takes its size from kCivilians but lists its entries by hand, so a new look needs
    // a line here too.
    static const std::array<engine::Template, kCivilians.size()> drivers{DriverTemplate(kCivilians[0]),
                                                                         DriverTemplate(kCivilians[1])};
    const int count = static_cast<int>(drivers.size());
    // The double remainder lifts negative looks into range: with two looks, -1 gives (-1 + 2) % 2
    // = 1, and 5 gives 1 as well.
    return drivers[size_t(((look % count) + count) % count)];
}

int SeatedDriverLooks() { return static_cast<int>(kCivilians.size()); }

const engine::Template& SeatedDriverTemplate() {
    return SeatedDriverTemplate(engine::Random::Shared().Range(0, SeatedDriverLooks()));
}

const engine::Template& PlayerDriverStatusTemplate() {
    static const engine::Template status = HitBoxTemplate("Player", Game::Faction::Player);
    return status;
}

const engine::Template& PoliceDriverTemplate() {
    static const engine::Template officer =
        DriverTemplate(Seat{"Officer", CastMember::Police, Officer}, Game::Faction::Police);
    return officer;
}

}  // namespace Content::Vehicles
