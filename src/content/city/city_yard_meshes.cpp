/*
 * Builds the meshes of yard, quay and camp props out of boxes, rods and flat faces. YardPropMesh
 * picks one builder by the prop's kind and hands seeded dice to those that vary. Most builders
 * take a frame from FrameOf and place their parts with At, in metres across, up and forward from
 * the prop's position, all appended to the caller's MeshWriter. What Size means differs from
 * builder to builder, and some never read it. The writer's reach is state that outlasts a call, so
 * it has to be set before the parts it governs.
 */
#include "content/city/city_yard_meshes.h"

#include <algorithm>
#include <cmath>

#include "content/city/city_dice.h"
#include "content/city/city_palette.h"

namespace Content::City {

namespace {

namespace C = Palette;
using C::Lin;

// Props turn by yaw alone, so all frames share this axis.
const Vec3 Up(0, 1, 0);

/// The yaw's frame: `Fwd` along the yaw, `Right` across it; `At` maps (across, up, along) offsets into the world.
struct Frame {
    Vec3 Origin, Fwd, Right;
    Vec3 At(float across, float up, float along) const { return Origin + Right * across + Up * up + Fwd * along; }
};

Frame FrameOf(const Prop& p) {
    // Yaw is in degrees. At 0 `Fwd` is +z and `Right` is +x; at 90 `Fwd` is +x and `Right` is -z.
    // Both are unit vectors, so offsets given to `At` stay in metres.
    const float yaw = p.Yaw * engine::kDeg2Rad;
    return {p.At, {std::sin(yaw), 0, std::cos(yaw)}, {std::cos(yaw), 0, -std::sin(yaw)}};
}

/// A flat lid facing up, `sides` corners round `c`.
void Disc(MeshWriter& w, Vec3 c, float radius, int sides, Vec3 colour) {
    for (int i = 0; i < sides; i++) {
        // Each wedge works out its second corner as the next one does its first, so neighbours
        // share an edge, and the last ends on the full turn.
        const float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
        w.Triangle(c, c + Vec3(std::sin(a1), 0, std::cos(a1)) * radius,
                   c + Vec3(std::sin(a0), 0, std::cos(a0)) * radius, colour);
    }
}

/// A flat round face turned to `normal`, for the ends of drums and wheels.
void Cap(MeshWriter& w, Vec3 c, Vec3 normal, float radius, int sides, Vec3 colour) {
    // The cross product with Up shrinks to nothing as the normal nears vertical, so z stands in
    // for it there. The normal must be of unit length, or v would differ in length from u and the
    // circle would become an ellipse.
    const Vec3 u = glm::normalize(glm::cross(normal, std::abs(normal.y) > 0.9f ? Vec3(0, 0, 1) : Up)),
               v = glm::cross(normal, u);
    for (int i = 0; i < sides; i++) {
        const float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
        Vec3 p0 = c + (u * std::cos(a0) + v * std::sin(a0)) * radius,
             p1 = c + (u * std::cos(a1) + v * std::sin(a1)) * radius;
        if (glm::dot(glm::cross(p0 - c, p1 - c), normal) < 0) std::swap(p0, p1);
        w.Triangle(c, p0, p1, colour);
    }
}

/// A wheel on an axle across the frame: a short drum of tyre, closed, with a hub on its outer face.
void Wheel(MeshWriter& w, const Frame& f, float across, float along, float radius, float width) {
    // The axle's height equals the radius, so the tyre touches the ground. `out` follows the sign
    // of `across`, which turns the hub away from the vehicle's middle on both sides.
    const Vec3 centre = f.At(across, radius, along), out = f.Right * (across > 0 ? 1.0f : -1.0f);
    const Vec3 tyre = Lin(C::Hex(0x2b2d31));
    w.Rod(centre - out * (width / 2), centre + out * (width / 2), radius, radius, tyre, 8);
    Cap(w, centre + out * (width / 2), out, radius, 8, tyre * 1.1f);
    Cap(w, centre - out * (width / 2), -out, radius, 8, tyre);
    // Lifted 1 cm off the tyre's face, since two faces in one plane would flicker.
    Cap(w, centre + out * (width / 2 + 0.01f), out, radius * 0.5f, 6, Lin(C::Hex(0x6b7046)));
}

/// What stays of a vehicle past the middle distance: one box in its main colour.
void FarForm(MeshWriter& w, Vec3 centre, Vec3 half, Vec3 xAxis, Vec3 colour) {
    // The reach ends on NearOnly whatever it was before. A vehicle calls this first, so the parts
    // it adds afterwards are near detail and the box alone stands for it far off.
    w.SetReach(MeshWriter::Reach::FarOnly);
    w.Box(centre, half, xAxis, colour);
    w.SetReach(MeshWriter::Reach::NearOnly);
}

void Bollard(MeshWriter& w, const Prop& p) {
    // A bollard has one fixed size: neither Size nor Yaw is read.
    const Vec3 iron = Lin(C::Hex(0x2c3338));
    w.Rod(p.At, p.At + Up * 0.55f, 0.2f, 0.17f, iron, 6);
    w.Rod(p.At + Up * 0.55f, p.At + Up * 0.68f, 0.27f, 0.27f, iron * 1.2f, 6);
    Disc(w, p.At + Up * 0.68f, 0.27f, 6, Lin(C::Gold));
}

/// A rope from `At` to `At + Size` that sags a little between.
void MooringLine(MeshWriter& w, const Prop& p) {
    // Size is an offset to the far end here, not a set of dimensions. The middle drops by 6% of
    // the length, so a 10 m rope hangs 0.6 m below the straight line.
    const Vec3 a = p.At, b = p.At + p.Size, mid = (a + b) * 0.5f - Up * (0.06f * glm::length(p.Size));
    const Vec3 rope = Lin(C::Hex(0xd9c7a0));
    w.Rod(a, mid, 0.04f, 0.04f, rope, 3);
    w.Rod(mid, b, 0.04f, 0.04f, rope, 3);
}

void Floodlight(MeshWriter& w, const Prop& p) {
    w.SetReach(MeshWriter::Reach::Both);  // the yard's masts stand over the cargo, seen across the channel
    const Frame f = FrameOf(p);
    const float h = p.Size.y;
    const Vec3 grey = Lin(C::Hex(0x8d99a6));
    w.Rod(p.At, p.At + Up * h, 0.24f, 0.14f, grey, 6);
    w.Box(f.At(0, h + 0.1f, 0.2f), {1.6f, 0.1f, 0.15f}, f.Right, grey);
    // Lamps 0.64 m wide at a pitch of 0.8 m leave gaps of 0.16 m, and the outer two end at 1.52 m,
    // within the 1.6 m half length of the bar.
    for (float x : {-1.2f, -0.4f, 0.4f, 1.2f}) {
        w.Box(f.At(x, h + 0.55f, 0.3f), {0.32f, 0.32f, 0.14f}, f.Right, Lin(C::Iron));
        // The lamp's box ends at 0.3 + 0.14 = 0.44 m forward, so the bright face sits 1 cm in
        // front of it.
        const Vec3 c = f.At(x, h + 0.55f, 0.45f);
        w.QuadFacing(c - f.Right * 0.26f - Up * 0.26f, c - f.Right * 0.26f + Up * 0.26f,
                     c + f.Right * 0.26f + Up * 0.26f, c + f.Right * 0.26f - Up * 0.26f, f.Fwd, Lin(C::Hex(0xfff2c0)));
    }
}

void Pallets(MeshWriter& w, const Prop& p, Dice& dice) {
    const Frame f = FrameOf(p);
    // Size.y is the height of the stack, rounded to whole pallets with at least one: 1 m gives
    // 6.67, so 7.
    const int count = std::max(1, int(std::round(p.Size.y / 0.15f)));
    const Vec3 wood = Lin(C::Hex(0xc9a06a));
    for (int i = 0; i < count; i++) {
        // A pallet is 0.12 m thick in a step of 0.15 m, which leaves a 3 cm gap between layers.
        // The small random shift keeps the stack from looking like one block.
        const Vec3 c = f.At(dice.Range(-0.04f, 0.04f), 0.15f * float(i) + 0.07f, dice.Range(-0.04f, 0.04f));
        w.Box(c, {0.6f, 0.06f, 0.5f}, f.Right, wood * (i % 2 ? 0.78f : 1.0f));
    }
    // The load adds 0.7 m on top of the stack, so the prop can stand taller than Size.y.
    if (dice.Chance(0.5f))  // a load wrapped in film on the top pallet
        w.Box(f.At(0, 0.15f * float(count) + 0.35f, 0), {0.55f, 0.35f, 0.45f}, f.Right, Lin(C::Hex(0xdfe6e8)));
}

void Crates(MeshWriter& w, const Prop& p, Dice& dice) {
    const Frame f = FrameOf(p);
    const Vec3 wood = Lin(C::Wood), band = Lin(C::Wood * 0.7f);
    auto crate = [&](Vec3 c, float half, Vec3 across) {
        // Each crate draws its own shade, so adding or reordering crates changes the colours and
        // the turn of those after it for the same seed.
        w.Box(c, Vec3(half), across, wood * dice.Range(0.85f, 1.05f));
        w.Box(c + Up * (half - 0.06f), {half + 0.02f, 0.06f, half + 0.02f}, across, band);
        w.Box(c - Up * (half - 0.06f), {half + 0.02f, 0.06f, half + 0.02f}, across, band);
    };
    // The centre is as high as the half size, so the crate rests on the ground. The pair spans
    // -1.13 to -0.03 and 0.03 to 1.13 m, 6 cm apart.
    crate(f.At(-0.58f, 0.55f, 0), 0.55f, f.Right);
    crate(f.At(0.58f, 0.55f, 0.05f), 0.55f, f.Right);
    // The lower crates end at 1.1 m, which is this one's centre less its half, 1.5 - 0.4. The mix
    // of `Right` and `Fwd` turns it by up to about 22 degrees.
    if (p.Size.y > 1.5f) crate(f.At(0.1f, 1.5f, 0), 0.4f, f.Right + f.Fwd * dice.Range(-0.4f, 0.4f));
}

void Drums(MeshWriter& w, const Prop& p, Dice& dice) {
    const Frame f = FrameOf(p);
    // Drawn once, before the loop, so the drums of a group share one colour; only the fourth
    // differs.
    const Vec3 paint = Lin(C::Pick(C::Accents, dice.Below(6)));
    // Drums are 0.6 m across, so spots 0.64 and 0.62 m apart keep them from cutting into each
    // other.
    const Vec2 spots[] = {{-0.32f, -0.31f}, {0.32f, -0.31f}, {0.32f, 0.31f}, {-0.32f, 0.31f}};
    // Size.x is a number of drums, not a width. It is cut to a whole number and held to the four
    // spots: 2.9 gives 2, and 9 gives 4.
    const int count = std::clamp(int(p.Size.x), 1, 4);
    for (int i = 0; i < count; i++) {
        const Vec3 foot = f.At(spots[i].x, 0, spots[i].y), colour = i == 3 ? Lin(C::Iron) : paint;
        w.Rod(foot, foot + Up * 0.9f, 0.3f, 0.3f, colour, 8);
        w.Rod(foot + Up * 0.3f, foot + Up * 0.36f, 0.31f, 0.31f, colour * 0.7f, 8);  // the rolling hoop
        Disc(w, foot + Up * 0.9f, 0.3f, 8, colour * 0.8f);
    }
}

void Forklift(MeshWriter& w, const Prop& p) {
    const Frame f = FrameOf(p);
    const Vec3 paint = Lin(C::Hex(0xeb9a22)), dark = Lin(C::Hex(0x2b2d31)), iron = Lin(C::Iron);
    // Every measure is fixed and Size is not read. The forks and mast lie toward `Fwd`, so the yaw
    // is the way the truck faces.
    w.Box(f.At(0, 0.75f, -0.1f), {0.6f, 0.4f, 1.0f}, f.Right, paint);
    w.Box(f.At(0, 0.9f, -1.05f), {0.62f, 0.45f, 0.2f}, f.Right, dark);  // the counterweight
    w.Box(f.At(0, 1.35f, -0.4f), {0.3f, 0.2f, 0.25f}, f.Right, dark);   // the seat
    // The posts start at 1.1 m, 5 cm inside the body's top at 1.15 m, and end inside the guard's
    // slab, so no gap shows at either end.
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.85f, 0.55f}) w.Rod(f.At(x, 1.1f, z), f.At(x, 2.2f, z), 0.04f, 0.04f, dark, 4);
    w.Box(f.At(0, 2.22f, -0.15f), {0.6f, 0.04f, 0.75f}, f.Right, dark, true);  // the guard over the driver
    for (float x : {-0.35f, 0.35f}) {
        w.Box(f.At(x, 1.3f, 1.0f), {0.06f, 1.3f, 0.06f}, f.Right, iron);   // the mast
        // The forks run from 1.0 to 2.2 m forward, starting at the mast's centre, with their
        // undersides 4 cm off the ground.
        w.Box(f.At(x, 0.08f, 1.6f), {0.06f, 0.04f, 0.6f}, f.Right, iron);  // the forks
    }
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.7f, 0.6f}) Wheel(w, f, x, z, 0.3f, 0.22f);
}

