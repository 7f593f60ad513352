#pragma once
// Where the catalogue sends the player: the city plan's named places and points on its streets. The catalogue's
// test holds each one against the plan.
#include "engine/math/math.h"

namespace Game::Catalogue::Places {

using engine::Vec3;

inline constexpr float RoadY = 1.5f;       ///< the road surface
inline constexpr float SidewalkY = 1.66f;  ///< the pavement, a kerb above the road
inline constexpr float GiverY = 1.8f;      ///< where the givers stand on it
inline constexpr float DeckY = 14.0f;      ///< the elevated road's deck
inline constexpr float ArenaY = -2.86f;    ///< the sunken arena forecourt

/// A point on a street's centre line, where cars go.
constexpr Vec3 Road(float x, float z) { return {x, RoadY, z}; }
/// A point on the elevated road's deck.
constexpr Vec3 Deck(float x, float z) { return {x, DeckY, z}; }

// Givers.
inline constexpr Vec3 RaceClub{474.2f, 2.26f, 110.23f};
inline constexpr Vec3 MentorRoof{-330, 12.3f, -38.7f};
inline constexpr Vec3 MentorRoofEdge{-357.53f, 12.3f, -29};
inline constexpr Vec3 MentorRoofCorner{-355, 12.2f, -30};
inline constexpr Vec3 MentorRoofGoal{-357.53f, 12.3f, -31.15f};
inline constexpr Vec3 Redezur{-125.67f, GiverY, 98.98f};
inline constexpr Vec3 MrVured{111.54f, GiverY, 188.63f};
inline constexpr Vec3 Voda{-176.25f, GiverY, -24.62f};
inline constexpr Vec3 Dodi{-246.27f, GiverY, -87.88f};
inline constexpr Vec3 DragStart{170.76f, GiverY, -73.39f};
inline constexpr Vec3 WestRaceStart{-498.231f, 2.22f, -300.55f};
inline constexpr Vec3 JumpStart{204.2238f, 1.5678f, -458.3584f};
inline constexpr Vec3 Doz{111.7f, GiverY, 97.27f};
inline constexpr Vec3 DropOff{112.46f, GiverY, 81.24f};
inline constexpr Vec3 Vuved{-35.88f, GiverY, -154.57f};
inline constexpr Vec3 Pizzeria{111.95f, GiverY, -64.3f};
inline constexpr Vec3 ArenaForecourt{224.45f, ArenaY, -292.06f};
inline constexpr Vec3 ArenaDoor{239.81f, ArenaY, -295.57f};

// Roofs of the old town round the mentor's house.
inline constexpr Vec3 RoofHopWest{-349, 15.6f, -53};
inline constexpr Vec3 RoofHopEast{-316, 18.9f, -50};
inline constexpr Vec3 RoofHopNorth{-316, 18.9f, -32};

// Trouble spots.
inline constexpr Vec3 Blacktown{-265, SidewalkY, -141};
inline constexpr Vec3 TrashCans{-200, SidewalkY, -214};
inline constexpr Vec3 MafiaDenGate{-125, SidewalkY, 137};
inline constexpr Vec3 GangHangout{85, SidewalkY, -167.5f};
inline constexpr Vec3 MilitaryBase{312, SidewalkY, -45};
inline constexpr Vec3 TankPark{360, SidewalkY, -133};
inline constexpr Vec3 LandingSquare{-400, SidewalkY, -40};
inline constexpr Vec3 PoliceStation{227, SidewalkY, -57};
inline constexpr Vec3 Park{-50, SidewalkY, -200};
inline constexpr Vec3 MainStreet{-9, SidewalkY, 27.5f};
inline constexpr Vec3 NorthHarbour{155, SidewalkY, 203};
inline constexpr Vec3 SouthBeach{-120, SidewalkY - 0.12f * 20 + 0.1f, -423.5f};
inline constexpr Vec3 SouthwesternBeach{-420, SidewalkY - 0.12f * 20 + 0.1f, -423.5f};
inline constexpr Vec3 EasternBeach{428.5f, SidewalkY - 0.12f * 20 + 0.1f, -300};
inline constexpr Vec3 ChannelLanding{260, RoadY, -465};

// The delivery round's doors and window.
inline constexpr Vec3 DeliveryDoor{30, SidewalkY, 131};
inline constexpr Vec3 DeliveryDoorEast{300, SidewalkY, 66};
inline constexpr Vec3 DeliveryWindow{-60, SidewalkY, -64};
inline constexpr Vec3 DeliveryBackDoor{-72, SidewalkY, -64};

// The springboards' lips on the channel's north quay, and the beach loop's.
inline constexpr float LipY = SidewalkY + 1.8f;
inline constexpr Vec3 WestLip{190, LipY, -409.2f};
inline constexpr Vec3 MiddleLip{256, LipY, -409.2f};
inline constexpr Vec3 EastLip{400, LipY, -409.2f};
inline constexpr Vec3 BeachLip{-464, RoadY + 1.2f, -395};

}  // namespace Game::Catalogue::Places
