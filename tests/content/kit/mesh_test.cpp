/*
 * Builds small meshes from the kit's shapes and checks the results by measurement: closed edges,
 * enclosed volume, normals, welding, printing, triangulation and baked shading. Expected values
 * are worked out from geometry, so a shape may change its triangles as long as the outcome holds.
 * The measuring itself is done by the KitTest helpers, which read a mesh's corners three at a time
 * as triangles.
 */
#include <gtest/gtest.h>

#include "content/kit/mesh_checks.h"
#include "content/kit/occlusion.h"
#include "content/kit/shapes.h"
#include "content/kit/stencil.h"
#include "content/kit/triangulate.h"

namespace {

using namespace Content::Kit;
using engine::Vec2;
using engine::Vec3;
using KitTest::NormalsAgree;
using KitTest::OpenEdges;
using KitTest::Volume;

const Paint kRed = Hex(0xdc4a3d);
const Paint kCream = Hex(Palette::CreamTrim);

// One shape of the table below, already built, with the volume it should enclose.
struct Case {
    const char* name;
    Mesh mesh;
    float volume;  ///< m^3, expected within 6 %
};

// Takes a plain function pointer, so the builders passed in must be lambdas without captures.
Mesh Made(void (*build)(Mesh&)) {
    Mesh m;
    build(m);
    return m;
}

TEST(KitShapes, AreClosedFaceOutwardsAndHoldTheirVolume) {
    const float pi = engine::kPi;
    Case cases[] = {
        {"box", Made([](Mesh& m) {
             // Sizes are half extents: the box measures 1 by 2 by 0.5 m, which is 1 m^3.
             BevelBox(m, {1, 2, 3}, {0.5f, 1, 0.25f}, 0, kRed);
         }),
         1.0f},
        {"bevelled box", Made([](Mesh& m) {
             // A bevel cuts a triangular prism from each of 12 edges: 0.1 * 0.1 / 2 * 2 m = 0.01
             // m^3, so 0.12 in total off the 8.
             BevelBox(m, {0, 0, 0}, {1, 1, 1}, 0.1f, kRed);
         }),
         8.0f - 0.12f},
        {"turned box", Made([](Mesh& m) {
             // The edges add up to 16 m, and a 0.05 m bevel takes 0.00125 m^2 along them, or 0.02
             // m^3. Turning the box must not change that.
             BevelBox(m, {}, {1, 0.5f, 0.5f}, 0.05f, kRed, {}, engine::Euler(30, 40, 0));
         }),
         2.0f - 0.02f},
        {"capped rod", Made([](Mesh& m) {
             // Length is sqrt(2^2 + 1^2). The flat-sided rod may fall short of the true cylinder;
             // a regular polygon of 16 sides inside a circle has about 2.6 % less area.
             Rod(m, {0, 0, 0}, {0, 2, 1}, 0.1f, 0.1f, kRed, 16, {}, true);
         }),
         pi * 0.01f * std::sqrt(5.0f)},
        {"lathe", Made([](Mesh& m) {
             // The profile starts and ends on the axis, which closes the drum of radius 1 and
             // height 1 at both ends.
             Lathe(m, {{0, 0, kRed}, {1, 0, kRed}, {1, 1, kCream}, {0, 1, kCream}}, 32);
         }),
         pi},
        {"star extrusion", Made([](Mesh& m) {
             std::vector<Vec2> star;
             for (int i = 0; i < 10; i++) {
                 // Radii alternate between 1 and 0.4, so the star is ten triangles from its
                 // centre, each of area 0.5 * 1 * 0.4 * sin(36 degrees). The expected volume takes
                 // 1.5 % off for the bevel.
                 float a = float(i) * 36 * engine::kDeg2Rad, r = i % 2 ? 0.4f : 1.0f;
                 star.push_back({r * std::sin(a), r * std::cos(a)});
             }
             Extrude(m, star, 0.2f, kRed, kCream, 0.02f);
         }),
         0.2f * 10 * 0.5f * 1.0f * 0.4f * std::sin(36 * engine::kDeg2Rad) * 0.985f},
        {"tapered block", Made([](Mesh& m) {
             // The base is 2 by 2 m and the taper of 0.5 makes the other end 1 by 1. A frustum's
             // volume is h * (A + B + sqrt(A * B)) / 3, here 2 * (4 + 1 + 2) / 3.
             Block(m, {0, 1, 0}, {1, 1, 1}, kRed, {}, {0, 0, 0}, 0.5f);
         }),
         2.0f * (4 + 1 + 2) / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty mesh has no open edges either, so the count is checked first.
        EXPECT_GT(c.mesh.TriangleCount(), 0u);
        EXPECT_EQ(OpenEdges(c.mesh), 0);
        EXPECT_NEAR(Volume(c.mesh), c.volume, c.volume * 0.06f);
        EXPECT_GT(NormalsAgree(c.mesh), 0.99f);
    }
}

TEST(KitShapes, LoftsHaveTheirRingCountsAndCloseAtZeroRings) {
    Mesh m;
    // The first and last rings have zero radius and share a centre with their neighbours, so the
    // bands next to them shrink to flat fans that close the ends.
    std::vector<Ring> rings{
        {{0, 0, 0}, 0, 0, kRed}, {{0, 0, 0}, 0.2f, 0.1f, kRed}, {{0, 1, 0}, 0.2f, 0.1f, kRed}, {{0, 1, 0}, 0, 0, kRed}};
    Loft(m, rings, 8);
    // Two caps of 8 fans and one band of 8 quads.
    EXPECT_EQ(m.TriangleCount(), 8u + 16u + 8u);
    EXPECT_EQ(OpenEdges(m), 0);
    EXPECT_GT(Volume(m), 0);
}

TEST(KitShapes, SmoothNormalsStopAtTheCreaseAngle) {
    Mesh round, sharp;
    // With 24 segments neighbouring facets meet at 15 degrees, below the crease angle of 70, and
    // are blended; the rims turn 90 degrees and stay sharp.
    Lathe(round, {{0, 0, kRed}, {1, 0, kRed}, {1, 1, kRed}, {0, 1, kRed}}, 24, {}, 70);
    BevelBox(sharp, {}, {1, 1, 1}, 0, kRed);
    // Round sides blend between facets (normal nearly horizontal, not a facet normal); the box keeps flat faces.
    int blended = 0;
    for (const Vertex& v : round.corners) blended += std::abs(v.n.y) < 0.01f && std::abs(glm::length(v.n) - 1) < 1e-4f;
    EXPECT_GT(blended, 0);
    for (const Vertex& v : sharp.corners) {
        // A flat face's normal lies along one axis, so its largest part is 1. Blending the three
        // faces at a corner would bring it down to about 0.58.
        float largest = std::max({std::abs(v.n.x), std::abs(v.n.y), std::abs(v.n.z)});
        EXPECT_NEAR(largest, 1.0f, 1e-4f);
    }
}

TEST(KitMesh, WeldsSharedCornersAndWritesTwoBoneWeights) {
    Mesh m;
    // Ring skins name two bones and the second one's share. The lower ring gives bone 1 three
    // quarters and bone 2 one quarter; the upper ring belongs wholly to bone 2.
    Loft(m, {{{0, 0, 0}, 0.1f, 0.1f, kRed, {1, 2, 0.25f}}, {{0, 1, 0}, 0.1f, 0.1f, kRed, {2, 2, 0}}}, 6, 1, 90);
    engine::MeshData data = ToMeshData(m, "tube", true);
    EXPECT_EQ(data.TriangleCount(), 12u);
    // The 12 triangles have 36 corners, which weld to 12 vertices because position, normal and
    // skin agree where they meet.
    EXPECT_EQ(data.VertexCount(), 12u);  // two rings of six, all smooth
    ASSERT_EQ(data.bones.size(), data.VertexCount());
    for (size_t i = 0; i < data.VertexCount(); i++) {
        EXPECT_NEAR(data.weights[i].x + data.weights[i].y, 1.0f, 1e-6f);
        if (data.positions[i].y < 0.5f) {
            EXPECT_EQ(data.bones[i], engine::BoneIndices(1, 2, 0, 0));
            EXPECT_FLOAT_EQ(data.weights[i].y, 0.25f);
        } else {
            EXPECT_EQ(data.bones[i], engine::BoneIndices(2, 2, 0, 0));
        }
    }
    // Without the third argument the same mesh comes out rigid, even though its corners carry skin
    // values.
    EXPECT_TRUE(ToMeshData(m, "rigid").bones.empty());
}

TEST(KitMesh, SplitsByFinishKeepingEveryTriangle) {
    Mesh m;
    BevelBox(m, {}, {1, 1, 1}, 0, Hex(0xffffff, 0.7f));
    BevelBox(m, {3, 0, 0}, {1, 1, 1}, 0, Hex(0xffffff, 0, 1));
    BevelBox(m, {6, 0, 0}, {1, 1, 1}, 0, Hex(0x000000, 0.7f));
    // The first and third boxes differ in colour but share a finish, so three boxes make two
    // parts.
    auto parts = SplitByFinish(m);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].mesh.TriangleCount() + parts[1].mesh.TriangleCount(), m.TriangleCount());
    EXPECT_FLOAT_EQ(parts[1].glow, 1.0f);
}

