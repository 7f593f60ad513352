#pragma once
// Shopping as a player does, by the shop's own buttons: in by the shop button, the item's list and its entry,
// Buy, a power worn from Equip in a slot of its kind, and out by Exit.
#include <cstdio>
#include <string>

#include "game/missions/qwest_screens.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_manager.h"
#include "play/shop/shop_play.h"
#include "quest_play.h"

namespace quests {

/// Taps one of the shop's controls once it shows; false, with the control in the log, when it does not.
inline bool ShopStep(Play& p, const std::string& control) {
    // A reward earned meanwhile (an achievement's, say) comes up over the shop: on with it first.
    p.Until(5, [&] {
        if (!Q::QwestCompletePanel::Instance().Showing()) return true;
        if (Showing("Continue")) p.Tap("Continue");
        p.Frames(3);
        return false;
    });
    if (!p.Until(3, [&] { return Showing(control.c_str()); })) {
        std::fprintf(stderr, "Shop: no \"%s\" to tap\n", control.c_str());
        return false;
    }
    p.Tap(control);
    p.Frames(3);
    return true;
}

/// Buys the power and wears it in `slot`; false, with the step that failed in the log, when he could not.
inline bool BuyPower(Play& p, int id, const char* slot) {
    const int money = Game::PlayerInfoManager::Money();
    auto step = [&](const std::string& control) { return ShopStep(p, control); };
    bool bought = step("ShopButton") && step("CategoryPowers") && shop_play::TapEntry(p, id);
    p.Frames(3);
    bought = bought && step("Buy") && Game::ShopManager::GetBIValue(id, false) > 0;
    const bool worn = bought && step("Equip") && step(slot);
    const bool out = step("ShopExit");
    std::fprintf(stderr, "Shop: item %d %s for %d, money %d to %d\n", id,
                 worn     ? "bought and worn"
                 : bought ? "bought, not worn"
                          : "not bought",
                 money - Game::PlayerInfoManager::Money(), money, Game::PlayerInfoManager::Money());
    return worn && out;
}

/// Buys kits of the kind in the shop's kits until he owns `wanted`, as far as the money goes; false when he owns
/// fewer.
inline bool BuyKits(Play& p, int id, int wanted) {
    const int money = Game::PlayerInfoManager::Money(), before = Game::ShopManager::GetBIValue(id, false);
    const auto owned = [&] { return Game::ShopManager::GetBIValue(id, false); };
    if (owned() >= wanted) return true;
    if (ShopStep(p, "ShopButton") && ShopStep(p, "CategoryKits") && shop_play::TapEntry(p, id)) {
        p.Frames(3);
        for (int taps = 0; taps < wanted && owned() < wanted; ++taps)
            if (!ShopStep(p, "Buy")) break;
    }
    ShopStep(p, "ShopExit");
    std::fprintf(stderr, "Shop: kits %d bought, %d to %d, money %d to %d\n", id, before, owned(), money,
                 Game::PlayerInfoManager::Money());
    return owned() >= wanted;
}

}  // namespace quests
