#pragma once
// A counter of weapons seen through the game camera: the camera turns to the weapon on show, which slides out of
// its rack toward the viewer and back when the next is chosen. Its operations are for the counter's controls.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "game/camera/camera_mode.h"
#include "game/combat/weapon_types.h"
#include "game/items/weapon_name_list.h"

namespace engine {
class SceneObject;
}

namespace Game::Shop {

class AmmoShop : public engine::Component {
public:
    struct WeaponInSale {
        WeaponNameList WeaponName = WeaponNameList::Fists;
        Game::WeaponArchetype WeaponArchetype = Game::WeaponArchetype::Ranged;
        engine::Ref<engine::SceneObject> WeaponObject, BulletsObject;
        float Damage = 0, AttackSpeed = 0;
        int Price = 0, BulletPrice = 0;
    };

    std::vector<WeaponInSale> Weapons;
    int PushStrength = -1;   ///< local x a weapon on show slides to, m
    float PushSpeed = 0.1f;  ///< m a frame
    int currentWeapIndex = 0;
    Character::Modes::Type cameraMode = Character::Modes::Type::Shop;
    engine::Ref<engine::SceneObject> lastMovableObject;

    void InitCamera();
    void DeInitCamera();
    engine::Routine MoveWeapon(engine::Ref<engine::SceneObject> object, bool forward);
    void MoveWeaponImmediatly(engine::SceneObject& object, bool forward);
    void DeInitShop();

private:
    Character::Modes::Type oldCameraMode = Character::Modes::Type::ThirdPerson;
    engine::Ref<engine::SceneObject> oldCameraTarget;
    bool m_cameraTaken = false;
};

}  // namespace Game::Shop
