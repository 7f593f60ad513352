// The elevated road with its ramps and pillars, the bridges' rails and piers, and the springboards.
#include <cmath>

#include "content/city/layout_builder.h"
#include "game/core/game_layers.h"

namespace Content::City::Detail {

namespace {

namespace L = Game::GameLayers;

constexpr float DeckThickness = 1.0f;   ///< m of slab under the elevated road
constexpr float ParapetHeight = 1.1f;   ///< m
constexpr float PillarHalf = 0.9f;      ///< m, square pillars
constexpr float PillarSpacing = 32.0f;  ///< m between pillars along the elevated road
constexpr float RailHeight = 1.1f;      ///< bridge rails

/// Rotation that tilts a box's +z end up by the slope rise/run (negative rise tilts it down).
Quat Tilt(float rise, float run, Vec2 direction) {
    // A positive turn about Right lowers +z, hence the minus: a rise of 1 over a run of 1 gives
    // -45 degrees.
    float pitch = -std::atan2(rise, run) * engine::kRad2Deg;
    float yaw = std::atan2(direction.x, direction.y) * engine::kRad2Deg;
    // Pitch acts first, about the box's own side axis, and yaw then turns the tilted box to its
    // heading. Swapped, a box heading along x would roll sideways instead of climbing.
    return engine::AngleAxis(yaw, engine::Axis::Up) * engine::AngleAxis(pitch, engine::Axis::Right);
}

/// A slab whose top runs from `from` to `to` (centre line), `halfWidth` each side.
void AddSlab(LayoutBuilder& b, Vec3 from, Vec3 to, float halfWidth, float thickness, int layer) {
    Vec3 along = to - from;
    Vec2 flat(along.x, along.z);
    float run = glm::length(flat);
    // The two ends must differ in plan, since the heading is divided by run.
    Quat r = Tilt(along.y, run, flat / run);
    Vec3 up = r * engine::Axis::Up;
    // The shift follows the slab's own up, not the world's, so the top face passes through both
    // ends on a slope too.
    Vec3 centre = (from + to) * 0.5f - up * (thickness / 2);
    b.AddTiltedSolid(centre, {halfWidth, thickness / 2, glm::length(along) / 2}, r, layer);
}

void AddParapets(LayoutBuilder& b, Vec3 from, Vec3 to, float halfWidth) {
    Vec3 along = glm::normalize(to - from);
    Vec3 side = glm::normalize(glm::cross(engine::Axis::Up, along));
    for (float s : {-1.0f, 1.0f}) {
        // AddSlab hangs its box below the line it is given, so the line is raised by ParapetHeight
        // to set the foot on the deck. The wall is 0.4 m wide and centred 0.2 m in, which puts its
        // outer face flush with the deck's edge.
        Vec3 offset = side * (s * (halfWidth - 0.2f)) + Vec3(0, ParapetHeight, 0);
        AddSlab(b, from + offset, to + offset, 0.2f, ParapetHeight, L::SimpleStaticObject);
    }
}

bool NearCrossStreet(const LayoutBuilder& b, float z, float margin) {
    for (size_t j = 0; j < b.P.LinesZ.size(); j++)
        if (std::abs(z - b.P.LinesZ[j]) < Profile(b.P.KindZ[j]).HalfWidth() + margin) return true;
    return false;
}

void AddElevatedRoad(LayoutBuilder& b) {
    const Plan& p = b.P;
    const StreetProfile& profile = Profile(StreetKind::Elevated);
    const float x = b.LineX(p.ElevatedLine), half = profile.RoadHalfWidth() + 0.5f;
    const float northJunction = b.LineZ(p.RampNorthLine), southJunction = b.LineZ(p.RampSouthLine);
    // North is the larger z, so z falls from the north junction through foot and top to the
    // south's top, foot and junction. The feet must lie more than two RampLengths apart, or the
    // level deck between the tops turns inside out.
    const float northFoot = northJunction - RoadHalfZ(p, p.RampNorthLine, p.ElevatedLine);
    const float southFoot = southJunction + RoadHalfZ(p, p.RampSouthLine, p.ElevatedLine);
    const float northTop = northFoot - p.RampLength, southTop = southFoot + p.RampLength;
    const float rise = ElevatedY - StreetY;

    // Drivable decks, and asphalt below the ramps' feet so they start at road level.
    b.Out.Decks.push_back(
        {{{x - half, northTop}, {x + half, northFoot}}, StreetY, rise, 1, true, DeckThickness, SurfaceKind::Skyway});
    b.Out.Decks.push_back(
        {{{x - half, southTop}, {x + half, northTop}}, ElevatedY, 0, 1, false, DeckThickness, SurfaceKind::Skyway});
    // A deck gives the height of its low end and the rise from there. The flag is true when it
    // climbs toward the smaller z, as the north ramp does, and false for this one.
    b.Out.Decks.push_back(
        {{{x - half, southFoot}, {x + half, southTop}}, StreetY, rise, 1, false, DeckThickness, SurfaceKind::Skyway});
    for (auto [from, to] : {std::pair{northFoot - 12, northJunction}, std::pair{southJunction, southFoot + 12}})
        b.AddGround(GroundRank::Special,
                    {{{x - half, from}, {x + half, to}}, StreetY, 0, 1, false, 8, SurfaceKind::Road});

    // These four points place the solids, the parapets and the traffic line, so all three follow
    // the decks above as long as the points match their edges.
    const Vec3 a{x, StreetY, northFoot}, c{x, ElevatedY, northTop}, d{x, ElevatedY, southTop}, e{x, StreetY, southFoot};
    for (auto [from, to] : {std::pair{a, c}, std::pair{c, d}, std::pair{d, e}}) {
        AddSlab(b, from, to, half, DeckThickness, L::Terrain);
        AddParapets(b, from, to, half);
    }

    // Centre line through the cross streets, so traffic has a node above each.
    std::vector<float> stops{northTop};
    // The stops are joined in the order they are pushed, so LinesZ has to run from north to south.
    // The strict comparisons leave out a line exactly on a ramp's top, which would make a piece of
    // no length.
    for (size_t j = 0; j < p.LinesZ.size(); j++)
        if (p.LinesZ[j] < northTop && p.LinesZ[j] > southTop) stops.push_back(p.LinesZ[j]);
    stops.push_back(southTop);
    auto piece = [&](Vec3 from, Vec3 to) { b.Out.Streets.push_back({from, to, StreetKind::Elevated, true, false}); };
    piece({x, StreetY, northJunction}, a);
    piece(a, c);
    for (size_t n = 0; n + 1 < stops.size(); n++) piece({x, ElevatedY, stops[n]}, {x, ElevatedY, stops[n + 1]});
    piece(d, e);
    piece(e, {x, StreetY, southJunction});

    // Pillars under the deck, clear of the streets that pass below.
    for (float z = northFoot - 30; z > southFoot + 30; z -= PillarSpacing / 4) {
        // A blocked spot moves on by 8 m. A placed pillar takes off 24 m more at the end of the
        // body, so after one at z = 100 the next try is 68, then 60 if a street is in the way.
        if (NearCrossStreet(b, z, 2.0f)) continue;
        float deckAt = z > northTop   ? StreetY + rise * (northFoot - z) / p.RampLength
                       : z < southTop ? StreetY + rise * (z - southFoot) / p.RampLength
                                      : ElevatedY;
        float top = deckAt - DeckThickness;
        // Skips the low ends of the ramps, which also keeps the block's top above its foot.
        if (top - SidewalkY < 2.5f) continue;
        b.AddBlockSolid({{x - PillarHalf, z - PillarHalf}, {x + PillarHalf, z + PillarHalf}}, SidewalkY, top,
                        L::ComplexStaticObject);
        b.AddProp({PropKind::Pillar, {x, SidewalkY, z}, 0, {PillarHalf * 2, top - SidewalkY, PillarHalf * 2}});
        z -= PillarSpacing * 0.75f;
    }
}

void AddBridges(LayoutBuilder& b) {
    const Plan& p = b.P;
    for (int line : p.BridgeLinesX) {
        const float x = b.LineX(line);
        const float half = Profile(p.KindX[size_t(line)]).HalfWidth();
        // Rails along the sidewalks' outer edges, where the deck is over water.
        for (float edge : {x - half, x + half - 0.4f})
            b.AddBlockSolid({{edge, p.Channel.Min.y}, {edge + 0.4f, p.Channel.Max.y}}, SidewalkY,
                            SidewalkY + RailHeight, L::SimpleStaticObject);
        // Piers stand 11 m in from each bank, 6 m across the bridge and 3 m along it.
        for (float z : {p.Channel.Min.y + 11.0f, p.Channel.Max.y - 11.0f})
            b.AddBlockSolid({{x - 3, z - 1.5f}, {x + 3, z + 1.5f}}, ChannelBedY, StreetY - 1.2f,
                            L::ComplexStaticObject);
    }
}

void AddSpringboards(LayoutBuilder& b) {
    for (const Springboard& s : b.P.Springboards) {
        Vec3 dir3(s.Direction.x, 0, s.Direction.y);
        // Direction has to be a unit vector along x or z: Length scales it here, and the deck's
        // rectangle and axis below allow no diagonal.
        Vec3 lip = s.Lip, foot = lip - dir3 * s.Length;
        foot.y = lip.y - s.Rise;
        AddSlab(b, foot, lip, s.Width / 2, 2.5f, L::Terrain);
        Vec2 lo(std::min(foot.x, lip.x), std::min(foot.z, lip.z)), hi(std::max(foot.x, lip.x), std::max(foot.z, lip.z));
        bool alongX = s.Direction.x != 0;
        Vec2 side = alongX ? Vec2(0, s.Width / 2) : Vec2(s.Width / 2, 0);
        Rect area{lo - side, hi + side};
        // With Direction (0, -1) and Length 10 the foot lies 10 m north of the lip, so the board
        // climbs toward the smaller z and the flag is true.
        bool towardsMin = alongX ? s.Direction.x < 0 : s.Direction.y < 0;
        b.Out.Decks.push_back({area, foot.y, s.Rise, alongX ? 0 : 1, towardsMin, 2.5f, SurfaceKind::Deck});
        b.KeepClear.push_back(area.Grown(1.0f));
    }
}

}  // namespace

void AddStructures(LayoutBuilder& b) {
    AddElevatedRoad(b);
    AddBridges(b);
    AddSpringboards(b);
}

}  // namespace Content::City::Detail
