/*
 * Divides the world into a square grid centred on the manager's object and keeps the sectors
 * around the viewer active. A slow update run from the physics step measures the viewer's speed,
 * sets its own next period and, when the viewer has entered another sector, works out the new set.
 * Listeners then receive the sectors added and those dropped. The remaining methods convert
 * between positions, grid coordinates and indices, and answer queries from the current set.
 */
#include "game/core/sector_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Game::GlobalComponent {

namespace {
engine::Ref<SectorManager> g_instance;

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

/// -1, 0 or 1: a direction component counts only past 0.3.
int Step(float v) {
    if (std::fabs(v) <= 0.3f) return 0;
    return v >= 0 ? 1 : -1;
}
}  // namespace

SectorManager& SectorManager::Instance() {
    if (auto* m = g_instance.TryGet()) return *m;
    throw std::runtime_error("SectorManager is not initialized");
}
SectorManager* SectorManager::TryInstance() { return g_instance.TryGet(); }

void SectorManager::OnCreate() {
    if (g_instance) return;  // a second manager does nothing
    g_instance = this;
    m_registered = true;
    m_sectorUpdateProc = SlowUpdateProc([this] { Reevaluate(); }, kFirstPeriod);
    TakeViewer();
    m_viewerOld = DynamicWorldCenter();
    m_viewerSector = GetSector(m_viewerOld);
    // The starting set is filled without raising an event; it can be read through
    // GetAllActiveSectors.
    m_activeSectors = GetAroundSectors(m_viewerSector);
}

void SectorManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void SectorManager::TakeViewer() {
    if (m_viewer) return;
    if (auto* camera = engine::Camera::Main()) m_viewer = camera->Owner();
}

engine::Vec3 SectorManager::DynamicWorldCenter() const {
    // Without a viewer, the grid's own centre is used in its place.
    if (auto* viewer = m_viewer.TryGet()) return viewer->Position();
    return Owner().Position();
}

void SectorManager::PhysicsStep() {
    if (m_registered) m_sectorUpdateProc.ProceedOnFixedUpdate();
}

engine::Vec3 SectorManager::StartPoint() const {
    engine::Vec3 p = Owner().Position();
    float h = SectorSize * SectorLineCount / 2;
    return {p.x - h, p.y, p.z - h};
}

engine::Vec3 SectorManager::EndPoint() const {
    engine::Vec3 p = Owner().Position();
    float h = SectorSize * SectorLineCount / 2;
    return {p.x + h, p.y, p.z + h};
}

// Height is ignored. With a grid starting at -500 and sectors of 100, ten to a line, x = 250 and z
// = -250 give column 7, row 2 and index 27. A point exactly on the far edge passes the first test
// but still yields -1 from SectorByCoords.
int SectorManager::GetSector(const engine::Vec3& position) const {
    engine::Vec3 start = StartPoint(), end = EndPoint();
    if (position.x < start.x || position.x > end.x || position.z < start.z || position.z > end.z) {
        engine::Log::Error("Out of sector net");
        return -1;
    }
    int column = static_cast<int>((position.x - start.x) / SectorSize);
    int row = static_cast<int>((position.z - start.z) / SectorSize);
    return SectorByCoords(column, row);
}

int SectorManager::SectorByCoords(int column, int row) const {
    // Without this check a column of -1 would turn into the last sector of the row before.
    if (column < 0 || row < 0 || column >= SectorLineCount || row >= SectorLineCount) return -1;
    return column + row * SectorLineCount;
}

// In a grid of at least 3 by 3 this gives nine sectors inside, six at an edge and four in a
// corner, with the centre last. An index off the grid gives an empty list.
std::vector<int> SectorManager::GetAroundSectors(int index) const {
    std::vector<int> out;
    if (index < 0 || index > SectorCount() - 1) return out;
    auto [c, r] = GetSectorCoords(index);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz) {
            if (dx == 0 && dz == 0) continue;
            int s = SectorByCoords(c + dx, r + dz);
            if (s >= 0) out.push_back(s);
        }
    out.push_back(index);
    return out;
}

