#pragma once
// Shared by the files that work the layout out; not for the rest of the game.
#include <cmath>
#include <vector>

#include "content/city/city_dice.h"
#include "content/city/city_layout.h"

namespace Content::City::Detail {

/// Ground pieces earlier in this order win where they overlap later ones.
enum class GroundRank { Special = 0, Median = 1, Road = 2, Block = 3, Beach = 4, Filler = 5 };

struct LayoutBuilder {
    Layout& Out;
    const Plan& P;
    struct RankedSurface {
        GroundRank Rank;
        Surface Piece;
    };
    std::vector<RankedSurface> Ground;
    std::vector<Rect> KeepClear;  ///< no generic building or prop here
    /// No tree here once the streets are dressed: a sight the player needs. Taken out afterwards, so the dressing
    /// draws the same and every other prop stays where it stood.
    std::vector<Rect> OpenSights;

    void AddGround(GroundRank rank, const Surface& s) { Ground.push_back({rank, s}); }
    void AddSolid(Vec3 centre, Vec3 half, int layer, float yawDegrees = 0);
    void AddTiltedSolid(Vec3 centre, Vec3 half, Quat rotation, int layer);
    /// A box standing on `base` over a rectangle.
    void AddBlockSolid(const Rect& r, float base, float top, int layer);
    void AddProp(const Prop& prop);
    bool IsClear(const Rect& r) const;
    /// Takes the trees in the open sights out, with their trunks.
    void ClearOpenSights();
    bool IsClear(Vec2 p, float radius) const { return IsClear(Rect{p - radius, p + radius}); }

    float LineX(int i) const { return P.LinesX[size_t(i)]; }
    float LineZ(int j) const { return P.LinesZ[size_t(j)]; }
};

/// The parts of `a` outside `b`.
std::vector<Rect> Subtract(const Rect& a, const Rect& b);
std::optional<Rect> Intersect(const Rect& a, const Rect& b);

bool IsGap(const Plan& p, bool alongX, int line, int from, int to);
bool IsRaceOnly(const Plan& p, bool alongX, int line, int from, int to);
/// Road half width of the street along x line i (or z line j) at band k, 0 when there is none there.
float RoadHalfX(const Plan& p, int i, int bandZ);
float RoadHalfZ(const Plan& p, int j, int bandX);

/// The military base: its lots, the yard inside its wall, and where its gate and lanes are.
struct BaseGrounds {
    Rect Area;                ///< every base lot together
    Rect Yard;                ///< inside the wall
    float GateX = 0;          ///< the gate in the north wall, and the lane down from it, are centred here
    float GateWidth = 14.0f;  ///< m
    float CrossZ = -88.0f;    ///< the lane across the yard to the helipad and the proving ground
    float LaneWidth = 8.0f;   ///< m of asphalt painted on the yard
};
BaseGrounds BaseGroundsOf(const LayoutBuilder& b);

/// A line painted on the ground from a to c at height y.
void AddPaint(LayoutBuilder& b, Vec2 a, Vec2 c, float y, float width, Vec3 colour);

void AddStreets(LayoutBuilder& b);
void AddBlocks(LayoutBuilder& b);
void AddLandmarks(LayoutBuilder& b);
void AddStructures(LayoutBuilder& b);
void DressBlocks(LayoutBuilder& b);
void DressStreets(LayoutBuilder& b);
void AddShoreAndFillers(LayoutBuilder& b);
/// The parking bays: road-level ground cut into the sidewalks, kept clear of furniture.
void AddLayBys(LayoutBuilder& b);
/// Sorts the ground by rank and cuts it into disjoint pieces.
void FinishGround(LayoutBuilder& b);
/// What a harbour street and a base yard have lying about. Its solids come last in the list, so the older
/// colliders keep their order.
void DressYards(LayoutBuilder& b);

}  // namespace Content::City::Detail
