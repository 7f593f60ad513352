// Plans searched a slice a frame: one query object of their own takes the first pending request as far as the
// frame's budget allows, so a goal out of reach, which searches the whole mesh, costs many frames a little each.
#include <algorithm>

#include "engine/core/time.h"
#include "engine/navigation/nav_instance.h"

namespace engine {

using namespace nav;

namespace {
/// A search broken this often by the mesh changing under it is finished at once instead.
constexpr int kMaxRestarts = 2;

bool AllValid(const dtNavMesh& mesh, const dtPolyRef* polys, int count) {
    return std::all_of(polys, polys + count, [&](dtPolyRef r) { return mesh.isValidPolyRef(r); });
}
}  // namespace

NavPathTicket NavigationSystem::RequestPath(const Vec3& from, const Vec3& to, const NavQueryFilter& filter) {
    PathRequest request;
    if (!ResolveEnds(from, to, filter, request.ends)) return 0;
    request.ticket = m_nextTicket++;
    request.from = from;
    request.to = to;
    request.query = filter;
    m_requests.push_back(std::move(request));
    const NavPathTicket ticket = m_requests.back().ticket;
    AdvanceRequests();
    return ticket;
}

NavPathRequestState NavigationSystem::PollPath(NavPathTicket ticket, NavPath& path) {
    auto it = std::find_if(m_requests.begin(), m_requests.end(), [&](auto& r) { return r.ticket == ticket; });
    if (it == m_requests.end()) {
        path.Clear();
        return NavPathRequestState::Failed;
    }
    const NavPathRequestState state = it->state;
    if (state == NavPathRequestState::Pending) return state;
    path = std::move(it->path);
    m_requests.erase(it);
    return state;
}

void NavigationSystem::CancelPath(NavPathTicket ticket) {
    std::erase_if(m_requests, [&](auto& r) { return r.ticket == ticket; });
}

int NavigationSystem::PathIterationsThisFrame() const {
    return m_budgetFrame == Time::FrameCount() ? m_iterationsThisFrame : 0;
}

void NavigationSystem::RefreshBudget() {
    if (m_budgetFrame != Time::FrameCount()) {
        m_budgetFrame = Time::FrameCount();
        m_iterationsThisFrame = 0;
    }
    m_budgetLeft = std::max(0, PathIterationsPerFrame - m_iterationsThisFrame);
}

void NavigationSystem::AdvanceRequests() {
    RefreshBudget();
    for (auto& r : m_requests) {
        if (r.state != NavPathRequestState::Pending) continue;
        if (m_budgetLeft <= 0) return;
        Search(r);
        if (r.state == NavPathRequestState::Pending) return;
    }
}

bool NavigationSystem::BeginSearch(PathRequest& r) {
    if (!r.ends.instance && !ResolveEnds(r.from, r.to, r.query, r.ends)) return false;
    if (!m_sliceQuery) m_sliceQuery = dtAllocNavMeshQuery();
    // Initialising again for the same size only clears the pools.
    if (!m_sliceQuery || dtStatusFailed(m_sliceQuery->init(r.ends.instance->mesh, kQueryNodes))) return false;
    const PathEnds& e = r.ends;
    if (dtStatusFailed(m_sliceQuery->initSlicedFindPath(e.startRef, e.endRef, &e.start.x, &e.end.x, &e.filter))) {
        // The ends went stale while the request waited: find them again.
        r.ends.instance = nullptr;
        if (!ResolveEnds(r.from, r.to, r.query, r.ends)) return false;
        if (dtStatusFailed(m_sliceQuery->initSlicedFindPath(e.startRef, e.endRef, &e.start.x, &e.end.x, &e.filter)))
            return false;
    }
    r.searching = true;
    return true;
}

void NavigationSystem::Search(PathRequest& r) {
    auto finish = [&](bool found) {
        if (!found) r.path.Clear();
        r.state = found ? NavPathRequestState::Found : NavPathRequestState::Failed;
        r.searching = false;
    };
    if (!r.searching && !BeginSearch(r)) return finish(false);
    int done = 0;
    dtStatus st = m_sliceQuery->updateSlicedFindPath(m_budgetLeft, &done);
    m_budgetLeft -= done;
    m_iterationsThisFrame += done;
    if (dtStatusInProgress(st)) return;

    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    if (dtStatusSucceed(st)) st = m_sliceQuery->finalizeSlicedFindPath(polys.data(), &count, kMaxPathPolys);
    r.searching = false;
    if (dtStatusSucceed(st) && AllValid(*r.ends.instance->mesh, polys.data(), count))
        return finish(BuildPath(r.ends, polys.data(), count, r.path));
    // Carving rebuilt tiles the search had been through: search again from the ends as they are now.
    r.ends.instance = nullptr;
    if (++r.restarts > kMaxRestarts) finish(CalculatePath(r.from, r.to, r.query, r.path));
}

}  // namespace engine
