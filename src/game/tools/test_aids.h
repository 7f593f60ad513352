#pragma once
// Aids a developer places in a scene to try parts of the game by hand: hit or ragdoll an entity, copy transforms
// between namesake hierarchies, fill placement points, swap the hero's body, list or clear the item registry, and
// poke the HUD. The game never calls them; buttons do.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Game {
class HitEntity;
}

namespace Game::Tools {

class TestsHelper : public engine::Component {
public:
    engine::Ref<HitEntity> CurrentHitEntity;  ///< the hero when none is set
    float dmg = 100;
    bool CanWakeUp = true;

    void SetDamage();
    void ChangeOnRagdoll();
    /// The rewarded-help offers come without waiting.
    void HelpfulAds();

protected:
    void OnCreate() override;
};

/// Copies position, rotation and scale from one hierarchy onto another, child by child of the same name.
class TransformTweaker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> TargetTransform;      ///< copied from
    engine::Ref<engine::SceneObject> ChangeableTransform;  ///< copied onto
    bool copyPosition = true;
    bool copyRotation = true;
    bool copyScale = false;
    bool copyLocalValue = false;  ///< local position and rotation instead of world ones; scale is always local
    bool recursive = false;
    int howDeep = 0;
    int counterDepth = 0;

    void Tweak();

private:
    void Walk(engine::SceneObject& from, engine::SceneObject& to);
};

}  // namespace Game::Tools

namespace Game {

/// Fills placement points with copies: a respawner's own template, else the configured one.
class PrefabsSetuper : public engine::Component {
public:
    engine::Template Prefab;
    std::vector<engine::Ref<engine::SceneObject>> Holders;
    std::vector<engine::Ref<engine::SceneObject>> lastCreated;

    void SetMeUp();
    void DeleteLastCreated();
};

class PlayerSwitchTest : public engine::Component {
public:
    engine::Template PlayerPrefab;
    void StartTest();
    void StopTest();
};

class TestItemSystem : public engine::Component {
public:
    void ShowAllItems();
    void ClearAllItems();
};

/// Feeds the HUD a gem message every second and spins two interface objects.
class TestUI : public engine::Component {
public:
    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;
    float timer = 0;  ///< s to the next message
    engine::Ref<engine::SceneObject> UIObject;
    engine::Ref<engine::SceneObject> UIObjectOnCanvas;

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

protected:
    void FrameStep() override;
};

/// Every kind of debug-window widget in four draggable windows.
class SkinTest : public engine::Component {
public:
    struct Row {
        std::string name, text;
    };
    static constexpr int kRows = 20;
    float sliderValue = 0.5f;
    float scrollValue = 0.5f;
    bool toggle = false;
    std::vector<bool> listToggles = std::vector<bool>(kRows, false);
    std::vector<Row> rows;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<int> m_windows;
};

}  // namespace Game
