#pragma once
// Far versions are built by the same builders with fewer sides: inside a DetailScope every loft, lathe and shell
// takes a share of the sides it asks for, and hands lose their separate fingers.
namespace Content::Kit {

class DetailScope {
public:
    explicit DetailScope(float share);  ///< 1 full detail; 0.5 about half the triangles
    ~DetailScope();
    DetailScope(const DetailScope&) = delete;
    DetailScope& operator=(const DetailScope&) = delete;

private:
    float m_outer;
};

/// The share in force (1 outside any scope).
float DetailShare();
/// Sides a form gets for the sides it asks for: never fewer than five (limbs stay round), and small counts (boxes,
/// fingers) are kept.
int SidesAt(int sides);

}  // namespace Content::Kit
