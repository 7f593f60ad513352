#pragma once
// Prints flat convex shapes onto a mesh by clipping copies of its own triangles, so a print keeps the normals and
// bones beneath it. Faces, ties, badges, lamps and liveries are prints lifted a millimetre or two.
#include <vector>

#include "content/kit/mesh.h"

namespace Content::Kit {

using Shape = std::vector<engine::Vec2>;
Shape Rect(float x0, float y0, float x1, float y1);
/// n points on an arc of the ellipse (a full ellipse for 360 degrees).
Shape Oval(engine::Vec2 centre, engine::Vec2 radius, int n = 6, float arcDegrees = 360);

/// Which way a print is projected. Shapes are (x, y) seen along z, (z, y) along x and (x, z) along y.
enum class View { Front, Back, Right, Left, Top };

class Stencil {
public:
    /// Prints go onto the mesh as it is now; later additions to out are not printed on.
    explicit Stencil(Mesh& out) : m_out(out), m_base(out) {}
    /// facing: triangles whose normal points less than this along the view are skipped.
    void Print(View from, const Shape& shape, const Paint& paint, float facing = 0.15f);
    /// The shape and its mirror image on the other half of the model.
    void Pair(View from, Shape shape, const Paint& paint, float facing = 0.15f);

private:
    Mesh& m_out;
    Mesh m_base;
    float m_lift = 0.001f;  ///< m: each print sits a little above the last
};

}  // namespace Content::Kit
