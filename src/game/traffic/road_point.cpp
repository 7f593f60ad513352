/*
 * Searches a point's links and keeps a list that owns its points, each in its own allocation, so
 * that links between them can be plain pointers.
 */
#include "game/traffic/road_point.h"

#include <unordered_map>

namespace Game::Traffic {

const RoadLink* RoadPoint::LinkTo(const RoadPoint* other) const {
    for (const RoadLink& link : RoadLinks)
        if (link.Link == other) return &link;
    return nullptr;
}

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint* other) const {
    const RoadLink* link = LinkTo(other);
    return link ? link->SpacerLineWidth : 0;
}

RoadPoint& RoadPointList::Add(RoadPoint point) {
    // Growing the list moves only the owning pointers, so the returned reference stays valid.
    m_points.push_back(std::make_unique<RoadPoint>(std::move(point)));
    return *m_points.back();
}

int RoadPointList::IndexOf(const RoadPoint* point) const {
    for (size_t i = 0; i < m_points.size(); ++i)
        if (m_points[i].get() == point) return int(i);
    return -1;
}

void RoadPointList::Reorder(const std::vector<RoadPoint*>& order) {
    std::unordered_map<const RoadPoint*, size_t> at;
    for (size_t i = 0; i < m_points.size(); ++i) at.emplace(m_points[i].get(), i);
    std::vector<std::unique_ptr<RoadPoint>> sorted;
    sorted.reserve(m_points.size());
    // A pointer already moved out is null, so a repeated entry is skipped, as is an unknown one.
    for (RoadPoint* p : order)
        if (auto found = at.find(p); found != at.end() && m_points[found->second])
            sorted.push_back(std::move(m_points[found->second]));
    // Points that order did not name are destroyed here.
    m_points = std::move(sorted);
}

}  // namespace Game::Traffic
