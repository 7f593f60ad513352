#pragma once
// Development aids in the city: a frame-rate readout, a kill switch for the hero and a wipe of all saved progress.
// Each shows itself only in a development build; the readout also stays off beside the ads controller, unless its
// test mode is on.
#include <string>
#include <string_view>

#include "engine/platform/input_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Game {

/// Whether the running program is the development build.
bool DevelopmentBuild();

class DebugController : public engine::Component {
public:
    bool DebugMode = false;
    bool AdvancedMode = false;  ///< adds the virtual axes and the screen to the readout
    float _timeFps = 0;         ///< s gathered
    float _framesCount = 0;
    float _fps = 0;
    engine::Ref<engine::ui::Text> Label;  ///< where the readout goes

    static constexpr float kWindow = 1.0f;  ///< s per reading

    /// The readout for the current reading.
    std::string Readout() const;

protected:
    void OnStart() override;
    void FrameStep() override;
};

/// Sits on its own kill button: a release build hides the button, and the key goes with it.
class PlayerKiller : public engine::Component {
public:
    static constexpr engine::KeyCode kKeypadMinus = 0x40000056;

    engine::Ref<engine::SceneObject> KillButton;
    engine::KeyCode KillKey = kKeypadMinus;

    void KillPlayer();

protected:
    void OnStart() override;
    void FrameStep() override;
};

class ClearPrefsButton : public engine::Component {
public:
    /// Deletes every stored key: all saved progress.
    void Click();
};

/// Shows its follower exactly while the watched object shows: the development button rides with the HUD, so no
/// covering screen (pause, upgrades, shop) has it lying over its own controls.
class ShowWithObject : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Watched;
    engine::Ref<engine::SceneObject> Follower;

protected:
    void LateFrameStep() override;
};

}  // namespace Game

namespace UITemplate {

/// Log calls that third-party fronts make; the game keeps them silent.
struct Debug {
    static void Log(std::string_view) {}
    template <class... Args>
    static void LogFormat(std::string_view, const Args&...) {}
    static void InitLog(std::string_view) {}
};

}  // namespace UITemplate
