#pragma once
// The level's decorative props: made from stored lists in stages after the level starts, shown only near the
// player, and a list of objects switched on together.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Game::GlobalComponent {

/// Marks a generated prop and remembers where it stood when last shown or hidden.
class RunTimeGenObj : public engine::Component {
public:
    std::string prefabName;  ///< the template a handler makes this prop from
    bool isVisible = false;
    engine::Vec3 currentPosition{0};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { isVisible = false; }
};

struct LevelObjectsData {
    struct LevelObjectsClass {
        engine::Vec3 position{0};
        engine::Vec3 scale{1};
        engine::Quat rotation{1, 0, 0, 0};
        std::string prefabName;
        std::string objectName;
    };
    std::vector<LevelObjectsClass> list;
};

class LevelObjectsHandler : public engine::Component {
public:
    std::shared_ptr<const LevelObjectsData> listData;
    std::vector<engine::Template> prefabsToGenerate;
    int64_t AvailableRamMb = 500;  ///< MB; below this much free memory nothing is made (0: no limit)

    /// Makes the listed props unless they exist already or memory is short.
    void generateObjects(bool active);
    const engine::Template* GetPrefab(const std::string& name) const;
    void instantiatePrefab(const engine::Template& prefab, const LevelObjectsData::LevelObjectsClass& entry,
                           bool active);
    int GeneratedCount() const { return static_cast<int>(m_listObjects.size()); }

private:
    std::vector<engine::Ref<RunTimeGenObj>> m_listObjects;
};

/// Runs its handlers one per 0.3 s of game time, then files what they made by sector and switches itself off.
class LevelObjectsManager : public engine::Component {
public:
    static constexpr float ProcessDelay = 0.3f;  ///< s between handlers

    std::vector<engine::Ref<LevelObjectsHandler>> levelObjectsHandlers;

    void MainList();

protected:
    void FrameStep() override;

private:
    double m_prevCheckTime = 0;
    size_t m_mainListIndex = 0;
};

/// Shows the props near the player and hides the far ones, a slice of the list at a time.
class ObjAppearanceManager : public engine::Component {
public:
    static constexpr float kCheckPeriod = 0.9f;  ///< s between slices

    float distanceFromPlayer = 50;  ///< units
    engine::Ref<engine::SceneObject> player;
    int processOneFrame = 100;  ///< a slice looks at this many props plus one

    void processVisibility();
    int Count() const { return static_cast<int>(m_list.size()); }

protected:
    void OnCreate() override;
    void FrameStep() override;

private:
    std::vector<engine::Ref<RunTimeGenObj>> m_list;
    double m_prevCheckTime = 0;
    size_t m_index = 0;
};

/// Activates its objects, in order, whenever it is enabled.
class SceneEnableObjs : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> gameObjects;

protected:
    void OnEnable() override;
};

/// Orders components by their distance to a point, nearer first.
template <class T>
struct DistanceComparer {
    engine::Vec3 playerPosition{0};
    bool operator()(const T* a, const T* b) const { return Compare(a, b) < 0; }
    int Compare(const T* a, const T* b) const {
        engine::Vec3 va = a->Owner().Position() - playerPosition, vb = b->Owner().Position() - playerPosition;
        float da = glm::dot(va, va);
        float db = glm::dot(vb, vb);
        return da < db ? -1 : da > db ? 1 : 0;
    }
};

}  // namespace Game::GlobalComponent
