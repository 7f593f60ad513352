/*
 * Small scene components for trying out game features by hand, independent of one another and
 * mostly thin wrappers over the game's own singletons and scene objects. The actions check their
 * references or manager instance first and then either log a message or do nothing, so a press in
 * a half-configured scene has no effect. Two components keep state from one call to a later one:
 * PrefabsSetuper remembers its copies for deletion, and SkinTest holds window ids between OnEnable
 * and OnDisable.
 */
#include "game/tools/test_aids.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/debug_gui.h"
#include "game/core/object_respawner.h"
#include "game/hud/in_game_log_manager.h"
#include "game/items/items_manager.h"
#include "game/player/hit_entity.h"
#include "game/player/human.h"
#include "game/player/player_manager.h"
#include "game/services/helpful_ads.h"

namespace Game::Tools {

void TestsHelper::OnCreate() {
    // An entity set beforehand wins. The hero is looked up just this once, so if no PlayerManager
    // exists yet the reference stays empty and the actions below log an error.
    if (!CurrentHitEntity && PlayerManager::Instance) CurrentHitEntity = PlayerManager::Instance->PlayerAsTarget();
}

void TestsHelper::SetDamage() {
    if (!CurrentHitEntity) {
        engine::Log::Error("Don't have hit entity for set damage");
        return;
    }
    CurrentHitEntity->OnHit(DamageType::Instant, nullptr, dmg, engine::Vec3{0}, engine::Vec3{0}, 0);
}

void TestsHelper::ChangeOnRagdoll() {
    if (!CurrentHitEntity) {
        engine::Log::Error("Don't have hit entity for change on ragdoll");
        return;
    }
    // Ragdoll replacement is called on Human, so any other kind of hit entity ends in the error
    // below.
    auto* human = dynamic_cast<Human*>(CurrentHitEntity.TryGet());
    if (!human) {
        engine::Log::Error("Can't change on ragdoll");
        return;
    }
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds() {
    // No wait between offers: each one can be tried again as soon as the last is answered.
    if (auto* help = GlobalComponent::HelpfulAds::HelpfullAdsManager::TryInstance()) help->HelpTimerLength = 0;
}

void TransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform) {
        engine::Log::Warning("Not set target transform or changable transform");
        return;
    }
    if (!copyPosition && !copyRotation && !copyScale) {
        engine::Log::Warning("At least one option should be selected in 'what to copy'");
        return;
    }
    // Walk counts upwards from here, so without the reset a second run would stop early.
    counterDepth = 0;
    Walk(*TargetTransform, *ChangeableTransform);
}

void TransformTweaker::Walk(engine::SceneObject& from, engine::SceneObject& to) {
    // The parent is written before its children, so world values set on a child are not shifted
    // afterwards by its parent's move.
    if (copyPosition) copyLocalValue ? to.SetLocalPosition(from.LocalPosition()) : to.SetPosition(from.Position());
    if (copyRotation) copyLocalValue ? to.SetLocalRotation(from.LocalRotation()) : to.SetRotation(from.Rotation());
    if (copyScale) to.SetLocalScale(from.LocalScale());
    // With recursive on, howDeep 0 lets the root's children be visited and no further; howDeep 2
    // lets three objects in all hand on to their children, depth first. Objects past the limit
    // still get their own values copied.
    if (!recursive || howDeep < counterDepth) return;
    // Never lowered: the count bounds the visited parents of the whole run, not the depth of one branch.
    ++counterDepth;
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(to.Children())) {
        // The first source child with the name is used, so twins in the target both copy from it.
        // A child without a namesake is skipped with its whole subtree.
        for (engine::SceneObject* namesake : from.Children())
            if (namesake->Name() == child->Name()) {
                Walk(*namesake, *child);
                break;
            }
    }
}

}  // namespace Game::Tools

