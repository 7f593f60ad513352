// The city's cars side by side, parked and lit as in the game; drawn when SKYWARDEN_PICTURES names a folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "content/kit/model.h"
#include "content/kit/shapes.h"
#include "content/vehicles/car_table.h"
#include "content/vehicles/mech/mech_rig.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"
#include "engine/render/render_settings.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/vehicles/drivable_car.h"
#include "game/vehicles/vehicle_status.h"

namespace test {
namespace {

using engine::Vec3;
namespace Kit = Content::Kit;

// An unset variable and an empty one both give null, which the callers take as no drawing.
const char* PictureDir() {
    const char* dir = std::getenv("SKYWARDEN_PICTURES");
    return dir && *dir ? dir : nullptr;
}

/// Sets each template down in rows of `perRow`, turned three-quarters to the camera, checks each copy, and draws
/// them when asked.
void Lineup(std::span<const engine::Template> templates, int perRow, float spacing, const Vec3& eye, const char* file,
            const std::function<void(engine::SceneObject&)>& check) {
    // The process id keeps test processes that run side by side out of each other's data folder,
    // which is removed at the end.
    const auto dir = std::filesystem::temp_directory_path() / ("skywarden-cars-" + std::to_string(::getpid()));
    engine::PlatformSettings settings;
    // With no picture asked for, nothing is drawn and the render module is left out below, yet the
    // checks on each copy still run.
    settings.mode = PictureDir() ? engine::DrawMode::Offscreen : engine::DrawMode::None;
    settings.size = {1280, 720};
    settings.dataDir = dir.string();
    auto opened = engine::Platform::Open(settings);
    ASSERT_TRUE(opened.platform) << opened.error;
    // Held by pointer so that it can be destroyed by hand before the platform, which the render
    // module was given by reference.
    auto engine = std::make_unique<engine::Engine>();
    Game::GameLayers::DefineLayers();
    if (PictureDir()) engine->AddModule<engine::RenderModule>(*opened.platform);
    engine->AddModule<engine::PhysicsModule>();
    engine->RegisterScene(
        "Lot", [](engine::Scene& scene) { scene.CreateRoot("PoolManager").Add<Game::GlobalComponent::PoolManager>(); });
    engine->LoadScene("Lot");
    engine->Frame(1.0 / 30);

    auto& ground = engine->CreateObject("Ground", {0, -0.5f, 0});
    ground.SetLayer(Game::GameLayers::Terrain);
    ground.Add<engine::BoxCollider>(Vec3{200, 1, 200});
    // Division rounded up, so a part-filled row counts: 7 templates at 6 a row give (7 + 5) / 6 =
    // 2 rows.
    const int rows = (static_cast<int>(templates.size()) + perRow - 1) / perRow;
    // Declared outside the block so that the model outlasts the frames drawn further down.
    Kit::Model paving;
    if (PictureDir()) {
        engine::RenderSettings::Fog().enabled = false;
        engine->CreateObject("Sun")
            .Add<engine::Light>(engine::LightType::Directional)
            .Owner()
            .SetEulerAngles({35, 140, 0});
        Kit::Mesh tiles;
        // For a negative odd sum the remainder is -1, which still counts as true, so the chequer
        // runs unbroken across the origin.
        for (int i = -14; i < 14; i++)
            for (int j = -10; j < 10; j++)
                Kit::BevelBox(tiles, {(i + 0.5f) * 1.6f, -0.05f, (j + 0.5f) * 1.6f}, {0.8f, 0.05f, 0.8f}, 0,
                              Kit::Shade(Kit::Hex(Kit::Palette::Paving), (i + j) % 2 ? 1.0f : 0.92f));
        paving = Kit::BuildModel(tiles, "paving");
        engine->CreateObject("Paving").Add<engine::MeshRenderer>(paving.mesh, paving.materials);
        auto& cam = engine->CreateObject("Camera", eye);
        cam.SetTag("MainCamera");
        cam.Add<engine::Camera>().FieldOfView = 40;
        cam.LookAt({0.5f, 0.6f, 0.5f});
    }

    auto& pool = Game::GlobalComponent::PoolManager::Instance();
    int i = 0;
    for (const auto& t : templates) {
        // Rows and columns are centred on the origin. With 6 a row and a spacing of 5.5, columns
        // run from x = -13.75 to 13.75 and rows stand 6.6 apart in z; each further row is also
        // shifted 1.5 along x.
        const Vec3 at{(i % perRow - (perRow - 1) / 2.0f) * spacing + (i / perRow) * 1.5f, 0.02f,
                      (i / perRow - (rows - 1) / 2.0f) * spacing * 1.2f};
        // The check sees the copy straight from the pool, before a frame has run on it. An ASSERT
        // that fails inside it leaves only the check, so the other templates are still set down.
        check(pool.GetFromPool(t, at, engine::Euler({0, -125, 0})));
        ++i;
    }
    // Two thirds of a second for the vehicles to settle from their 2 cm drop before the picture is
    // taken.
    for (int f = 0; f < 20; f++) engine->Frame(1.0 / 30);
    // The picture has to be written while the engine and the platform are both still up.
    if (const char* out = PictureDir()) opened.platform->WritePng((std::filesystem::path(out) / file).string());
    engine->Shutdown();
    EXPECT_EQ(engine->CaughtExceptions(), 0);
    // The engine goes first, as its render module may still use the platform while it is being
    // destroyed.
    engine.reset();
    opened.platform.reset();
    // With an error code, a folder that cannot be removed does not throw and so does not fail the
    // test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

/// The models' vehicles, each of them one, and each car on four wheels with doors and glass.
void Lineup(std::span<const Game::Vehicle::VehicleList> models, int perRow, float spacing, const Vec3& eye,
            const char* file) {
    // A set drops duplicates, so a model listed twice makes it smaller than the list.
    const std::set<Game::Vehicle::VehicleList> names(models.begin(), models.end());
    EXPECT_EQ(names.size(), models.size()) << "two entries of one model";
    std::vector<engine::Template> templates;
    for (const auto name : models) templates.push_back(Content::Vehicles::VehicleTemplate(name));
    // Passing templates picks the other overload, which does the building and drawing.
    Lineup(templates, perRow, spacing, eye, file, [](engine::SceneObject& copy) {
        ASSERT_NE(copy.Get<Game::Vehicle::DrivableVehicle>(), nullptr);
        // Kinds other than cars need only be drivable; wheels, doors and glass are asked of cars
        // alone.
        if (!copy.Get<Game::Vehicle::DrivableCar>()) return;
        EXPECT_EQ(copy.GetAllInChildren<engine::WheelCollider>(true).size(), 4u);
        EXPECT_NE(copy.FindDeep("DoorLeft"), nullptr);
        EXPECT_NE(copy.FindDeep("Glass"), nullptr);
    });
}

/// The table's models and the two mechs, which walk out of their own spots.
std::vector<Game::Vehicle::VehicleList> EveryModel() {
    // The table is copied into a vector so that the mechs can be added after its entries.
    const auto table = Content::Vehicles::VehicleModels();
    std::vector<Game::Vehicle::VehicleList> all(table.begin(), table.end());
    all.insert(all.end(), {Game::Vehicle::VehicleList::Bigfoot, Game::Vehicle::VehicleList::Dazavo});
    return all;
}

TEST(CarPicture, EveryModelOfTheTableIsItsOwnVehicleAndEveryCarHasWheelsAndDoors) {
    Lineup(EveryModel(), 6, 5.5f, {-31, 36, -39}, "vehicles_lineup.png");
}

TEST(CarPicture, EachKindOtherThanCarsCloseUp) {
    std::vector<Game::Vehicle::VehicleList> others;
    // Filtering the full list, mechs included, means a new model that is not a car joins this
    // picture by itself.
    for (const auto name : EveryModel())
        if (!Content::Vehicles::IsCar(name)) others.push_back(name);
    Lineup(others, 4, 6, {-15, 13, -19}, "kinds_lineup.png");
}

TEST(CarPicture, TheTwoMechsStandSideBySide) {
    const Game::Vehicle::VehicleList mechs[] = {Game::Vehicle::VehicleList::Bigfoot,
                                                Game::Vehicle::VehicleList::Dazavo};
    Lineup(mechs, 2, 6, {-6.5f, 4.5f, -8}, "mechs_lineup.png");
}

// At rest, before the blast throws them: each mech's own parts, burnt, with the limbs it sheds still in place.
TEST(CarPicture, TheTwoMechWrecksSideBySide) {
    const engine::Template wrecks[] = {Content::Vehicles::MechRig::BigfootWreck(),
                                       Content::Vehicles::MechRig::DazavoWreck()};
    // The wrecks bring their own check, because the one for models asks for a drivable vehicle.
    Lineup(wrecks, 2, 6, {-6.5f, 4.5f, -8}, "mech_wrecks_lineup.png", [](engine::SceneObject& copy) {
        auto* limbs = copy.Get<Game::Vehicle::DestroyedCar>();
        ASSERT_NE(limbs, nullptr);
        // Here the wheel lists hold the limbs a wreck sheds. The sum is checked, so the split
        // between left and right is free.
        EXPECT_EQ(limbs->LeftWheels.size() + limbs->RightWheels.size(), 2u);
    });
}

}  // namespace
}  // namespace test
