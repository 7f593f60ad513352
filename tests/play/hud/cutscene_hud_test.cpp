// A cutscene takes the screen: while it plays the HUD (controls, money, the small map) is hidden behind its bars,
// and when it ends the HUD is back as it was. The metro's walk-down and walk-up play one each.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_query.h"
#include "game/missions/cutscene_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/metro/metro.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace {
namespace City = Content::City;
using engine::Vec3;

bool Shows(const char* control) { return engine::ui::LocateControl(control).visible; }
constexpr const char* kHud[] = {"Jump", "PauseButton", "Money", "MiniMapFrame", "MapButton"};
}  // namespace

TEST(CutsceneHud, TheHudHidesWhileACutscenePlaysAndComesBackAfter) {
    play::Play p(play::InGame());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    for (const char* c : kHud) EXPECT_TRUE(Shows(c)) << c << " before the cutscene";

    const City::NamedPlace& from = City::Place("MetroTowers");
    const City::MetroStationShape shape = City::MetroStationAt(from);
    Game::PlayerInteractionsManager::Instance->TeleportPlayerToPosition(from.Point + Vec3{-4, 0.2f, 0},
                                                                        engine::Euler({0, 90, 0}));
    p.Seconds(0.5);
    Game::MetroManager& metro = Game::MetroManager::Instance();
    Game::GlobalComponent::CutsceneManager* walkDown = nullptr;
    play::Walker walk(p);
    const Vec3 court{shape.Court.Centre().x, shape.FloorY, shape.Court.Centre().y};
    ASSERT_TRUE(walk.To(court, 25, 1.0f, [&] {
        Game::Metro* station = metro.CurrentMetro.TryGet();
        walkDown = station ? station->MainEnterCutsceneManager.TryGet() : nullptr;
        return walkDown && walkDown->Inited();
    })) << walk.Where();
    walk.Release();
    p.Frames(3);
    ASSERT_TRUE(walkDown->Inited());
    for (const char* c : kHud) EXPECT_FALSE(Shows(c)) << c << " shows during the cutscene";
    EXPECT_TRUE(Shows("TopBar"));
    p.Picture("hud_cutscene");

    // Down on the platform the metro map takes over; a ride ends with the walk-up cutscene and the street's HUD.
    ASSERT_TRUE(p.Until(25, [&] { return engine::ui::LocateControl("MetroDocks").visible; })) << p.Describe();
    EXPECT_FALSE(Shows("TopBar"));
    ASSERT_TRUE(p.Tap("MetroDocks"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("MetroDocks"));
    ASSERT_TRUE(p.Until(15, [&] { return !metro.InMetro; })) << p.Describe();
    p.Frames(3);
    for (const char* c : kHud) EXPECT_TRUE(Shows(c)) << c << " after the cutscene";
    EXPECT_FALSE(Shows("TopBar"));
}
