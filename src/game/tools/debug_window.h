#pragma once
// A debug window that lives as long as its component is enabled, so a tool's buttons leave with its scene.
#include <functional>
#include <string>

#include "engine/render/debug_gui.h"
#include "engine/scene/component.h"

namespace Game::Tools {

class DebugWindow : public engine::Component {
public:
    std::string Title = "Tools";
    std::function<void()> Body;

protected:
    void OnEnable() override {
        m_id = engine::DebugGui::AddWindow(Title, [this] {
            if (Body) Body();
        });
    }
    void OnDisable() override {
        if (m_id >= 0) engine::DebugGui::RemoveWindow(m_id);
        m_id = -1;
    }

private:
    int m_id = -1;
};

}  // namespace Game::Tools