TEST(KitStencil, PrintsOnlyInsideTheShapeOnFacesTowardsTheView) {
    Mesh m;
    BevelBox(m, {}, {1, 1, 1}, 0, kRed);
    size_t before = m.TriangleCount();
    Stencil s(m);
    s.Print(View::Front, Rect(-0.5f, -0.5f, 0.5f, 0.5f), kCream);
    // Printing adds triangles after the existing ones, so those from index before onwards are the
    // print. Without any, the loop below would check nothing.
    ASSERT_GT(m.TriangleCount(), before);
    float area = 0;
    for (size_t i = before * 3; i < m.corners.size(); i += 3) {
        const Vertex* v = &m.corners[i];
        area += glm::length(glm::cross(v[1].p - v[0].p, v[2].p - v[0].p)) / 2;
        for (int k = 0; k < 3; k++) {
            EXPECT_LE(std::abs(v[k].p.x), 0.5f + 1e-5f);
            EXPECT_GT(v[k].p.z, 1.0f);  // lifted off the front face
            EXPECT_EQ(v[k].paint, kCream);
        }
    }
    // The rectangle is 1 by 1 m and lies wholly on the 2 by 2 m face, so a total of 1 m^2 rules
    // out gaps and overlaps.
    EXPECT_NEAR(area, 1.0f, 1e-4f);
}

