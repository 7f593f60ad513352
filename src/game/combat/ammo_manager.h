#pragma once
// The player's reserves, one per ammunition kind, shared by every gun of that kind and kept in the save.
#include <vector>

#include "engine/scene/component.h"
#include "game/combat/ammo_types.h"

namespace Game {

/// The shop's side of a kind of rounds: its id in the owned-item store and how many rounds one stack holds.
struct GameItemAmmo {
    int ID = 0;
    AmmoTypes AmmoType = AmmoTypes::None;
    int PerStackAmount = 30;
};

class JointAmmoContainer : public engine::Component {
public:
    static constexpr int KeepUnstoredAbove = 20;  ///< rounds a container keeps when nothing is stored

    Game::GameItemAmmo GameItemAmmo;
    int ammoCount = 0;

    virtual int GetAmmoCount() const { return ammoCount; }
    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    void SaveAmmo() const;
    void UpdateAmmo();
    /// The stored count of the item, 0 when none is stored.
    static int StoredCount(int itemId);
};

/// The player's stamina, read as rounds by the guns that fire on it.
class EnergyAmmoContainer : public JointAmmoContainer {
public:
    bool IsPlayer = true;
    int GetAmmoCount() const override;
};

class AmmoManager : public engine::Component {
public:
    static AmmoManager* Instance();

    JointAmmoContainer* GetContainer(AmmoTypes neededType);
    void CreateContainer(const Game::GameItemAmmo& ammoItem);
    void AddAmmo(AmmoTypes neededType);
    void UpdateAmmo(AmmoTypes neededType);
    void AddContainer(const Game::GameItemAmmo& ammoItem);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Init();
    void RefreshHudFor(AmmoTypes type) const;
    std::vector<engine::Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};

}  // namespace Game