namespace Game {

void PrefabsSetuper::SetMeUp() {
    // Forgets the previous run's copies without destroying them; DeleteLastCreated reaches those
    // of the latest run only.
    lastCreated.clear();
    for (const auto& holder : Holders) {
        if (!holder) continue;
        auto* respawner = holder->Get<GlobalComponent::ObjectRespawner>();
        const engine::Template& prefab = respawner ? respawner->ObjectPrefab : Prefab;
        // A respawner with an empty template skips its holder; Prefab is not used in its place.
        if (!prefab) continue;
        lastCreated.push_back(engine::Instantiate(prefab, holder.TryGet(), holder->Position(), holder->Rotation()));
    }
}

void PrefabsSetuper::DeleteLastCreated() {
    for (const auto& made : lastCreated)
        if (made) engine::Engine::Current().DestroyImmediate(*made);
    lastCreated.clear();
}

void PlayerSwitchTest::StartTest() {
    if (PlayerManager::Instance && PlayerPrefab) PlayerManager::Instance->SwitchPlayer(PlayerPrefab);
}

void PlayerSwitchTest::StopTest() {
    if (PlayerManager::Instance) PlayerManager::Instance->ResetPlayer();
}

void TestItemSystem::ShowAllItems() {
    auto* items = Items::ItemsManager::Instance();
    if (!items) return;
    // The size counts null entries too, so it can exceed the number of lines that follow.
    engine::Log::Info("{}", items->Items.size());
    for (const auto& [id, item] : items->Items)
        if (item) engine::Log::Info("name {} ID {}", item->ShopVariables.Name, item->ID);
}

void TestItemSystem::ClearAllItems() {
    auto* items = Items::ItemsManager::Instance();
    if (!items) return;
    // Empties the manager's own registry, not a copy, so its other users lose the items as well.
    items->Items.clear();
    engine::Log::Info("{}", items->Items.size());
}

void TestUI::FrameStep() {
    // The timer keeps falling while work is off, so switching on after a pause sends a message on
    // the next frame. With frames of 0.25 s, four bring it from 1 to 0 and the fifth sends.
    if (timer <= 0 && work) {
        if (auto* log = GlobalComponent::InGameLogManager::TryInstance())
            log->RegisterNewMessage(MessageType::Gems, "geeeeems");
        timer = 1;
    } else {
        timer -= engine::Time::DeltaTime();
    }
    // Not scaled by frame time: a full turn takes 24 frames for the object and 36 for the canvas
    // one, whatever the frame rate.
    constexpr float kObjectTurn = 15, kCanvasTurn = 10;  ///< degrees a frame
    if (rotate && UIObject) UIObject->SetRotation(UIObject->Rotation() * engine::Euler(0, 0, kObjectTurn));
    if (rotateCanvas && UIObjectOnCanvas)
        UIObjectOnCanvas->SetRotation(UIObjectOnCanvas->Rotation() * engine::Euler(0, 0, kCanvasTurn));
}

void SkinTest::OnCreate() {
    // With kRows at 20 this makes Hello0 to Hello18, and the empty row after the loop is the
    // twentieth.
    for (int i = 0; i + 1 < kRows; ++i) rows.push_back({"node", "Hello" + std::to_string(i)});
    rows.push_back({});
}

void SkinTest::OnEnable() {
    using engine::DebugGui;
    // The callbacks capture this, so the windows must be removed before the component goes away.
    m_windows.push_back(DebugGui::AddWindow("Labels and buttons", [this] {
        DebugGui::Text("A label");
        DebugGui::Button("A button");
        DebugGui::Checkbox("A toggle", toggle);
    }));
    m_windows.push_back(DebugGui::AddWindow("Sliders", [this] {
        DebugGui::Slider("Horizontal", sliderValue, 0, 1.1f);
        DebugGui::Slider("Scroll", scrollValue, 0, 1.1f);
    }));
    m_windows.push_back(DebugGui::AddWindow("Rows", [this] {
        for (const Row& row : rows) DebugGui::Text(row.name + " " + row.text);
    }));
    m_windows.push_back(DebugGui::AddWindow("List", [this] {
        for (int i = 0; i < kRows; ++i) {
            // Elements of a vector of bool cannot bind to a bool reference, so a local copy is
            // edited and stored back when Checkbox returns true.
            bool on = listToggles[size_t(i)];
            if (DebugGui::Checkbox("I'm listItem number " + std::to_string(i), on)) listToggles[size_t(i)] = on;
        }
    }));
}

void SkinTest::OnDisable() {
    for (int id : m_windows) engine::DebugGui::RemoveWindow(id);
    // Dropping the ids keeps the next disable from removing the same windows twice.
    m_windows.clear();
}

}  // namespace Game
