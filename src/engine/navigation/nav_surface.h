#pragma once
// Holds a scene's navigation mesh: it is loaded while the component is enabled, so it comes and goes with its scene.
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class NavSurface : public Component {
public:
    void SetData(NavMeshDataRef data);
    const NavMeshDataRef& Data() const { return m_data; }
    bool IsLoaded() const { return m_handle != 0; }

private:
    void OnEnable() override;
    void OnDisable() override;

    NavMeshDataRef m_data;
    NavDataHandle m_handle = 0;
};

}  // namespace engine
