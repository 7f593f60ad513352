#pragma once
// The death screen: fade to black, a typed message, enemies cleared around the body, the player brought back at
// a hospital, a police station or the nearest port, a fade back, and the kind of death reported.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/player/damage_types.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game {

class MenuPanelManager;
class Player;

/// Death kinds the quests and achievements are told about.
enum class DethType : int32_t { None = 0, Drowing = 1, Falling = 2, Explosion = 3, CarAccident = 4, Shooting = 5 };

class PlayerDieManager : public engine::Component {
public:
    static constexpr float DeadEventDelay = 2;       ///< s of game time after the fade-out
    static constexpr float ClearAroundRadius = 160;  ///< m

    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        engine::Template ChangedRagdoll;
    };
    using RoutineFactory = std::function<engine::Routine()>;
    using PlayerDied = engine::Event<double>;       ///< game time of the death
    using PlayerResurrect = engine::Event<double>;  ///< game time of the resurrection

    /// The screen parts the death routine drives.
    struct UILinks {
        engine::Ref<Game::MenuPanelManager> MenuManager;
        engine::Ref<engine::Animator> DeadPanel;
        engine::Ref<engine::ui::Image> BlackScreen;
        engine::Ref<engine::ui::Text> DeadMessageText;
    };

    UILinks Links;

    float BlackScreenLevel = 1;  ///< opacity the screen fades up to
    float FadeSpeed = 0.1f;      ///< opacity per frame fading in; twice that fading out
    std::string DeadMessage = "LIGHTS OUT";
    float TextTypingDelay = 0.2f;  ///< real s per typed character
    float WaitingTime = 1;         ///< real s between typing and erasing
    bool LostWeaponAfterDead = true;
    engine::Ref<engine::SceneObject> HospitalRessurectPoint;
    engine::Ref<engine::SceneObject> PoliceRessurectPoint;
    std::vector<engine::Ref<engine::SceneObject>> Ports;
    bool dieInCar = false;
    std::vector<RagdolChanger> RagdolChangers;
    PlayerDied PlayerDiedEvent;
    PlayerResurrect PlayerResurrectEvent;
    engine::Event<DethType> PlayerDeadEvent;  ///< the kind, once the screen is gone

    /// What the death screen shows; the HUD draws it.
    float BlackScreenAlpha() const { return m_blackAlpha; }
    const std::string& MessageText() const { return m_message; }
    bool DeadPanelOpen() const { return m_panelOpen; }

    static PlayerDieManager* Instance();
    void OnPlayerDie();
    void ResetDeadEventTriggered() { deadEventTriggered = false; }
    bool DeadEventTriggered() const { return deadEventTriggered; }
    void ResetPanel();
    const engine::Template& GetSpecificRagdoll(DamageType lastDamageType) const;
    void RessurectPlayer();
    /// The answer of the resurrection offer: he is back either way, and a refused or missing video gives way
    /// to a full-screen ad.
    static void PayRessurectCost(bool watched);
    /// A replacement death routine; an empty one restores the default.
    void SetPlayerDieCoroutine(RoutineFactory factory) { m_PlayerDieCoroutine = std::move(factory); }
    static DethType DeathKind(bool inCar, DamageType lastDamage);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine DefaultDeathRoutine();
    engine::SceneObject* ResurrectionPlace(const Player& player) const;
    void ShowScreen();
    void AllowQuestions();

    bool deadEventTriggered = false;
    RoutineFactory m_PlayerDieCoroutine;
    bool m_defaultRunning = false;
    float m_blackAlpha = 0;
    std::string m_message;
    bool m_panelOpen = false;
    bool m_holdingQuestions = false;  ///< this screen holds the yes/no questions back
    /// Counts the deaths: a death during the last one's fade-out takes the screen over from it.
    uint64_t m_deaths = 0;
    engine::Ref<engine::Animator> m_panelBeforeDeath;  ///< what the screen gives back once it has faded out
};

}  // namespace Game