void GuardBooth(MeshWriter& w, const Prop& p) {
    const Frame f = FrameOf(p);
    // Size holds full measures while Box takes halves, so width and depth are halved once here.
    const float hx = p.Size.x / 2, hz = p.Size.z / 2, h = p.Size.y;
    const Vec3 wall = Lin(p.Colour), glass = Lin(C::Hex(0x2f5f86)), cream = Lin(C::Cream);
    w.Box(f.At(0, h / 2, 0), {hx, h / 2, hz}, f.Right, wall);
    w.Box(f.At(0, 0.15f, 0), {hx + 0.04f, 0.15f, hz + 0.04f}, f.Right, wall * 0.7f);  // the plinth
    // A window band on all sides, the door in the side that faces back.
    auto window = [&](Vec3 centre, Vec3 normal, Vec3 along, float halfWidth) {
        // Set 2 cm out from the wall, so the glass does not flicker against it.
        const Vec3 c = centre + normal * 0.02f, u = along * halfWidth, v = Up * 0.45f;
        w.QuadFacing(c - u - v, c - u + v, c + u + v, c + u - v, normal, glass);
    };
    // The glass stops 0.25 m short of each corner, so width and depth must both exceed 0.5 m for a
    // window to remain.
    window(f.At(0, h * 0.62f, hz), f.Fwd, f.Right, hx - 0.25f);
    window(f.At(hx, h * 0.62f, 0), f.Right, f.Fwd, hz - 0.25f);
    window(f.At(-hx, h * 0.62f, 0), -f.Right, f.Fwd, hz - 0.25f);
    // The door is always 2 m high, its centre 1 m up, whatever Size.y says.
    const Vec3 door = f.At(0, 1.0f, -hz - 0.02f);
    w.QuadFacing(door - f.Right * 0.4f - Up * 1.0f, door - f.Right * 0.4f + Up * 1.0f,
                 door + f.Right * 0.4f + Up * 1.0f, door + f.Right * 0.4f - Up * 1.0f, -f.Fwd, wall * 0.55f);
    w.Box(f.At(0, h + 0.1f, 0), {hx + 0.35f, 0.1f, hz + 0.35f}, f.Right, cream, true);  // the roof's overhang
    // The roof's top is at h + 0.2 and the lamp's underside at h + 0.18, so the lamp is sunk 2 cm
    // into it.
    w.Box(f.At(0, h + 0.3f, 0), {0.25f, 0.12f, 0.1f}, f.Right, Lin(C::Gold));           // the lamp on top
}

