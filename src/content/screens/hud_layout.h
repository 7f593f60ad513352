#pragma once
// Where each piece of the city's HUD stands, in one table: the pieces are built by the systems they belong to, and
// laid out here so that they form one picture. Canvas units of 1920x1080; a slot's anchor is its pivot too.
//
//   top left:     the small map and its button; beside it the hero's bars with the kits, the money with the free
//                 coins and gems, the wanted stars with the VIP badge, the timed power-ups
//   top middle:   the quest's countdown right of the kits; the passing panels (a warning or the combo meter, the
//                 level-up banner) under the rows of buttons, over the street; an achievement at the bottom
//   top right:    the banner; under it the shop, the quests and pause, then the powers, then the weapon row
//   bottom:       the move stick left, the action buttons right
#include "engine/ui/builder.h"

namespace Content::Screens::HudLayout {

struct Slot {
    engine::Vec2 anchor;
    engine::Vec2 position;
    engine::Vec2 size;
};

inline const engine::ui::Ui& Place(const engine::ui::Ui& ui, const Slot& slot) {
    return ui.Place(slot.anchor, slot.position, slot.size);
}

namespace Anchor = engine::ui::Anchor;

inline constexpr float kLeftColumn = 345;  ///< canvas units from the left edge: right of the small map
inline constexpr float kRound = 96;        ///< canvas units: a small round HUD button

// Beside the small map.
inline constexpr Slot kHeroBars{Anchor::TopLeft, {kLeftColumn, -30}, {500, 132}};
inline constexpr Slot kHealthKit{Anchor::TopLeft, {kLeftColumn + 520, -34}, {kRound, kRound}};
inline constexpr Slot kArmourKit{Anchor::TopLeft, {kLeftColumn + 630, -34}, {kRound, kRound}};
inline constexpr Slot kMoney{Anchor::TopLeft, {kLeftColumn, -180}, {360, 84}};
// The gems' button stays, greyed, while the coins' hides: the gems' takes the place beside the money.
inline constexpr Slot kFreeGems{Anchor::TopLeft, {kLeftColumn + 376, -182}, {80, 80}};
inline constexpr Slot kFreeCoins{Anchor::TopLeft, {kLeftColumn + 468, -182}, {80, 80}};
inline constexpr Slot kLevelUp{Anchor::TopLeft, {kLeftColumn + 564, -174}, {kRound, kRound}};
inline constexpr float kStarsTop = 282;  ///< canvas units from the top edge
inline constexpr Slot kVipBadge{Anchor::TopLeft, {kLeftColumn + 356, -kStarsTop - 10}, {72, 72}};
inline constexpr engine::Vec2 kPowerUpsAt{kLeftColumn, -392};  ///< the timed power-ups' row, top left corner

// Top middle, between the kits and the banner.
inline constexpr Slot kQuestTimer{Anchor::Top, {280, -40}, {240, 84}};

// The passing panels, each clear of the buttons round it: the warning and the combo meter share a place over the
// hero's head, the level-up banner stands for its two seconds between the stars and the powers.
inline constexpr Slot kCombo{Anchor::Top, {0, -470}, {560, 110}};
inline constexpr Slot kDanger{Anchor::Top, {0, -470}, {900, 90}};
inline constexpr Slot kLevelUpBanner{Anchor::Center, {0, 170}, {430, 150}};
inline constexpr Slot kAchievement{Anchor::Bottom, {-155, 40}, {820, 100}};

// Left, right of the move stick and under the combo meter: the message feed's four lines.
inline constexpr Slot kFeed{Anchor::Left, {520, -180}, {760, 240}};

// Under the banner of the top right corner, right to left: pause, the quests, the shop and the sight's switch.
inline constexpr Slot kPause{Anchor::TopRight, {-40, -110}, {kRound, kRound}};
inline constexpr Slot kQuests{Anchor::TopRight, {-150, -110}, {kRound, kRound}};
inline constexpr Slot kShop{Anchor::TopRight, {-260, -110}, {kRound, kRound}};
inline constexpr Slot kAutoAim{Anchor::TopRight, {-370, -110}, {kRound, kRound}};

// The powers' row, right to left, and the weapon's row under it: the choice, the weapon in hand and its rounds.
inline constexpr float kPowersY = 260;    ///< canvas units above the right edge's middle
inline constexpr float kPowerStep = 118;  ///< canvas units from one power's place to the next
inline constexpr float kWeaponsY = 130;   ///< canvas units above the right edge's middle
inline constexpr Slot kWeaponChoice{Anchor::Right, {-60, kWeaponsY}, {kRound, kRound}};
inline constexpr Slot kWeapon{Anchor::Right, {-170, kWeaponsY}, {kRound, kRound}};
inline constexpr Slot kAmmo{Anchor::Right, {-280, kWeaponsY}, {200, 64}};

}  // namespace Content::Screens::HudLayout
