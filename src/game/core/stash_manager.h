#pragma once
// Switches the city's static objects on and off with their sectors: props that turn physical when hit,
// respawners, traffic lights and damaging areas.
#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace Game::GlobalComponent {

/// Marks a component whose object the stash manager files by sector (respawners, traffic lights, effect areas).
class IStashable {
public:
    virtual ~IStashable() = default;
};

class StashManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rootCity;
    std::vector<engine::Ref<engine::SceneObject>> ObjectsToManage;

    /// The registered one, else the first found in the loaded scenes, else null.
    static StashManager* Instance();

    /// Lists the props under the city root and every stashable object, keeping what is listed already.
    void UpdateObjects();
    /// Files the listed objects by sector and shows only those in active sectors.
    void UpdateData();
    void AddObjectInMap(engine::SceneObject& object);
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool on);
    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }
    int FiledCount() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

private:
    void File(engine::SceneObject& object, int sector, bool active);
    std::map<int, std::vector<engine::Ref<engine::SceneObject>>> m_objectsMap;
    std::vector<int> m_activeSectors;
};

}  // namespace Game::GlobalComponent
