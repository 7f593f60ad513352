// Doors open for the player and never on a vehicle in the doorway; closed rooms hand over the current room; a
// room door shuts on its own current room and hands the room over at the end of its cutscenes.
#include "core_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/doors/animatable_doors.h"
#include "game/core/doors/closed_room.h"
#include "game/core/doors/door_animator.h"
#include "game/core/game_layers.h"
#include "game/missions/cutscene_manager.h"

using namespace Game;
using State = DoorAnimator::DoorState;

namespace {
class Doors : public test::PhysicsFixture {
protected:
    engine::SceneObject& Mover(const char* name, engine::Vec3 at, int layer, const char* tag = "Untagged") {
        auto& o = engine->CreateObject(name, at);
        o.SetLayer(layer);
        o.SetTag(tag);
        o.Add<engine::BoxCollider>(engine::Vec3{1});
        o.Add<engine::Rigidbody>().SetKinematic(true);
        return o;
    }
};
}  // namespace

TEST_F(Doors, TheDoorReportsItsPosesOnceAndOpensAtOnceWhenAlreadyOpen) {
    auto& door = engine->CreateObject("Door").Add<DoorAnimator>();
    int opened = 0;
    door.OnDoorOpen.Add(door, [&opened] { ++opened; });
    door.Open();
    EXPECT_EQ(door.State(), State::Opening);
    Frames(1);
    door.m_IsFullOpen = true;  // the clip reached its end pose
    Frames(2);
    EXPECT_EQ(door.State(), State::FullOpen);
    EXPECT_EQ(opened, 1);
    door.SetState(State::Stopped);
    door.OpenDoor();
    EXPECT_EQ(door.State(), State::FullOpen);
    Frames(2);
    EXPECT_EQ(opened, 1);
}

TEST_F(Doors, AVehicleInTheDoorwayHoldsTheDoorUntilItIsGone) {
    auto& doorObject = engine->CreateObject("Door");
    doorObject.Add<engine::BoxCollider>(engine::Vec3{4}).SetTrigger(true);
    auto& door = doorObject.Add<DoorOpenerOnlyPlayer>();
    auto& car = Mover("Car", {0, 0, 0}, GameLayers::BigDynamic);
    auto& hero = Mover("Hero", {30, 0, 0}, GameLayers::Player, Tags::Player);
    Frames(2);
    hero.SetPosition({1, 0, 0});
    Frames(2);
    EXPECT_EQ(door.State(), State::Stopped);  // the car stands in the way
    hero.SetPosition({30, 0, 0});
    Frames(2);
    car.SetActive(false);  // pooled in the doorway: no exit is ever reported
    hero.SetPosition({1, 0, 0});
    Frames(2);
    EXPECT_EQ(door.State(), State::Opening);
}

TEST_F(Doors, EnteringARoomExitsTheCurrentOneFirst) {
    auto& a = engine->CreateObject("RoomA").Add<ClosedRoom>();
    auto& b = engine->CreateObject("RoomB").Add<ClosedRoom>();
    std::vector<std::string> log;
    a.m_OnExitEvent.Add(a, [&log] { log.push_back("A exit"); });
    ClosedRoom::OnChangeCurrent().Add(a, [&log](ClosedRoom* r) { log.push_back(r ? r->ObjectName() : "none"); });
    a.Enter();
    b.Enter();
    EXPECT_EQ(log, (std::vector<std::string>{"RoomA", "none", "A exit", "RoomB"}));
    EXPECT_EQ(ClosedRoom::Current(), &b);
    EXPECT_FALSE(b.CanEnter());
    a.Exit();  // not current: its events run, nothing else changes
    EXPECT_EQ(ClosedRoom::Current(), &b);
    EXPECT_EQ(log.back(), "A exit");
}

TEST_F(Doors, ARoomDoorShutsOnItsCurrentRoomAndLeavesItAtTheEndOfItsExitCutscene) {
    auto& room = engine->CreateObject("Room").Add<ClosedRoom>();
    auto& doorObject = engine->CreateObject("Door");
    auto& door = doorObject.Add<RoomAnimatableDoor>();
    door.m_closedRoom = room;
    // A cutscene of one empty frame: nothing ends it, so its time runs out as a forced stop.
    auto& exit = doorObject.AddChild("Exit").Add<Game::GlobalComponent::CutsceneManager>();
    exit.Scenes.push_back({"Out", {}, 0.5f, false});
    door.m_ExitCutsceneManager = exit;
    std::vector<std::string> log;
    door.OnExitEvent.Add(door, [&log] { log.push_back("door exit"); });
    room.m_OnExitEvent.Add(room, [&log] { log.push_back("room exit"); });

    EXPECT_TRUE(door.CanOpen());
    room.Enter();
    EXPECT_FALSE(door.CanOpen());  // already inside
    door.PlayerExit();
    EXPECT_TRUE(exit.Inited());
    Frames(10);
    EXPECT_TRUE(log.empty());
    Frames(10);
    EXPECT_FALSE(exit.Inited());
    EXPECT_EQ(log, (std::vector<std::string>{"door exit", "room exit"}));  // a forced stop leaves the room too
    EXPECT_EQ(ClosedRoom::Current(), nullptr);
    EXPECT_TRUE(door.CanOpen());
}

TEST_F(Doors, AnOpenDoorWalksInOnlyAHeroInHisOwnControl) {
    auto& room = engine->CreateObject("Room").Add<ClosedRoom>();
    auto& doorObject = engine->CreateObject("Door");
    auto& door = doorObject.Add<RoomAnimatableDoor>();
    door.m_closedRoom = room;
    auto& enter = doorObject.AddChild("Enter").Add<Game::GlobalComponent::CutsceneManager>();
    enter.Scenes.push_back({"In", {}, 0.5f, false});
    door.m_EnterCutsceneManager = enter;
    door.Open();
    door.m_IsFullOpen = true;
    Frames(2);
    EXPECT_EQ(door.State(), State::FullOpen);
    EXPECT_FALSE(enter.Inited());  // no hero here: nobody to walk in
    EXPECT_EQ(ClosedRoom::Current(), nullptr);
}
