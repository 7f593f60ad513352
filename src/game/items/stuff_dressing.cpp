// Drawing a loadout on a body: clothes swap the slot renderers' looks, accessories hang models on placeholders.
#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_layers.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/loadout.h"
#include "game/items/player_store_profile.h"
#include "game/items/stuff_helper.h"
#include "game/items/stuff_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace Game::Items {

namespace {

// Id 0 marks an empty slot and gives null, as does a missing registry, so callers can pass the
// result straight to dynamic_cast.
GameItem* CatalogueItem(int id) {
    auto* registry = ItemsManager::Instance();
    return registry && id != 0 ? registry->GetItem(id) : nullptr;
}

// The result points at the current loadout itself, not at a copy, and is null before the first
// load.
const Shop::Loadout* LoadoutOrCurrent(const Shop::Loadout* loadout) {
    if (loadout) return loadout;
    return ::Game::PlayerStoreProfile::CurrentLoadout ? &*::Game::PlayerStoreProfile::CurrentLoadout : nullptr;
}

/// The first slot's renderer shows the clothes; the others they cover are hidden.
void Wear(const SlotRenderer& renderers, const GameItemClothes& clothes, bool hidden) {
    for (size_t i = 0; i < clothes.OccupiedSlots.size(); ++i) {
        auto* renderer = renderers.GetRenderer(clothes.OccupiedSlots[i]);
        if (!renderer) continue;
        // For clothes that occupy Body and then Arms, the Body renderer takes the look and is
        // shown, and the Arms renderer is switched off. With hidden set, both go off.
        const bool shown = i == 0 && !hidden;
        renderer->SetEnabled(shown);
        if (!shown) continue;
        // A piece without its own mesh or materials leaves those of the renderer in place.
        if (clothes.SkinMesh) renderer->SetMesh(clothes.SkinMesh);
        if (!clothes.SkinMaterials.empty()) renderer->SetSharedMaterials(clothes.SkinMaterials);
    }
}

bool AnySlotWorn(const Shop::Loadout& loadout, const GameItemClothes& clothes) {
    for (SkinSlot slot : clothes.OccupiedSlots) {
        const int32_t* id = loadout.Skin.Find(Shop::Loadout::KeyFromSkinSlot(slot));
        // A stored 0 means the slot is empty, just like a missing key.
        if (id && *id != 0) return true;
    }
    return false;
}

// Only the slots listed here have their placeholders emptied and refilled, so an accessory slot
// left out would not be drawn.
constexpr std::array kAccessorySlots{SkinSlot::Hat,          SkinSlot::Mask,          SkinSlot::Glass,
                                     SkinSlot::LeftBracelet, SkinSlot::RightBracelet, SkinSlot::LeftHuckle,
                                     SkinSlot::RightHuckle,  SkinSlot::LeftPalm,      SkinSlot::RightPalm,
                                     SkinSlot::LeftToe,      SkinSlot::RightToe};

}  // namespace

StuffHelper* StuffManager::DefaultStuffHelper() {
    auto* engine = engine::Engine::TryCurrent();
    // Finds the body by its tag, whereas CurrentHelper asks the player manager for the default
    // hero.
    engine::SceneObject* hero = engine ? engine->FindWithTag(Tags::Player) : nullptr;
    return hero ? hero->Get<StuffHelper>() : nullptr;
}

StuffHelper* StuffManager::CurrentHelper() {
    auto* players = PlayerManager::Instance.TryGet();
    Player* hero = players ? players->DefaulPlayer() : nullptr;
    return hero ? hero->Owner().Get<StuffHelper>() : nullptr;
}

StuffHelper* StuffManager::CurrentHelperRagdoll() {
    // Only while the default hero plays: a changer's ragdoll is not his.
    auto* players = PlayerManager::Instance.TryGet();
    engine::SceneObject* ragdoll = players && players->PlayerIsDefault() ? players->PlayerRagdoll() : nullptr;
    return ragdoll ? ragdoll->Get<StuffHelper>() : nullptr;
}

std::vector<GameItem*> StuffManager::GetSkinConflicts(const GameItem& item) {
    auto* skin = dynamic_cast<const GameItemSkin*>(&item);
    if (!skin) {
        engine::Log::Warning("Trying to proceed unknown item as skin or accessory.");
        return {};
    }
    std::vector<GameItem*> out;
    // Starts at the second slot: whatever sits in the first is replaced by the new item anyway and
    // is no conflict.
    for (size_t i = 1; i < skin->OccupiedSlots.size(); ++i) {
        auto* worn = dynamic_cast<GameItemSkin*>(ItemInSkinSlot(skin->OccupiedSlots[i]));
        // A worn item with the same first slot is likewise replaced, so it is not reported.
        if (!worn || worn->OccupiedSlots.empty() || worn->OccupiedSlots.front() == skin->OccupiedSlots.front())
            continue;
        // An item found in several of the slots is listed once.
        if (std::find(out.begin(), out.end(), worn) == out.end()) out.push_back(worn);
    }
    return out;
}

void StuffManager::UpdateClothes(const StuffHelper* helper, const Shop::Loadout* loadout) {
    if (!helper) helper = DefaultStuffHelper();
    loadout = LoadoutOrCurrent(loadout);
    if (!helper || !loadout) return;
    // The cast drops empty slots and accessories, leaving only clothes.
    for (const auto& [key, id] : loadout->Skin)
        if (auto* clothes = dynamic_cast<GameItemClothes*>(CatalogueItem(id)))
            Wear(helper->SlotRenderers, *clothes, false);
    for (const auto& ref : helper->DefaultClotheses) {
        const GameItemClothes* clothes = ref.TryGet();
        // Default clothes fill in only where the loadout wears nothing. One worn item in any slot
        // of a default piece suppresses the whole piece: a default for Body and Arms is not put on
        // when only Arms is taken.
        if (clothes && !AnySlotWorn(*loadout, *clothes)) Wear(helper->SlotRenderers, *clothes, clothes->HideByDefault);
    }
}

void StuffManager::UpdateAllAccesories(const StuffHelper* helper, const Shop::Loadout* loadout) {
    if (!helper) helper = DefaultStuffHelper();
    loadout = LoadoutOrCurrent(loadout);
    if (!helper || !loadout) return;
    for (SkinSlot slot : kAccessorySlots) {
        engine::SceneObject* placeholder = helper->GetPlaceholder(slot);
        if (!placeholder) continue;
        // Old models go before the loadout is looked at, so a slot that has been emptied ends up
        // bare. The loop runs over its own vector because destroying a child may change the
        // placeholder's list.
        for (engine::SceneObject* child : std::vector(placeholder->Children()))
            engine::Engine::Current().Destroy(*child);
        const int32_t* id = loadout->Skin.Find(Shop::Loadout::KeyFromSkinSlot(slot));
        auto* accessory = dynamic_cast<GameItemAccessory*>(CatalogueItem(id ? *id : 0));
        // An accessory that takes several slots gets its model at the first one only; otherwise
        // one stored under both LeftPalm and RightPalm would appear twice.
        if (!accessory || accessory->OccupiedSlots.empty() || accessory->OccupiedSlots.front() != slot) continue;
        if (!accessory->ModelPrefab) {
            // A missing model costs only this accessory; the remaining slots are still dressed.
            engine::Log::Error("Accesorry model doesn't exist.");
            continue;
        }
        engine::Instantiate(accessory->ModelPrefab, placeholder);
    }
}

}  // namespace Game::Items
