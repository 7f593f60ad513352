#include <algorithm>
#include <cmath>
#include <optional>

#include "content/city/layout_builder.h"
#include "engine/core/log.h"

namespace Content::City::Detail {

namespace {

constexpr float CornerRoom = 8.0f;     ///< m from a bay's end to the corner of its sidewalk: crossings and lights
constexpr float BaysApart = 2.0f;      ///< m of kerb between two bays
constexpr float FurnitureRoom = 0.6f;  ///< m round a bay that trees, lamps and benches keep off
constexpr float SlideStep = 1.0f;      ///< m a wish moves along its kerb to fit
constexpr float SlideReach = 30.0f;    ///< m it may move either way
constexpr float DoorRoom = 1.2f;       ///< m kept clear of solids round a bay, so a driver can get out
// A car parked nose out (a car 4.4 m by 1.84) clears the street tree past the bay's end, and its nose reaches into
// the gutter but not into the lane.
constexpr float NoseOutTurn = 11.0f;  ///< degrees from the kerb toward the lane
constexpr float NoseOutBack = 2.5f;   ///< m from the bay's back end to the car's middle
constexpr float NoseOutSide = 0.25f;  ///< m from the bay's middle line toward the road, so its back clears the kerb

/// The block whose sidewalk runs beside that side of the street at `along`, and the side of the block it is.
const Block* BlockBeside(const Layout& layout, const Plan& p, const LayBy& bay, uint8_t& side) {
    const auto& lines = bay.OnXLine ? p.LinesZ : p.LinesX;
    // Rows run from north (larger z) to south; columns from west to east.
    int band = -1;
    for (size_t k = 0; k + 1 < lines.size(); k++) {
        const float a = std::min(lines[k], lines[k + 1]), c = std::max(lines[k], lines[k + 1]);
        if (bay.Along > a && bay.Along < c) band = int(k);
    }
    if (band < 0) return nullptr;
    int col, row;
    if (bay.OnXLine) {
        col = bay.Side > 0 ? bay.Line : bay.Line - 1, row = band;
        side = bay.Side > 0 ? WestSide : EastSide;
    } else {
        col = band, row = bay.Side > 0 ? bay.Line - 1 : bay.Line;
        side = bay.Side > 0 ? SouthSide : NorthSide;
    }
    const Block* block = layout.BlockAt(col, row);
    return block && (block->StreetSides & side) && block->Kind != District::Docks ? block : nullptr;
}

/// Whether a solid stands within that rectangle, seen from above.
bool SolidWithin(const Layout& layout, const Rect& r) {
    return std::any_of(layout.Solids.begin(), layout.Solids.end(), [&](const SolidBox& box) {
        // A turned box by the square round it.
        const Vec3 x = box.Rotation * Vec3{box.Half.x, 0, 0}, y = box.Rotation * Vec3{0, box.Half.y, 0},
                   z = box.Rotation * Vec3{0, 0, box.Half.z};
        const Vec2 half{std::abs(x.x) + std::abs(y.x) + std::abs(z.x), std::abs(x.z) + std::abs(y.z) + std::abs(z.z)};
        const Vec2 c{box.Centre.x, box.Centre.z};
        return box.Centre.y + box.Half.y > StreetY && Rect{c - half, c + half}.Overlaps(r);
    });
}

bool OverlapsRoadGround(const LayoutBuilder& b, const Rect& r) {
    return std::any_of(b.Ground.begin(), b.Ground.end(), [&](const LayoutBuilder::RankedSurface& g) {
        return int(g.Rank) < int(GroundRank::Block) && g.Piece.Area.Overlaps(r);
    });
}

/// Moves a bay's car to its back end and turns its nose toward the road.
void NoseOut(LayBySpot& spot) {
    const float yaw = spot.Yaw * engine::kDeg2Rad;
    const Vec2 ahead{std::sin(yaw), std::cos(yaw)}, right{std::cos(yaw), -std::sin(yaw)};
    const Vec2 middle = spot.Area.Centre() - ahead * (LayByLength / 2 - NoseOutBack) - spot.Inward * NoseOutSide;
    spot.Park = {middle.x, spot.Park.y, middle.y};
    // Turned toward the road: the side opposite the sidewalk.
    spot.Yaw += glm::dot(right, spot.Inward) > 0 ? -NoseOutTurn : NoseOutTurn;
}

std::optional<LayBySpot> Fit(const LayoutBuilder& b, const LayBy& bay) {
    uint8_t side = 0;
    const Block* block = BlockBeside(b.Out, b.P, bay, side);
    if (!block) return std::nullopt;
    const Rect& k = block->Kerb;
    const bool alongZ = bay.OnXLine;  // the kerb runs along z beside a north-south street
    const float lo = (alongZ ? k.Min.y : k.Min.x) + CornerRoom + LayByLength / 2;
    const float hi = (alongZ ? k.Max.y : k.Max.x) - CornerRoom - LayByLength / 2;
    if (lo > hi) return std::nullopt;
    // The kerb line and the way into the sidewalk from it.
    const float kerb = side == WestSide ? k.Min.x : side == EastSide ? k.Max.x : side == SouthSide ? k.Min.y : k.Max.y;
    const float inward = side == WestSide || side == SouthSide ? 1.0f : -1.0f;
    for (float slide = 0; slide <= SlideReach; slide += SlideStep)
        for (float sign : {1.0f, -1.0f}) {
            const float mid = std::clamp(bay.Along + sign * slide, lo, hi);
            const float a = mid - LayByLength / 2, c = mid + LayByLength / 2;
            const float d0 = std::min(kerb, kerb + inward * LayByDepth),
                        d1 = std::max(kerb, kerb + inward * LayByDepth);
            const Rect area = alongZ ? Rect{{d0, a}, {d1, c}} : Rect{{a, d0}, {c, d1}};
            const Rect room = area.Grown(BaysApart / 2);
            if (!b.IsClear(area) || OverlapsRoadGround(b, area) || SolidWithin(b.Out, area.Grown(DoorRoom))) continue;
            if (std::any_of(b.Out.LayBys.begin(), b.Out.LayBys.end(),
                            [&](const LayBySpot& other) { return other.Area.Overlaps(room); }))
                continue;
            LayBySpot spot;
            spot.Area = area;
            const float across = kerb + inward * LayByDepth / 2;
            spot.Park = alongZ ? Vec3{across, StreetY, mid} : Vec3{mid, StreetY, across};
            // Right-hand traffic: east of a north-south line runs north, north of an east-west line runs west.
            spot.Yaw = bay.OnXLine ? (bay.Side > 0 ? 0.0f : 180.0f) : (bay.Side > 0 ? -90.0f : 90.0f);
            spot.Inward = alongZ ? Vec2{inward, 0} : Vec2{0, inward};
            if (bay.NoseOut) NoseOut(spot);
            return spot;
        }
    return std::nullopt;
}

}  // namespace

void AddLayBys(LayoutBuilder& b) {
    for (size_t wish = 0; wish < b.P.LayBys.size(); wish++) {
        const LayBy& bay = b.P.LayBys[wish];
        auto spot = Fit(b, bay);
        if (!spot) {
            engine::Log::Warning("No sidewalk to cut a lay-by into beside line {} at {}", bay.Line, bay.Along);
            continue;
        }
        spot->Wish = wish;
        b.Out.LayBys.push_back(*spot);
        b.AddGround(GroundRank::Road, {spot->Area, StreetY, 0, 1, false, StreetY - SeaLevel + 3, SurfaceKind::Road});
        b.KeepClear.push_back(spot->Area.Grown(FurnitureRoom));
    }
}

}  // namespace Content::City::Detail
