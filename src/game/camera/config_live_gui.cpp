// The camera parameter sets' editing window: a development aid shown while the owning mode's switch is on.
#include <algorithm>

#include "engine/render/debug_gui.h"
#include "game/camera/config.h"

namespace Game::Character::Config {
namespace {
using engine::DebugGui;

constexpr float kVectorReach = 50;   ///< the vector sliders run over +-this
constexpr float kMaxTransition = 2;  ///< s, the transitions' slider

/// One row of a set: a control by the parameter's kind; true when the value changed.
bool EditRow(const std::string& key, Config::Param& param) {
    switch (param.Type()) {
        case Config::ConfigValue::Bool:
            return DebugGui::Checkbox(key, static_cast<Config::BoolParam&>(param).value);
        case Config::ConfigValue::Range: {
            auto& r = static_cast<Config::RangeParam&>(param);
            if (!DebugGui::Slider(key, r.value, r.min, r.max)) return false;
            r.value = std::clamp(r.value, r.min, r.max);
            return true;
        }
        case Config::ConfigValue::Vector3: {
            auto& v = static_cast<Config::Vector3Param&>(param).value;
            bool changed = false;
            for (int i = 0; i < 3; ++i)
                changed |= DebugGui::Slider(key + "." + "xyz"[i], v[i], -kVectorReach, kVectorReach);
            return changed;
        }
        case Config::ConfigValue::Vector2: {
            auto& v = static_cast<Config::Vector2Param&>(param).value;
            bool changed = false;
            for (int i = 0; i < 2; ++i)
                changed |= DebugGui::Slider(key + "." + "xy"[i], v[i], -kVectorReach, kVectorReach);
            return changed;
        }
        case Config::ConfigValue::String:
            DebugGui::Text(key + ": " + static_cast<Config::StringParam&>(param).value);
            return false;
        case Config::ConfigValue::Selection:
            return false;
    }
    return false;
}

}  // namespace

void Config::DrawLiveGui() {
    for (auto& [name, set] : Params) {
        DebugGui::Separator();
        DebugGui::Text(name);
        for (auto& [key, param] : set)
            if (param && EditRow(key, *param)) break;  // the rest of the set waits for the next pass
    }
    if (Params.Count() < 2) return;
    DebugGui::Separator();
    DebugGui::Checkbox("Show transitions", m_showTransitions);
    if (!m_showTransitions) return;
    DebugGui::Text("Transitions");
    for (auto& [name, seconds] : Transitions)
        if (DebugGui::Slider(name, seconds, 0, kMaxTransition)) break;
}

void Config::SyncLiveWindow() {
    if (enableLiveGUI == (m_liveWindow >= 0)) return;
    if (enableLiveGUI) {
        m_liveWindow = DebugGui::AddWindow("Live GUI " + ClassName(), [this] { DrawLiveGui(); });
    } else {
        DebugGui::RemoveWindow(m_liveWindow);
        m_liveWindow = -1;
    }
}

}  // namespace Game::Character::Config
