// The in-game weapon choice: Tab opens the hero's slots over a paused game, each with the picture of what it holds;
// an empty slot cannot be pressed, the locked one offers its purchase, and a weapon's slot takes it in hand.
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/weapons/hero_weapons.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/combat/weapon_controller.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/player/player_manager.h"
#include "game/shop/ui_weapon_helper.h"
#include "shop_play.h"

using namespace shop_play;
using H = Content::Weapons::HeroSlot;

namespace {
std::string SlotButton(int slot) { return "WeaponChoice" + std::to_string(slot); }
Game::Weapons::UIWeaponHelper& Helper(int slot) {
    for (auto* h : engine::Engine::Current().FindObjectsOfType<Game::Weapons::UIWeaponHelper>(true))
        if (h->RelatedSlotIndex == slot) return *h;
    throw std::out_of_range("no weapon choice button for slot " + std::to_string(slot));
}
bool Pressable(int slot) { return Helper(slot).Button->Interactable(); }
}  // namespace

TEST(WeaponChoice, TabOpensTheSlotsAndATapTakesAWeaponInHand) {
    play::PlayOptions o = With(0);
    o.draws = true;  // the slots' pictures are drawn icons
    Play p(o);
    IntoCity(p);
    p.Press(engine::Key::Tab);
    p.Frames(2);
    ASSERT_TRUE(Visible("ChooseWeaponPanel"));
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the game waits";
    // The bat and the pistol show their pictures; the main and heavy slots are empty and not pressable; the slot
    // for any weapon is locked, shows the lock and offers its purchase.
    for (int slot : {int(H::Melee), int(H::Additional)}) {
        EXPECT_TRUE(Pressable(slot)) << slot;
        EXPECT_TRUE(Helper(slot).WeaponIcon->Sprite) << slot;
        EXPECT_FALSE(Helper(slot).WaterMark->ActiveSelf()) << slot;
    }
    for (int slot : {int(H::Main), int(H::Heavy)}) {
        EXPECT_FALSE(Pressable(slot)) << slot;
        EXPECT_TRUE(Helper(slot).WaterMark->ActiveSelf()) << slot;
    }
    EXPECT_TRUE(Helper(H::Universal).SlotIsLocked());
    EXPECT_TRUE(Pressable(H::Universal));
    p.Picture("weapon_choice");

    ASSERT_TRUE(p.Tap(SlotButton(H::Universal)));
    p.Frames(2);
    auto* offer = Game::UI::UniversalYesNoPanel::Instance();
    ASSERT_TRUE(offer && offer->Shown());
    EXPECT_EQ(offer->HeaderText->GetText(), "Buy slot?");
    ASSERT_TRUE(p.Tap("No"));
    p.Frames(2);

    ASSERT_TRUE(p.Tap(SlotButton(H::Additional)));
    p.Frames(2);
    EXPECT_FALSE(Visible("ChooseWeaponPanel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(Game::PlayerManager::Instance->WeaponController->currentSlotIndex, int(H::Additional));
}