void BoomBarrier(MeshWriter& w, const Prop& p) {
    const Frame f = FrameOf(p);
    const Vec3 white = Lin(C::Hex(0xf4f1ea)), red = Lin(C::Red);
    w.Box(f.At(0, 0.55f, 0), {0.22f, 0.55f, 0.22f}, f.Right, white);
    w.Box(f.At(0, 1.2f, 0), {0.3f, 0.15f, 0.3f}, f.Right, red);
    // Raised to let traffic through: the arm stands up at a slant over the gateway, striped along its length.
    const Vec3 pivot = f.At(0, 1.25f, 0), dir = glm::normalize(f.Right * 0.26f + Up);
    // Size.x is the arm's length. At 6 m it gives 7 stripes of about 0.86 m, as the division is
    // cut down and the length then shared out evenly. Even stripes are red, so the arm begins in
    // red at the pivot.
    const int stripes = std::max(2, int(p.Size.x / 0.8f));
    for (int i = 0; i < stripes; i++) {
        const float t0 = p.Size.x * float(i) / float(stripes), t1 = p.Size.x * float(i + 1) / float(stripes);
        w.Rod(pivot + dir * t0, pivot + dir * t1, 0.07f, 0.07f, i % 2 ? white : red, 4);
    }
    // Placed back along the arm's own line, past the pivot, so it stays opposite the arm if the
    // slant changes.
    w.Box(pivot - dir * 0.5f, {0.15f, 0.3f, 0.15f}, f.Right, Lin(C::Hex(0x4e5a3a)));  // the counterweight
}

