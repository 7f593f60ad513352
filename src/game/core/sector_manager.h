#pragma once
// A square grid of sectors over the level; around the viewer (the main camera) the 3 x 3 block is active, and
// above 15 units per second also the block one sector ahead. Listeners hear which sectors came and went.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/core/slow_update_proc.h"

namespace Game::GlobalComponent {

class SectorManager : public engine::Component {
public:
    using SectorStatusChange = engine::Event<const std::vector<int>&>;

    static constexpr float VelocityEpsilon = 0.1f;       ///< units/s; slower counts as standing
    static constexpr float ExtraSectorsAtVelocity = 15;  ///< units/s; faster adds the block ahead
    static constexpr float kFirstPeriod = 1;             ///< s; so the first re-evaluation is at the first step

    float SectorSize = 100;                    ///< units, edge of one sector
    int SectorLineCount = 10;                  ///< sectors along each edge
    float SectorUpdateTime = 2;                ///< s, the re-evaluation period at rest
    float SectorUpdateTimeSpeedFactor = 0.2f;  ///< the period shrinks by speed times this, plus one
    bool IsDebug = false;

    /// Raises "SectorManager is not initialized" when none is registered.
    static SectorManager& Instance();
    static SectorManager* TryInstance();

    engine::Vec3 DynamicWorldCenter() const;
    float DynamicSectorSize() const { return IsExtraSectors() ? SectorSize * 2 : SectorSize; }
    bool IsExtraSectors() const { return glm::length(m_velocity) > ExtraSectorsAtVelocity; }
    int SectorCount() const { return SectorLineCount * SectorLineCount; }
    bool IsInActiveSector(const engine::Vec3& position) const;
    /// The sector of a position, or -1 (logged as "Out of sector net" when outside the square).
    int GetSector(const engine::Vec3& position) const;
    std::vector<int> GetAllActiveSectors() const;
    void GetAllActiveSectorsNonAlloc(std::vector<int>& out) const;
    template <class T>
    void AddOnActivateListener(T& owner, void (T::*listener)(const std::vector<int>&)) {
        m_activateSectors.Add(owner, listener);
    }
    template <class T>
    void AddOnDeactivateListener(T& owner, void (T::*listener)(const std::vector<int>&)) {
        m_deactivateSectors.Add(owner, listener);
    }
    engine::Vec3 StartPoint() const;
    engine::Vec3 EndPoint() const;
    int SectorByCoords(int column, int row) const;
    engine::Vec2i GetSectorCoords(int index) const { return {index % SectorLineCount, index / SectorLineCount}; }
    /// The existing neighbours (columns outer, rows inner), then the sector itself.
    std::vector<int> GetAroundSectors(int index) const;
    float DistanceInSectors(int a, int b) const;
    engine::Vec3 GetSectorCenter(int index) const;
    int ViewerSector() const { return m_viewerSector; }
    const std::vector<int>& ActiveSectors() const { return m_activeSectors; }
    const std::vector<int>& DebugActiveSectors() const { return m_debugActive; }
    const std::vector<int>& DebugDeactiveSectors() const { return m_debugDeactive; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void PhysicsStep() override;

private:
    void Reevaluate();
    void TakeViewer();

    SectorStatusChange m_activateSectors, m_deactivateSectors;
    SlowUpdateProc m_sectorUpdateProc;
    engine::Ref<engine::SceneObject> m_viewer;
    int m_viewerSector = -1;
    std::vector<int> m_activeSectors;
    engine::Vec3 m_velocity{0};
    engine::Vec3 m_viewerOld{0};
    std::vector<int> m_debugActive, m_debugDeactive;
    bool m_registered = false;
};

}  // namespace Game::GlobalComponent
