/*
 * Files scene objects under the sector they stand in and switches them as sectors come and go. At
 * start, UpdateObjects gathers the candidates into ObjectsToManage, and UpdateData moves them into
 * the sector map, setting each one's first state. From then on the SectorManager events drive
 * ToggleSectorsObjects, while AddObjectInMap files single objects later. The sector is taken once,
 * from the position at filing; an object that moves afterwards still switches with its old sector.
 */
#include "game/core/stash_manager.h"

#include <algorithm>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/core/pseudo_dynamic_object.h"
#include "game/core/sector_manager.h"

namespace Game::GlobalComponent {

namespace {
engine::Ref<StashManager> g_instance;
}

StashManager* StashManager::Instance() {
    if (auto* s = g_instance.TryGet()) return s;
    if (auto* engine = engine::Engine::TryCurrent()) return engine->FindObjectOfType<StashManager>();
    return nullptr;
}

void StashManager::OnCreate() {
    if (!g_instance) g_instance = this;
}

void StashManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void StashManager::OnStart() {
    // What the scene built after us (respawners of pickups, people and cars) joins the list before filing.
    UpdateObjects();
    // Filing sets the state for the sectors active now; the listeners added below bring only later
    // changes.
    UpdateData();
    auto& sectors = SectorManager::Instance();
    sectors.AddOnActivateListener(*this, &StashManager::SectorsToUnstash);
    sectors.AddOnDeactivateListener(*this, &StashManager::SectorsToStash);
}

void StashManager::UpdateObjects() {
    std::vector<engine::SceneObject*> found;
    int props = 0;
    if (auto* root = rootCity.TryGet()) {
        for (auto* p : root->GetAllInChildren<PseudoDynamicObject>()) found.push_back(&p->Owner()), ++props;
    }
    // IStashable is not itself a Component, hence the cross cast. Each class that implements it
    // must also derive from Component, or the cast gives null and is dereferenced.
    for (auto* s : engine::Engine::Current().FindObjectsOfType<IStashable>())
        found.push_back(&dynamic_cast<engine::Component*>(s)->Owner());

    // Rebuilds the list without dead references or duplicates, earlier entries first: A, A, B
    // listed and B, C found gives A, B, C with one added.
    std::vector<engine::Ref<engine::SceneObject>> list;
    std::set<const engine::SceneObject*> listed;
    for (const auto& r : ObjectsToManage)
        if (auto* o = r.TryGet(); o && listed.insert(o).second) list.emplace_back(*o);
    int added = 0;
    for (auto* o : found)
        if (listed.insert(o).second) list.emplace_back(*o), ++added;
    ObjectsToManage = std::move(list);
    engine::Log::Info("Added {}/{} Managing objects found. \nManaging objects: {}", added, props,
                      ObjectsToManage.size());
}

void StashManager::UpdateData() {
    auto& sectors = SectorManager::Instance();
    std::vector<int> active = sectors.GetAllActiveSectors();
    for (const auto& r : ObjectsToManage) {
        auto* o = r.TryGet();
        if (!o) continue;
        // An object outside the grid gets -1 and is filed under that key like any other sector.
        int s = sectors.GetSector(o->Position());
        File(*o, s, std::find(active.begin(), active.end(), s) != active.end());
    }
    // The map holds the objects from here on; calling UpdateData again without refilling the list
    // files nothing twice.
    ObjectsToManage.clear();
}

// Nothing here or in File checks for an earlier entry, so call this once per object.
void StashManager::AddObjectInMap(engine::SceneObject& object) {
    auto& sectors = SectorManager::Instance();
    m_activeSectors.clear();
    sectors.GetAllActiveSectorsNonAlloc(m_activeSectors);
    int s = sectors.GetSector(object.Position());
    File(object, s, std::find(m_activeSectors.begin(), m_activeSectors.end(), s) != m_activeSectors.end());
}

void StashManager::File(engine::SceneObject& object, int sector, bool active) {
    m_objectsMap[sector].emplace_back(object);
    object.SetActive(active);
}

void StashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool on) {
    for (int s : sectors) {
        // Uses find rather than the index operator, which would add an empty entry for each sector
        // without objects.
        auto it = m_objectsMap.find(s);
        if (it == m_objectsMap.end()) continue;
        for (const auto& r : it->second)
            if (auto* o = r.TryGet()) o->SetActive(on);
    }
}

// Counts entries, including those whose object has since been destroyed.
int StashManager::FiledCount() const {
    int n = 0;
    for (const auto& [s, list] : m_objectsMap) n += static_cast<int>(list.size());
    return n;
}

}  // namespace Game::GlobalComponent