void Sandbags(MeshWriter& w, const Prop& p, Dice& dice) {
    const Frame f = FrameOf(p);
    constexpr float course = 0.22f, bag = 0.62f;
    // Size.y is rounded to whole courses with at least one: 1 m gives 4.55, so 5, and the wall
    // stands 1.1 m high.
    const int courses = std::max(1, int(std::round(p.Size.y / course)));
    const Vec3 cloth = Lin(C::Hex(0xb8a77a));
    for (int c = 0; c < courses; c++) {
        // Odd courses start half a bag in, so the joints do not line up from one course to the
        // next.
        const float shift = c % 2 ? bag / 2 : 0, y = course * (float(c) + 0.5f);
        for (float t = -p.Size.x / 2 + shift; t + bag / 2 <= p.Size.x / 2 + 0.01f; t += bag) {
            // The loop admits a bag as long as its centre lies within the wall, and this pulls the
            // last one back inside. In a 2 m wall's odd course the third bag's centre moves from
            // 0.86 to 0.69 m, so it ends at the wall's end and overlaps its neighbour.
            const float along = std::min(t + bag / 2, p.Size.x / 2 - bag / 2);
            // The wall runs along `Fwd` with Size.z as its thickness. Each course is 6 cm thinner
            // than the one below, so a tall wall needs a Size.z large enough to leave its top
            // course some depth.
            w.Box(f.At(0, y, along), {p.Size.z / 2 - 0.03f * float(c), course * 0.48f, bag * 0.47f}, f.Right,
                  cloth * dice.Range(0.82f, 1.0f));
        }
    }
}

