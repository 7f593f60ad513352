// The preview room's rules: trying on over the worn outfit, the camera's station changes, and the stands' flick.
#include "game/shop/preview_manager.h"
#include "wardrobe_fixture.h"

using namespace Game;
using namespace Game::Items;
using Game::Shop::PreviewCameraPositions;
using Game::Shop::PreviewManager;

namespace {

// Each test gets its own preview room and a fresh, empty worn loadout.
class PreviewTest : public WardrobeFixture {
protected:
    // The base set-up comes first because the room is created in the engine's scene.
    void SetUp() override {
        WardrobeFixture::SetUp();
        PlayerStoreProfile::CurrentLoadout = Shop::Loadout{};
        room = &engine->CreateObject("Room").Add<PreviewManager>();
    }
    GameItemClothes& Clothes(int id, std::vector<SkinSlot> slots) {
        return Skin<GameItemClothes>(id, std::move(slots));
    }
    // The key must exist, since the result of Find is dereferenced unchecked. Skin keys are there
    // even in an empty loadout, with 0 for a bare slot.
    static int In(const Shop::Loadout& l, const char* key) { return *l.Skin.Find(key); }

    PreviewManager* room = nullptr;
};

}  // namespace

// The suit (11) is worn on Body, Arms and Thighs. Trying on the jacket (12) takes the first two
// and removes the suit as a whole, so the thighs show 0 rather than 11.
TEST_F(PreviewTest, AJacketTriedOnOverASuitFreesTheSuitsOtherSlotsAndLeavesTheHeroDressed) {
    auto& suit = Clothes(11, {SkinSlot::Body, SkinSlot::Arms, SkinSlot::Thighs});
    auto& jacket = Clothes(12, {SkinSlot::Body, SkinSlot::Arms});
    registry->Init();
    stuff->EquipSkin(&suit, true);

    room->ResetPreviewLoadout();
    room->SetNewItem(jacket);
    const Shop::Loadout& preview = *room->PreviewLoadout;
    EXPECT_EQ(In(preview, "BodyID"), 12);
    EXPECT_EQ(In(preview, "ArmsID"), 12);
    EXPECT_EQ(In(preview, "UpperLegsID"), 0);
    // The preview works on a copy, so the worn loadout still has 11 in the slots the preview
    // changed.
    const Shop::Loadout& worn = *PlayerStoreProfile::CurrentLoadout;
    EXPECT_EQ(In(worn, "BodyID"), 11);
    EXPECT_EQ(In(worn, "UpperLegsID"), 11);

    // The next preview starts from the real outfit again.
    room->ResetPreviewLoadout();
    EXPECT_EQ(In(*room->PreviewLoadout, "UpperLegsID"), 11);
    // Six weapon entries are present although this test equips no weapon.
    EXPECT_EQ(room->PreviewLoadout->Weapons.Count(), 6);

    // An item listed as clothes but of another class is refused.
    auto& odd = root->AddChild("Odd").Add<GameItemAccessory>();
    odd.ID = 13;
    // The type says clothes but the class is GameItemAccessory. The class decides, so Body keeps
    // the suit's 11.
    odd.Type = ItemsTypes::Clothes;
    odd.OccupiedSlots = {SkinSlot::Body};
    room->SetNewItem(odd);
    EXPECT_EQ(In(*room->PreviewLoadout, "BodyID"), 11);
}

// The needToMove flag is cleared by hand after each trip, so finding it set again means that the
// latest call asked for a new one.
TEST_F(PreviewTest, TheCameraTravelsOnlyForANewStationOrDistance) {
    engine::SceneObject& counter = engine->CreateObject("Counter");
    engine::SceneObject& garage = engine->CreateObject("Garage", {5, 0, 0});
    room->CamPositionsToTransforms = {{PreviewCameraPositions::Counter, counter},
                                      {PreviewCameraPositions::Garage, garage}};
    room->MoveCameraTo(PreviewCameraPositions::Counter, 1);
    EXPECT_TRUE(room->needToMove);
    room->needToMove = false;
    // Raised by hand to show that a repeated request leaves the fade alone too.
    room->faded = true;
    room->MoveCameraTo(PreviewCameraPositions::Counter, 1);
    EXPECT_FALSE(room->needToMove) << "same station, same distance";
    EXPECT_TRUE(room->faded);
    room->MoveCameraTo(PreviewCameraPositions::Counter, 2);
    EXPECT_TRUE(room->needToMove);
    room->needToMove = false;
    room->MoveCameraTo(PreviewCameraPositions::Weaponry, 0);  // no such station: logged, the camera stays
    EXPECT_FALSE(room->needToMove);
    // The failed request must not clear the target either: it is still the counter from the
    // earlier calls.
    EXPECT_EQ(room->cameraTargetTransform.TryGet(), &counter);
}

// Turn is called directly, without engine frames, so each call stands for one frame of the
// slowdown.
TEST_F(PreviewTest, AFlickTurnsTheStandsFastThenSlowsToTheGentleSpinOverAHundredFrames) {
    engine::SceneObject& stand = engine->CreateObject("Stand");
    auto& rotator = engine->CreateObject("Rotator").Add<PreviewRotator>();
    rotator.RotatableTransforms = {stand};
    engine->Frame(1.0 / 30);  // started: the rest rotation is remembered

    // A drag of 0.5 is stored with its sign flipped, as -0.5, and gives a speed of -150, which is
    // 300 times that.
    rotator.Turn(0.5f);
    EXPECT_FLOAT_EQ(rotator.rotationSpeed, -150);
    EXPECT_FLOAT_EQ(rotator.drug, -0.5f);
    // 99 calls without a drag, so that the next one is the hundredth and brings the speed to its
    // normal value.
    for (int i = 0; i < 99; ++i) rotator.Turn(0);
    EXPECT_GT(std::abs(rotator.rotationSpeed - rotator.normalRotationSpeed), 1.0f) << "still slowing";
    rotator.Turn(0);
    EXPECT_NEAR(rotator.rotationSpeed, rotator.normalRotationSpeed, 1e-3f);

    rotator.ResetRotators();
    EXPECT_FLOAT_EQ(rotator.rotationSpeed, rotator.normalRotationSpeed);
    // The stand was created unrotated, so its remembered rest is the identity, written here with w
    // first.
    EXPECT_NEAR(engine::Angle(stand.LocalRotation(), engine::Quat{1, 0, 0, 0}), 0, 1e-3f);
}
