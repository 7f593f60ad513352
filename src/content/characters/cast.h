#pragma once
// The people of the city, each a figure on the one rig, built once and shared.
#include <cstdint>

#include "content/kit/body/figure.h"

namespace Content::Characters {

enum class CastMember { Hero, Man, Woman, Police, Gang, Soldier, Zombie, Robot, Smasher };

/// The figure with its occlusion baked. Built on first use, then shared.
const Kit::Figure& Figure(CastMember who);

/// The same person with about half the triangles, for distances where the detail is lost anyway.
const Kit::Figure& FarFigure(CastMember who);

/// A passer-by: proportions, skin, hair and clothes drawn from the seed, the same every run.
Kit::Figure Citizen(uint32_t seed);
/// The passer-by of that seed as a far version.
Kit::Figure FarCitizen(uint32_t seed);

// The builders, unbaked.
Kit::Figure BuildHero();
Kit::Figure BuildMan();
Kit::Figure BuildWoman();
Kit::Figure BuildPolice();
Kit::Figure BuildGang();
Kit::Figure BuildSoldier();
Kit::Figure BuildZombie();
Kit::Figure BuildRobot();
Kit::Figure BuildSmasher();

}  // namespace Content::Characters
