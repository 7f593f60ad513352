#pragma once
// A parametric person on the rig: proportions, the paint of each clothing slot, and the bound mesh.
#include <array>
#include <functional>

#include "content/kit/body/rig.h"
#include "content/kit/mesh.h"
#include "content/kit/stencil.h"

namespace Content::Kit {

/// Shares of the standard body. Height scales the whole figure, skeleton included.
struct Proportions {
    float Height = 1;  ///< 1 is 1.83 m
    float Shoulders = 1;
    float Waist = 1;
    float Hips = 1;
    float Limbs = 1;     ///< girth of arms and legs
    float Bust = 0;      ///< m pushed forward at the chest
    float Head = 1.16f;  ///< a big head on a short neck reads on a small screen
    float Jaw = 1;
    float Curl = 26;    ///< degrees each finger joint bends
    bool Fine = false;  ///< more sides and separate fingers (the hero)
};

/// The clothing slots: each paints one region of the body.
struct Outfit {
    Paint Skin, Top, Sleeve, Forearm, Glove, Belt, Legs, Shins, Shoe, Sole, Neck;
    /// Slots left to follow the main three as street clothes do: bare forearms and hands, shoes on white soles.
    static Outfit Casual(const Paint& skin, const Paint& top, const Paint& legs);
};

/// A finished person: bind mesh in metres, bind joints, and whether the cape builder should add a cape.
struct Figure {
    Proportions body;
    Outfit outfit;
    Mesh mesh;
    bool caped = false;
    std::array<engine::Vec3, kBoneCount> joints{};  ///< bind positions, Height applied
};

/// Bind joint of a bone in the standard body's space (Height not applied).
engine::Vec3 Joint(const Proportions& p, Bone b);

/// Prints laid onto the torso before the limbs go on: shirts, ties, badges.
using Tailor = std::function<void(Stencil&)>;

/// Torso, arms with hands, legs with shoes. The head is added separately (see head.h).
Figure DressedBody(const Proportions& body, const Outfit& outfit, const Tailor& tailor = {});
/// Applies the head scale and the height and fills the bind joints. Call once, after all parts are added.
void FinishFigure(Figure& f);

/// A hand (fingers curled by the body's curl, palm to the thigh) and a shoe, as DressedBody adds them.
void HandPart(Mesh& out, const Proportions& body, const Outfit& outfit, Side side);
void ShoePart(Mesh& out, const Proportions& body, const Outfit& outfit, Side side);

/// A limb part written once about x = 0 at its root bone and moved to one side (bones given as left ones).
struct Ring;
void LimbPart(Mesh& out, const Proportions& body, Bone root, Side side, std::vector<Ring> rings, int sides,
              float boxy = 1, float crease = 70);
/// Skin on a side: both bones mapped to that side.
Skin Sided(const Skin& leftSkin, Side side);

}  // namespace Content::Kit