TEST(KitTriangulate, ConcaveOutlinesKeepTheirArea) {
    std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (bool reversed : {false, true}) {
        auto outline = ell;
        // Reversal turns the outline clockwise. The summed area must still be +3, so the triangles
        // come out wound the same way for either order.
        if (reversed) std::reverse(outline.begin(), outline.end());
        auto tris = Triangulate(outline);
        // A simple outline of n corners splits into n - 2 triangles, here 6 - 2.
        ASSERT_EQ(tris.size(), 4u);
        float area = 0;
        for (auto& t : tris) area += SignedArea({outline[t[0]], outline[t[1]], outline[t[2]]});
        EXPECT_NEAR(area, 3.0f, 1e-5f);
    }
}

TEST(KitOcclusion, CornersAndUndersidesDarkenOpenFacesStayLit) {
    Mesh m;
    BevelBox(m, {0, 0.5f, 0}, {2, 0.5f, 2}, 0, kRed);        // a slab on the ground
    BevelBox(m, {0, 1.5f, 0}, {0.3f, 0.5f, 0.3f}, 0, kRed);  // a post standing on it: its feet sit in the corner
    BakeOcclusion(m, {.Reach = 0.4f});
    // Top and foot keep the darkest corner found and rim the brightest, so each starts at the
    // opposite end of the range.
    float top = 1, foot = 1, rim = 0;
    for (const Vertex& v : m.corners) {
        if (v.n.y > 0.9f && v.p.y > 1.99f) top = std::min(top, v.ao);  // top of the post
        // Picks the post's side corners where it meets the slab at y = 1. The limit on x leaves
        // out the slab's own sides, whose corners lie 2 m out.
        if (std::abs(v.n.y) < 0.1f && std::abs(v.p.y - 1) < 1e-4f && std::abs(v.p.x) < 0.31f)
            foot = std::min(foot, v.ao);
        if (v.n.x > 0.9f && std::abs(v.p.x - 2) < 1e-4f) rim = std::max(rim, v.ao);  // slab side, high corner
    }
    EXPECT_GT(top, 0.95f);
    EXPECT_LT(foot, 0.8f);
    EXPECT_GT(rim, foot);
}

}  // namespace
