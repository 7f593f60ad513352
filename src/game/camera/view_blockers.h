#pragma once
// Shapes that stop the camera's view and nothing else: a tree's leaves and a shop's awning have no collider, since a
// rope, a shot or a falling body should pass them, yet a camera backing into them fills the screen with cloth or green.
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Game::Character {

class ViewBlockers : public engine::Component {
public:
    static constexpr float kNoHit = std::numeric_limits<float>::infinity();

    /// An axis-aligned ellipsoid: a lump of leaves.
    struct Ellipsoid {
        engine::Vec3 Centre{0};
        engine::Vec3 Radii{1};
    };

    /// An axis-aligned box: an awning over a shop front.
    struct Box {
        engine::Vec3 Min{0};
        engine::Vec3 Max{0};
    };

    void Add(const Ellipsoid& shape);
    void AddBox(const Box& shape);
    size_t Count() const { return shapes.size(); }
    /// Distance along the ray (direction of length 1) to the first shape it enters within maxDistance, or kNoHit. A
    /// ray that starts inside a shape passes out of it freely: a hero flying through a crown keeps his distance.
    float Nearest(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance) const;
    /// The nearest entry over every set of blockers in the scene.
    static float NearestInScene(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr float kCell = 16;  ///< m: the grid the shapes are filed in, by the cells their bounds touch
    static int64_t CellKey(int x, int z) { return (int64_t(x) << 32) ^ int64_t(uint32_t(z)); }
    struct Shape {
        bool IsBox = false;
        engine::Vec3 A{0}, B{0};  ///< centre and radii of an ellipsoid, the corners of a box
    };
    void File(const Shape& shape, const engine::Vec3& lo, const engine::Vec3& hi);
    std::vector<Shape> shapes;
    std::unordered_map<int64_t, std::vector<uint32_t>> cells;
    mutable std::vector<uint32_t> seen;  ///< query stamp per shape, so one touching many cells is tested once
    mutable uint32_t stamp = 0;
};

}  // namespace Game::Character
