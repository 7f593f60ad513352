#pragma once
// A street counter that sells rounds: the hero walks up, the counter offers itself, and its screen shows one
// weapon of its rack at a time through the game camera, with the price of a pack of that weapon's rounds.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/shop/ammo_shop.h"

namespace engine {
class Collider;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game::Items {
class GameItemAmmo;
class GameItemWeapon;
}  // namespace Game::Items

namespace Game::Shop {

/// The controls bound to `AmmoShop`, on the trigger volume in front of the counter.
class AmmoCounter : public engine::Component {
public:
    engine::Ref<AmmoShop> Shop;
    engine::Ref<engine::SceneObject> OfferButton;   ///< on the game screen while the hero stands at the counter
    engine::Ref<engine::SceneObject> Panel;         ///< the counter's screen
    engine::Ref<engine::SceneObject> GameControls;  ///< the hero's controls, put away while the counter is open
    engine::Ref<engine::SceneObject> StandingSpot;  ///< where the hero waits, behind the camera's view of the rack
    engine::Ref<engine::ui::Text> WeaponName, WeaponStats, RoundsPrice, RoundsOwned;
    engine::Ref<engine::ui::Button> BuyButton;

    void Open();
    void Close();
    void Next() { Step(1); }
    void Previous() { Step(-1); }
    /// One pack of the shown weapon's rounds, bought through the shop at its price.
    void BuyRounds();

    bool IsOpen() const { return m_open; }
    bool HeroHere() const { return m_heroColliders > 0; }
    /// The catalogue's rounds for the weapon on show; none without a catalogue entry.
    Items::GameItemAmmo* RoundsOnShow() const;

protected:
    void FrameStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    const AmmoShop::WeaponInSale* OnShow() const;
    void Step(int by);
    void Present();
    void Refresh();
    void ShowOffer();
    void StepBack();

    bool m_open = false;
    int m_heroColliders = 0;
};

}  // namespace Game::Shop