/// Six wheels, a cab with its windscreen and a canvas tilt over the load bed.
void ArmyTruck(MeshWriter& w, const Prop& p) {
    const Frame f = FrameOf(p);
    const Vec3 olive = Lin(C::Hex(0x5d6b3a)), canvas = Lin(C::Hex(0x7d8450)), dark = Lin(C::Hex(0x2b2d31));
    // Has to come before the parts below, as it leaves the writer on near reach for them.
    FarForm(w, f.At(0, 1.65f, 0), {1.25f, 1.15f, 3.7f}, f.Right, canvas);
    w.Box(f.At(0, 0.95f, 0), {1.05f, 0.2f, 3.6f}, f.Right, dark);  // the chassis
    w.Box(f.At(0, 1.8f, 2.55f), {1.2f, 0.75f, 0.95f}, f.Right, olive);
    w.Box(f.At(0, 1.3f, 3.55f), {1.15f, 0.35f, 0.2f}, f.Right, olive * 0.85f);  // the bonnet's nose
    // The cab's front is at 2.55 + 0.95 = 3.5 m, so the glass sits 1 cm ahead of it.
    const Vec3 screen = f.At(0, 2.1f, 3.51f);
    w.QuadFacing(screen - f.Right * 1.0f - Up * 0.32f, screen - f.Right * 1.0f + Up * 0.32f,
                 screen + f.Right * 1.0f + Up * 0.32f, screen + f.Right * 1.0f - Up * 0.32f, f.Fwd,
                 Lin(C::Hex(0x2f5f86)));
    w.Box(f.At(0, 1.35f, -1.05f), {1.25f, 0.2f, 2.55f}, f.Right, olive * 0.9f);  // the load bed
    // Its underside, 2.2 - 0.65 = 1.55 m, is the top of the load bed.
    w.Box(f.At(0, 2.2f, -1.05f), {1.25f, 0.65f, 2.5f}, f.Right, canvas);
    // The eaves at 2.85 m and the ends at -3.55 and 1.45 m are the top edges of the canvas box
    // above, so they must change with it. The ridge stands 0.4 m higher.
    const Vec3 l0 = f.At(-1.25f, 2.85f, -3.55f), r0 = f.At(1.25f, 2.85f, -3.55f), l1 = f.At(-1.25f, 2.85f, 1.45f),
               r1 = f.At(1.25f, 2.85f, 1.45f), t0 = f.At(0, 3.25f, -3.55f), t1 = f.At(0, 3.25f, 1.45f);
    // The direction only has to tell the outer side from the inner, so a plain diagonal serves
    // instead of the slope's true normal.
    w.QuadFacing(l0, l1, t1, t0, Up - f.Right, canvas * 1.05f);
    w.QuadFacing(r0, t0, t1, r1, Up + f.Right, canvas * 0.95f);
    // The two slopes leave a triangle open at each end; these close them.
    w.TwoSided(l0, t0, r0, canvas * 0.9f);
    w.TwoSided(l1, r1, t1, canvas * 0.9f);
    // One axle lies under the cab and two under the load bed.
    for (float z : {2.6f, -0.6f, -2.2f})
        for (float x : {-1.0f, 1.0f}) Wheel(w, f, x, z, 0.55f, 0.4f);
}