// Straight-line distance in the grid: 3 columns and 4 rows apart is 5.
float SectorManager::DistanceInSectors(int a, int b) const {
    auto ca = GetSectorCoords(a), cb = GetSectorCoords(b);
    float dx = static_cast<float>(cb.x - ca.x), dz = static_cast<float>(cb.y - ca.y);
    return std::sqrt(dx * dx + dz * dz);
}

engine::Vec3 SectorManager::GetSectorCenter(int index) const {
    engine::Vec3 start = StartPoint();
    auto [c, r] = GetSectorCoords(index);
    return {start.x + (c + 0.5f) * SectorSize, Owner().Position().y, start.z + (r + 0.5f) * SectorSize};
}

bool SectorManager::IsInActiveSector(const engine::Vec3& position) const {
    int s = GetSector(position);
    return s == m_viewerSector || Contains(m_activeSectors, s);
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> out;
    GetAllActiveSectorsNonAlloc(out);
    return out;
}

// Appends to the list without clearing it, so earlier contents stay in front.
void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& out) const {
    out.insert(out.end(), m_activeSectors.begin(), m_activeSectors.end());
    out.push_back(m_viewerSector);
}

void SectorManager::Reevaluate() {
    TakeViewer();
    engine::Vec3 now = DynamicWorldCenter();
    float dt = m_sectorUpdateProc.DeltaTime();
    // Points back along the viewer's path.
    m_velocity = dt > 0 ? engine::Vec3{(m_viewerOld.x - now.x) / dt, 0, (m_viewerOld.z - now.z) / dt} : engine::Vec3{0};
    float speed = glm::length(m_velocity);
    if (speed < VelocityEpsilon) m_velocity = engine::Vec3{0}, speed = 0;
    // The faster the viewer moves, the sooner the next check: with an update time of 2 and a
    // factor of 0.1, a speed of 10 halves it to 1. The + 1 leaves the full time at rest and avoids
    // a division by zero.
    m_sectorUpdateProc.SetUpdateTime(SectorUpdateTime / (speed * SectorUpdateTimeSpeedFactor + 1));

    int s = GetSector(now);
    // Off the grid the sector is -1 and the new set is empty, so everything active is switched
    // off.
    if (s != m_viewerSector) {
        std::vector<int> next = GetAroundSectors(s);
        if (IsExtraSectors() && s >= 0) {
            engine::Vec3 u = speed > 1e-5f ? m_velocity / speed : engine::Vec3{0};
            auto [c, r] = GetSectorCoords(s);
            // Subtracting moves ahead, as the velocity points back: moving along +x gives u.x = -1
            // and column c + 1. Away from the border, a straight move adds three sectors to the
            // nine and a diagonal one five. At rest the step is 0 and nothing is added.
            int ahead = SectorByCoords(c - Step(u.x), r - Step(u.z));
            if (ahead >= 0)
                for (int a : GetAroundSectors(ahead))
                    if (!Contains(next, a)) next.push_back(a);
        }
        std::vector<int> activated, deactivated;
        for (int a : next)
            if (!Contains(m_activeSectors, a)) activated.push_back(a);
        for (int a : m_activeSectors)
            if (!Contains(next, a)) deactivated.push_back(a);
        if (IsDebug) m_debugActive = activated, m_debugDeactive = deactivated;
        // Activation is announced before deactivation, and both before the members change, so a
        // listener that queries the manager here still sees the old set and viewer sector.
        m_activateSectors.Raise(activated);
        m_deactivateSectors.Raise(deactivated);
        m_activeSectors = std::move(next);
        m_viewerSector = s;
    }
    m_viewerOld = now;
}

}  // namespace Game::GlobalComponent
