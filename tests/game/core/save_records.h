/*
 * Gives the save tests one type of each stored shape, together with what the serializer needs to
 * know about it. A record names its stored type in JsonTypeName and hands its fields one by one to
 * a visitor in JsonFields, while an enumeration gets its names from a JsonEnum specialisation.
 * Texts, not numbers, identify types, fields and enumeration values, so changing one changes the
 * stored form.
 */
#pragma once
// Small stored kinds of the shapes the game saves: an enumeration, a record, a record with collections.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/dictionary.h"
#include "game/core/pelko_serializier.h"

namespace test {

enum class DethType : int32_t { None = 0, Drowing = 1, Falling = 2 };

struct AchievementProgress {
    static constexpr const char* JsonTypeName = "Achievement+SaveLoadAchievmentStruct";
    bool isDone = false;
    int32_t achiveCounter = 0;
    int32_t achiveTarget = 0;
    template <class V>
    void JsonFields(V& v) {
        // Fields are written in the order of these calls, and the quoted names are the stored
        // keys, spelling included.
        v("isDone", isDone);
        v("achiveCounter", achiveCounter);
        v("achiveTarget", achiveTarget);
    }
    bool operator==(const AchievementProgress&) const = default;
};

struct Kit {
    static constexpr const char* JsonTypeName = "Game.Shop.Loadout";
    // Text keys are stored as an object's own field names; the integer keys of Counts need a list
    // of Key and Value pairs.
    Game::Dictionary<std::string, int32_t> Weapons;
    Game::Dictionary<int32_t, int32_t> Counts;
    std::vector<int32_t> ActiveSuperpowers;
    DethType Last = DethType::None;
    float Scale = 1;
    template <class V>
    void JsonFields(V& v) {
        v("Weapons", Weapons);
        v("Counts", Counts);
        v("ActiveSuperpowers", ActiveSuperpowers);
        v("Last", Last);
        v("Scale", Scale);
    }
    bool operator==(const Kit&) const = default;
};

}  // namespace test

template <>
struct Game::GlobalComponent::JsonEnum<test::DethType> {
    static constexpr const char* TypeName = "SuicideAchievment+DethType";
    static constexpr std::pair<test::DethType, const char*> Names[] = {
        {test::DethType::None, "None"}, {test::DethType::Drowing, "Drowing"}, {test::DethType::Falling, "Falling"}};
};