void Jeep(MeshWriter& w, const Prop& p) {
    const Frame f = FrameOf(p);
    const Vec3 olive = Lin(C::Hex(0x66733f)), dark = Lin(C::Hex(0x2b2d31));
    FarForm(w, f.At(0, 0.95f, 0), {0.9f, 0.55f, 2.05f}, f.Right, olive);
    w.Box(f.At(0, 0.95f, 0), {0.9f, 0.4f, 2.0f}, f.Right, olive);
    w.Box(f.At(0, 1.4f, 1.3f), {0.85f, 0.06f, 0.7f}, f.Right, olive * 0.9f);    // the bonnet
    // The body ends at 2.0 m, where the grille's back rests. The headlamps below share its centre
    // but are 1 cm deeper, so they stand out in front of it.
    w.Box(f.At(0, 1.05f, 2.02f), {0.45f, 0.2f, 0.02f}, f.Right, olive * 0.6f);  // the grille
    for (float x : {-0.62f, 0.62f}) w.Box(f.At(x, 1.12f, 2.02f), {0.12f, 0.1f, 0.03f}, f.Right, Lin(C::Hex(0xfff2c0)));
    for (float x : {-0.4f, 0.4f}) w.Box(f.At(0, 1.3f, -0.5f) + f.Right * x, {0.3f, 0.12f, 0.3f}, f.Right, dark);
    // The windscreen's frame and glass, a roll bar behind the seats.
    const Vec3 screen = f.At(0, 1.75f, 0.55f);
    // The frame is a solid box 6 cm thick. The glass lies 1 cm ahead of its front face and is
    // smaller, so a rim of the box shows round it.
    w.Box(screen, {0.88f, 0.33f, 0.03f}, f.Right, olive * 0.8f);
    w.QuadFacing(screen + f.Fwd * 0.04f - f.Right * 0.75f - Up * 0.25f,
                 screen + f.Fwd * 0.04f - f.Right * 0.75f + Up * 0.25f,
                 screen + f.Fwd * 0.04f + f.Right * 0.75f + Up * 0.25f,
                 screen + f.Fwd * 0.04f + f.Right * 0.75f - Up * 0.25f, f.Fwd, Lin(C::Hex(0x2f5f86)));
    // The bar's feet are at 1.35 m, the top of the body.
    for (float x : {-0.8f, 0.8f}) w.Rod(f.At(x, 1.35f, -1.1f), f.At(x, 2.15f, -1.1f), 0.05f, 0.05f, dark, 4);
    w.Rod(f.At(-0.8f, 2.15f, -1.1f), f.At(0.8f, 2.15f, -1.1f), 0.05f, 0.05f, dark, 4);
    w.Rod(f.At(0, 1.0f, -2.0f), f.At(0, 1.0f, -2.25f), 0.38f, 0.38f, dark, 8);  // the spare wheel
    // Wheels reach 0.85 + 0.15 = 1.0 m to each side, 10 cm beyond the body.
    for (float z : {1.25f, -1.3f})
        for (float x : {-0.85f, 0.85f}) Wheel(w, f, x, z, 0.42f, 0.3f);
}

