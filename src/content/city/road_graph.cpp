#include "content/city/road_graph.h"

#include <algorithm>
#include <cmath>

namespace Content::City {

namespace {

constexpr float SameNode = 0.5f;  ///< m: ends closer than this are one node

int NodeAt(Graph& g, Vec3 p) {
    int found = g.Find(p);
    if (found >= 0) return found;
    GraphNode node;
    node.Point = p;
    g.Nodes.push_back(node);
    return int(g.Nodes.size()) - 1;
}

void Link(Graph& g, int a, int b, float spacer) {
    if (a == b) return;
    for (int n : {a, b}) {
        int other = n == a ? b : a;
        auto& links = g.Nodes[size_t(n)].Links;
        if (std::none_of(links.begin(), links.end(), [&](const GraphLink& l) { return l.To == other; }))
            links.push_back({other, spacer});
    }
}

constexpr float LayByRamp = 3.0f;  ///< m of sidewalk over which the walking line steps in round a bay

/// Links two corners of a block's sidewalk along its side; past each parking bay on the way the walking line steps
/// in to the middle of the sidewalk that is left, so walkers pass the parked car instead of stepping into its bay.
void LinkAroundLayBys(Graph& g, const Layout& layout, int from, int to, float inset) {
    const Vec3 a = g.Nodes[size_t(from)].Point, b = g.Nodes[size_t(to)].Point;
    const Vec3 along = b - a;
    const float length = glm::length(along);
    if (length < 1e-3f) return Link(g, from, to, SidewalkSpacer);
    const Vec3 u = along / length;
    struct Pass {
        float From, To;  ///< m from `a` along the side
        Vec3 In;         ///< the step into the sidewalk
    };
    std::vector<Pass> passes;
    for (const LayBySpot& bay : layout.LayBys) {
        const Vec2 mid = bay.Area.Centre();
        const Vec3 offset = Vec3(mid.x, a.y, mid.y) - a;
        const float across = glm::length(offset - u * glm::dot(offset, u));
        // A bay of this side lies within the sidewalk's width of its walking line and faces it.
        const Vec3 inward(bay.Inward.x, 0, bay.Inward.y);
        if (std::abs(glm::dot(inward, u)) > 0.1f || across > inset + 0.5f) continue;
        const float t = glm::dot(offset, u), half = LayByLength / 2;
        if (t - half - LayByRamp < 0 || t + half + LayByRamp > length) continue;
        const float walkLeft = SidewalkWidth - LayByDepth;
        passes.push_back({t - half, t + half, inward * (LayByDepth + walkLeft / 2 - inset)});
    }
    std::sort(passes.begin(), passes.end(), [](const Pass& x, const Pass& y) { return x.From < y.From; });
    // Bays too close for the line to step out between them are passed as one.
    std::vector<Pass> merged;
    for (const Pass& pass : passes)
        if (!merged.empty() && pass.From - LayByRamp < merged.back().To + LayByRamp)
            merged.back().To = std::max(merged.back().To, pass.To);
        else
            merged.push_back(pass);
    int last = from;
    for (const Pass& pass : merged) {
        const int chain[4] = {NodeAt(g, a + u * (pass.From - LayByRamp)), NodeAt(g, a + u * pass.From + pass.In),
                              NodeAt(g, a + u * pass.To + pass.In), NodeAt(g, a + u * (pass.To + LayByRamp))};
        for (int n : chain) {
            Link(g, last, n, SidewalkSpacer);
            last = n;
        }
    }
    Link(g, last, to, SidewalkSpacer);
}

/// Walkers' lanes lie this far either side of a walking line.
constexpr float WalkingLaneReach = SidewalkSpacer * 1.5f;
constexpr float WalkerRoom = 0.4f;    ///< m, a walker's radius with a little room
constexpr float WalkerHeight = 1.8f;  ///< m
constexpr float PullBackStep = 0.5f;  ///< m

bool WalkingLanesClear(const Layout& layout, Vec3 at, Vec3 along) {
    const Vec3 side = glm::normalize(Vec3(along.z, 0, -along.x)) * WalkingLaneReach;
    for (Vec3 p : {at + side, at - side}) {
        const float ground = layout.SurfaceBelow(p, KerbHeight * 2);
        if (layout.Obstructed({p.x, std::isfinite(ground) ? ground : p.y, p.z}, WalkerRoom, WalkerHeight)) return false;
    }
    return true;
}

/// Moves a line's end back along `along` past the last place within half of it where walkers would meet a solid
/// (a ramp's parapet across the sidewalk). True when it moved.
bool PullBackFromSolids(const Layout& layout, Vec3& end, Vec3 along) {
    const float most = glm::length(along) / 2;
    const Vec3 u = along / glm::length(along);
    float blocked = -1;
    for (float t = 0; t <= most; t += PullBackStep)
        if (!WalkingLanesClear(layout, end + u * t, along)) blocked = t;
    if (blocked < 0) return false;
    end += u * (blocked + 2 * PullBackStep);
    return true;
}

}  // namespace

int Graph::Find(Vec3 p) const {
    for (size_t n = 0; n < Nodes.size(); n++)
        if (glm::length(Nodes[n].Point - p) < SameNode) return int(n);
    return -1;
}

Graph BuildRoadGraph(const Layout& layout) {
    Graph g;
    struct Piece {
        int A, B, Lanes;
        float Spacer;
    };
    std::vector<Piece> pieces;
    for (const StreetPiece& s : layout.Streets) {
        if (!s.Traffic) continue;
        const StreetProfile& profile = Profile(s.Kind);
        int a = NodeAt(g, s.A), b = NodeAt(g, s.B);
        for (int n : {a, b}) {
            GraphNode& node = g.Nodes[size_t(n)];
            node.LineCount = std::max(node.LineCount, profile.LanesEachWay);
            if (profile.SpeedLimit > 0) node.SpeedLimit = std::min(node.SpeedLimit, profile.SpeedLimit);
        }
        pieces.push_back({a, b, profile.LanesEachWay, profile.Median / 2});
    }
    // Where a narrow street meets a wider junction, a point just past the junction's pull-back gives the
    // street its own lane count: traffic takes a segment's lanes from the point it drives towards.
    for (const Piece& piece : pieces) {
        int from = piece.A, to = piece.B;
        Vec3 a = g.Nodes[size_t(from)].Point, b = g.Nodes[size_t(to)].Point;
        float length = glm::length(b - a);
        std::vector<int> chain{from};
        for (auto [end, sign] : {std::pair{from, 1.0f}, std::pair{to, -1.0f}}) {
            int wide = g.Nodes[size_t(end)].LineCount;
            float pullBack = 2 * LaneWidth * float(wide) + 2;
            if (wide <= piece.Lanes || length < 2 * pullBack + 1) continue;
            Vec3 at = (sign > 0 ? a : b) + (b - a) * (sign * pullBack / length);
            int n = NodeAt(g, at);
            g.Nodes[size_t(n)].LineCount = piece.Lanes;
            g.Nodes[size_t(n)].SpeedLimit = g.Nodes[size_t(end)].SpeedLimit;
            if (sign > 0)
                chain.push_back(n);
            else
                chain.push_back(-n - 2);  // placeholder for the far end's point, sorted below
        }
        std::vector<int> order{from};
        for (size_t k = 1; k < chain.size(); k++)
            if (chain[k] >= 0) order.push_back(chain[k]);
        for (size_t k = 1; k < chain.size(); k++)
            if (chain[k] < 0) order.push_back(-chain[k] - 2);
        order.push_back(to);
        for (size_t k = 0; k + 1 < order.size(); k++) Link(g, order[k], order[k + 1], piece.Spacer);
    }
    return g;
}

Graph BuildSidewalkGraph(const Layout& layout) {
    Graph g;
    const float inset = SidewalkWidth / 2;
    std::vector<int> corners;
    for (const Block& block : layout.Blocks) {
        if (!block.StreetSides) continue;
        const Rect& k = block.Kerb;
        // Corners anticlockwise from the south-west; side s joins corner s and s + 1.
        Vec3 at[4] = {{k.Min.x + inset, SidewalkY, k.Min.y + inset},
                      {k.Max.x - inset, SidewalkY, k.Min.y + inset},
                      {k.Max.x - inset, SidewalkY, k.Max.y - inset},
                      {k.Min.x + inset, SidewalkY, k.Max.y - inset}};
        const uint8_t sideBits[4] = {SouthSide, EastSide, NorthSide, WestSide};
        int node[4];
        for (int c = 0; c < 4; c++) {
            const bool after = block.StreetSides & sideBits[c], before = block.StreetSides & sideBits[(c + 3) % 4];
            node[c] = -1;
            if (!after && !before) continue;
            // The end of a side with no street round the corner may lie under something built over the block
            // (a ramp's parapet): the line stops short of it, and faces no crossing.
            const Vec3 along = at[after ? (c + 1) % 4 : (c + 3) % 4] - at[c];
            const bool pulled = after != before && PullBackFromSolids(layout, at[c], along);
            node[c] = NodeAt(g, at[c]);
            if (!pulled) corners.push_back(node[c]);
        }
        for (int s = 0; s < 4; s++)
            if (block.StreetSides & sideBits[s]) LinkAroundLayBys(g, layout, node[s], node[(s + 1) % 4], inset);
    }
    // Crossings: facing corners across one street, with only road between them.
    for (size_t i = 0; i < corners.size(); i++)
        for (size_t j = i + 1; j < corners.size(); j++) {
            Vec3 a = g.Nodes[size_t(corners[i])].Point, b = g.Nodes[size_t(corners[j])].Point;
            bool aligned = std::abs(a.x - b.x) < 0.1f || std::abs(a.z - b.z) < 0.1f;
            float d = glm::length(a - b);
            if (!aligned || d > 2 * 7.5f + SidewalkWidth + 1 || d < 1) continue;
            Vec3 mid = (a + b) * 0.5f;
            if (std::abs(layout.TerrainAt({mid.x, mid.z}) - StreetY) > 0.01f) continue;
            Link(g, corners[i], corners[j], SidewalkSpacer);
        }
    return g;
}

std::vector<LightedJunction> LightedJunctions(const Layout& layout, const Graph& roads) {
    std::vector<LightedJunction> out;
    for (const Prop& prop : layout.Props) {
        if (prop.Kind != PropKind::TrafficLight) continue;
        int best = -1;
        float bestDistance = 20;
        for (size_t n = 0; n < roads.Nodes.size(); n++) {
            const GraphNode& node = roads.Nodes[n];
            float d = glm::length(Vec2(node.Point.x - prop.At.x, node.Point.z - prop.At.z));
            if (node.Links.size() >= 3 && d < bestDistance) best = int(n), bestDistance = d;
        }
        if (best < 0) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const LightedJunction& j) { return j.Node == best; });
        if (it == out.end()) it = out.insert(out.end(), LightedJunction{best, {}});
        it->Lights.push_back(prop.At);
    }
    return out;
}

const Graph& CityRoads() {
    static const Graph g = BuildRoadGraph(CityLayout());
    return g;
}

const Graph& CitySidewalks() {
    static const Graph g = BuildSidewalkGraph(CityLayout());
    return g;
}

}  // namespace Content::City
