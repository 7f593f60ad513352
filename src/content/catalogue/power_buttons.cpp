#include "content/catalogue/power_buttons.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/items/item_kinds.h"
#include "game/player/animation_controller.h"
#include "game/player/player_manager.h"

namespace Content::Catalogue {

namespace {

using Game::Items::GameItemFly;
using Game::Items::GameItemRope;

constexpr const char* kOnFoot = "Controls/Character/OnGroundControls";

/// The rope button while the hero flies: shown with a rope that works in the air, the flying rope alone included.
/// On foot the rope item itself shows or hides it.
class FlightRopeButton final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Button;

protected:
    void FrameStep() override {
        auto* button = Button.TryGet();
        auto* manager = Game::PlayerManager::Instance.TryGet();
        auto* driver = manager ? manager->AnimationController.TryGet() : nullptr;
        if (!button || !driver) return;
        const bool flying = driver->IsSuperFlying();
        if (flying) {
            const bool usable = driver->useRope || driver->useRopeWhileFlying;
            if (button->ActiveSelf() != usable) button->SetActive(usable);
            m_shownInFlight = true;
        } else if (m_shownInFlight) {
            m_shownInFlight = false;
            if (button->ActiveSelf() != driver->useRope) button->SetActive(driver->useRope);  // landed
        }
    }

private:
    bool m_shownInFlight = false;
};

engine::SceneObject* Hidden(engine::SceneObject* button) {
    if (button) button->SetActive(false);  // until the shop's start-up enables the worn powers
    return button;
}

}  // namespace

void BindPowerButtons(engine::SceneObject& canvasGame, engine::SceneObject& catalogue) {
    engine::SceneObject* onFoot = canvasGame.Find(kOnFoot);
    engine::SceneObject* fly = onFoot ? Hidden(onFoot->Find("Fly")) : nullptr;
    engine::SceneObject* rope = onFoot ? Hidden(onFoot->Find("ShootRope")) : nullptr;
    // Only the base forms switch a button: a variant changes how its power plays.
    for (auto* item : catalogue.GetAllInChildren<GameItemFly>(true))
        if (!item->ExplosionInvulnerInFly && !item->CollisionInvulnerInFly) item->FlyButton = fly;
    for (auto* item : catalogue.GetAllInChildren<GameItemRope>(true))
        if (!item->UseInFly) item->ShotRopeButton = rope;

    // The on-foot controls stay up in flight: the same rope button serves there.
    if (onFoot && rope) onFoot->Add<FlightRopeButton>().Button = rope;
}

}  // namespace Content::Catalogue