void Tent(MeshWriter& w, const Prop& p) {
    w.SetReach(MeshWriter::Reach::Both);  // the camp reads from the air
    const Frame f = FrameOf(p);
    // Size.x is the length along `Fwd` and Size.z the width across it, the other way round from
    // GuardBooth.
    const float hl = p.Size.x / 2, h = p.Size.y, hw = p.Size.z / 2;
    const Vec3 canvas = Lin(C::Hex(0x7d8450));
    const Vec3 lf = f.At(-hw, 0, hl), rf = f.At(hw, 0, hl), lb = f.At(-hw, 0, -hl), rb = f.At(hw, 0, -hl);
    // The ridge runs 0.2 m past the walls at both ends, so the gables lean outward.
    const Vec3 tf = f.At(0, h, hl + 0.2f), tb = f.At(0, h, -hl - 0.2f);
    // The side walls are 0.7 m high and the roof climbs from there, so Size.y must be greater for
    // it to slope upward.
    const Vec3 wall = Up * 0.7f;
    w.QuadFacing(lf + wall, lb + wall, tb, tf, Up - f.Right, canvas * 1.05f);
    w.QuadFacing(rf + wall, tf, tb, rb + wall, Up + f.Right, canvas * 0.92f);
    w.QuadFacing(lf, lf + wall, lb + wall, lb, -f.Right, canvas * 0.85f);
    w.QuadFacing(rf, rb, rb + wall, rf + wall, f.Right, canvas * 0.8f);
    for (float end : {-1.0f, 1.0f}) {
        const Vec3 l = end > 0 ? lf : lb, r = end > 0 ? rf : rb, t = end > 0 ? tf : tb;
        w.QuadFacing(l, l + wall, r + wall, r, f.Fwd * end, canvas * 0.95f);
        // The gable shares its lower edge with the wall panel and its tip with the ridge, which
        // closes the end without a seam.
        w.TwoSided(l + wall, t, r + wall, canvas * 0.95f);
    }
    const Vec3 flap = f.At(0, 0, hl + 0.02f);  // the open door flap
    w.QuadFacing(flap - f.Right * 0.5f, flap - f.Right * 0.5f + Up * 1.4f, flap + f.Right * 0.5f + Up * 1.4f,
                 flap + f.Right * 0.5f, f.Fwd, Lin(C::Hex(0x3a3f28)));
}

void FlagPole(MeshWriter& w, const Prop& p) {
    const Frame f = FrameOf(p);
    const float h = p.Size.y;
    w.Rod(p.At, p.At + Up * h, 0.08f, 0.05f, Lin(C::Hex(0xf4f1ea)), 5);
    w.Box(p.At + Up * (h + 0.08f), Vec3(0.09f), f.Right, Lin(C::Gold));
    // The flag: the prop's colour with a cream band, hung from the top along the yaw.
    const Vec3 top = p.At + Up * (h - 0.1f), band = Up * 0.5f, along = f.Fwd * 2.4f;
    // Each band is a rectangle 2.4 m long and 0.5 m high, cut into two triangles whose slightly
    // different shades suggest a fold. Both sides are drawn, since the flag has no thickness.
    w.TwoSided(top, top + along, top - band, Lin(p.Colour));
    w.TwoSided(top + along, top + along - band, top - band, Lin(p.Colour) * 0.92f);
    w.TwoSided(top - band, top + along - band, top - band * 2.0f, Lin(C::Cream));
    w.TwoSided(top + along - band, top + along - band * 2.0f, top - band * 2.0f, Lin(C::Cream) * 0.92f);
}

void Windsock(MeshWriter& w, const Prop& p) {
    const Frame f = FrameOf(p);
    const float h = p.Size.y;
    w.Rod(p.At, p.At + Up * h, 0.07f, 0.05f, Lin(C::Iron), 5);
    const Vec3 mouth = p.At + Up * (h - 0.3f), sag = -Up * 0.12f;
    for (int i = 0; i < 4; i++) {
        // Each ring starts where the last one ended, in place and in radius: the first narrows
        // from 0.38 to 0.32 m, where the second begins. The tail ends 2.4 m out, 0.48 m lower and
        // 0.14 m in radius.
        const float t0 = float(i) * 0.6f, t1 = float(i + 1) * 0.6f;
        w.Rod(mouth + f.Fwd * t0 + sag * float(i), mouth + f.Fwd * t1 + sag * float(i + 1), 0.38f - 0.06f * float(i),
              0.32f - 0.06f * float(i), Lin(i % 2 ? C::Hex(0xf4f1ea) : C::Hex(0xf07a2a)), 6);
    }
}

