/*
 * Keeps the mesh data added to the navigation service while enabled; SetData withdraws the old
 * mesh first, because a held handle blocks another add.
 */
#include "engine/navigation/nav_surface.h"

namespace engine {

void NavSurface::SetData(NavMeshDataRef data) {
    bool live = IsLoaded();
    if (live) OnDisable();
    m_data = std::move(data);
    if (live || IsActiveAndEnabled()) OnEnable();
}

void NavSurface::OnEnable() {
    if (m_data && !m_handle) m_handle = NavMesh::AddData(m_data);
}

void NavSurface::OnDisable() {
    if (m_handle) NavMesh::RemoveData(m_handle);
    m_handle = 0;
}

}  // namespace engine