/// A ribbed steel door on the wall face with its roll box over it, a lamp above and yellow guard posts each side.
void RollerDoor(MeshWriter& w, const Prop& p) {
    const Frame f = FrameOf(p);
    const float half = p.Size.x / 2, h = p.Size.y;
    const Vec3 steel = Lin(p.Colour), rib = steel * 0.72f, yellow = Lin(C::Gold);
    // The prop's position lies on the wall's face. The slab is 8 cm thick and centred 4 cm out, so
    // its back meets the wall and its front is at 0.08 m, just behind the ribs at 0.085 m.
    w.Box(f.At(0, h / 2, 0.04f), {half, h / 2, 0.04f}, f.Right, steel);
    // Stopping 0.2 m short keeps the last rib, 7 cm high, below the door's top. A 4 m door gets
    // nine, from 0.4 to 3.76 m.
    for (float y = 0.4f; y < h - 0.2f; y += 0.42f) {
        const Vec3 a = f.At(-half, y, 0.085f), b = f.At(half, y, 0.085f), up = Up * 0.07f;
        w.QuadFacing(a, a + up, b + up, b, f.Fwd, rib);
    }
    w.Box(f.At(0, h + 0.3f, 0.2f), {half + 0.25f, 0.3f, 0.2f}, f.Right, Lin(C::Iron));  // the roll's box
    for (float s : {-1.0f, 1.0f}) {
        // The side rails cover from `half` to `half + 0.2`, and the roll's box reaches 5 cm beyond
        // them.
        w.Box(f.At(s * (half + 0.1f), h / 2, 0.1f), {0.1f, h / 2, 0.1f}, f.Right, Lin(C::Iron));
        // Posts stand 0.55 m out from the wall and clear of the rails, so the opening itself stays
        // free.
        const Vec3 post = f.At(s * (half + 0.45f), 0, 0.55f);
        w.Rod(post, post + Up * 1.1f, 0.12f, 0.12f, yellow, 6);
        Disc(w, post + Up * 1.1f, 0.12f, 6, Lin(C::Hazard));
    }
    const Vec3 lamp = f.At(0, h + 1.1f, 0.25f);
    w.Box(lamp, {0.35f, 0.1f, 0.25f}, f.Right, Lin(C::Iron));
    w.QuadFacing(lamp + f.Fwd * 0.26f - f.Right * 0.3f - Up * 0.08f, lamp + f.Fwd * 0.26f - f.Right * 0.3f + Up * 0.05f,
                 lamp + f.Fwd * 0.26f + f.Right * 0.3f + Up * 0.05f, lamp + f.Fwd * 0.26f + f.Right * 0.3f - Up * 0.08f,
                 f.Fwd, Lin(C::Hex(0xfff2c0)));
}

}  // namespace

// Returns whether the kind is one of these. On false nothing has been added to the writer, so the
// caller can go on to other builders. A new kind needs its own case here to be drawn.
bool YardPropMesh(MeshWriter& w, const Prop& p) {
    // Seeded from the prop, so the same prop gets the same shades and shifts each time its mesh is
    // built.
    Dice dice(p.Seed);
    switch (p.Kind) {
        case PropKind::Bollard:
            Bollard(w, p);
            return true;
        case PropKind::MooringLine:
            MooringLine(w, p);
            return true;
        case PropKind::Floodlight:
            Floodlight(w, p);
            return true;
        case PropKind::Pallets:
            Pallets(w, p, dice);
            return true;
        case PropKind::Crates:
            Crates(w, p, dice);
            return true;
        case PropKind::Drums:
            Drums(w, p, dice);
            return true;
        case PropKind::Forklift:
            Forklift(w, p);
            return true;
        case PropKind::GuardBooth:
            GuardBooth(w, p);
            return true;
        case PropKind::BoomBarrier:
            BoomBarrier(w, p);
            return true;
        case PropKind::Sandbags:
            Sandbags(w, p, dice);
            return true;
        case PropKind::ArmyTruck:
            ArmyTruck(w, p);
            return true;
        case PropKind::Jeep:
            Jeep(w, p);
            return true;
        case PropKind::Tent:
            Tent(w, p);
            return true;
        case PropKind::FlagPole:
            FlagPole(w, p);
            return true;
        case PropKind::Windsock:
            Windsock(w, p);
            return true;
        case PropKind::RollerDoor:
            RollerDoor(w, p);
            return true;
        default:
            return false;
    }
}

}  // namespace Content::City
