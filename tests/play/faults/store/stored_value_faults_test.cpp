// Each stored value in turn missing, garbled, of the wrong type and extreme: the game still starts, reaches the city
// and plays, and every other stored value is still there as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/store.h"
#include "engine/ui/ui_query.h"
#include "play/faults/store/saved_game.h"
#include "play/harness/play.h"

namespace {

namespace fs = std::filesystem;
using faults::StoredValues;
using Value = engine::Store::Value;

enum class Damage { Missing, Garbled, WrongType, Extreme };
constexpr int kShards = 4;             ///< each damage's keys are split over this many tests
constexpr double kPlayAfterStart = 3;  ///< game seconds played in the city on the damaged save
constexpr size_t kHugeText = 1 << 20;  ///< characters of an extreme text

const char* NameOf(Damage d) {
    switch (d) {
        case Damage::Missing:
            return "missing";
        case Damage::Garbled:
            return "garbled";
        case Damage::WrongType:
            return "of the wrong type";
        case Damage::Extreme:
            return "extreme";
    }
    return "?";
}

std::string TypeOf(const std::string& json) {
    const size_t at = json.rfind("\"$type\":\"");
    if (at == std::string::npos) return "";
    const size_t from = at + 9;
    return json.substr(from, json.find('"', from) - from);
}

/// Every number of a stored text raised to the largest its type allows (an int's largest for the rest).
std::string Extreme(const std::string& json) {
    const std::string type = TypeOf(json);
    if (type == "System.String")
        return R"({"$content":")" + std::string(kHugeText, 'x') + R"(","$type":"System.String"})";
    if (type == "System.Int64") return R"({"$content":9223372036854775807,"$type":"System.Int64"})";
    if (type == "System.Single") return R"({"$content":3.40282347E+38,"$type":"System.Single"})";
    if (type == "System.Double") return R"({"$content":1.79769313486232E+308,"$type":"System.Double"})";
    std::string out;
    for (size_t i = 0; i < json.size();) {
        if ((json[i] == '-' || std::isdigit(static_cast<unsigned char>(json[i]))) && i > 0 && json[i - 1] == ':') {
            size_t end = i + 1;
            while (end < json.size() && (std::isdigit(static_cast<unsigned char>(json[end])) || json[end] == '.'))
                ++end;
            out += "2147483647";
            i = end;
        } else {
            out += json[i++];
        }
    }
    return out;
}

Value Damaged(const Value& value, Damage d) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        const bool json = !text->empty() && text->front() == '{';
        switch (d) {
            case Damage::Garbled:
                return text->substr(0, text->size() * 2 / 3) + "\x01\xff]}{";
            case Damage::WrongType:
                if (!json) return int64_t{7};
                return TypeOf(*text) == "System.String"
                           ? std::string(R"({"$content":12,"$type":"System.Int32"})")
                           : std::string(R"({"$content":"wrong","$type":"System.String"})");
            case Damage::Extreme:
                return json ? Extreme(*text) : std::string(kHugeText, 'x');
            case Damage::Missing:
                break;
        }
        return *text;
    }
    switch (d) {
        case Damage::Garbled:
            return std::string("\x01\xff garbled");
        case Damage::WrongType:
            return std::string("wrong");
        case Damage::Extreme:
            return std::holds_alternative<double>(value) ? Value{std::numeric_limits<double>::max()}
                                                         : Value{int64_t{9223372036854775807}};
        case Damage::Missing:
            break;
    }
    return value;
}

/// Values whose loss redoes what set others: a lost tuning tunes again and settles the quality anew.
const std::map<std::string, std::vector<const char*>> kRedone = {
    {"v1_3_PerformanceDetected", {"v1_3_QualityLevel", "v1_3_FarClipPlane"}}};

/// The owned items' parallel arrays: a damaged element is skipped and a starting item lost with it is given again,
/// which writes the arrays anew, so they are judged as a set of (id, amount) pairs rather than key by key.
constexpr std::string_view kBoughtItems = "v1_3_BoughtItems";
constexpr int kMostBoughtItems = 1000;

bool IsBoughtItems(const std::string& name) { return name.starts_with(kBoughtItems); }

/// The element index a damaged array key names, or -1 for the arrays' lengths.
int BoughtIndex(const std::string& name) {
    const size_t digits = name.find_first_of("0123456789", kBoughtItems.size());
    return digits == std::string::npos ? -1 : std::stoi(name.substr(digits));
}

std::set<std::pair<Value, Value>> OwnedItems(const StoredValues& values, int skipped = -1) {
    std::set<std::pair<Value, Value>> owned;
    const std::string prefix(kBoughtItems);
    for (int i = 0; i < kMostBoughtItems; ++i) {
        const auto id = values.find({"preferences", prefix + "Keys" + std::to_string(i)});
        const auto amount = values.find({"preferences", prefix + "Values" + std::to_string(i)});
        if (i == skipped || id == values.end() || amount == values.end()) continue;
        owned.insert({id->second, amount->second});
    }
    return owned;
}

std::string LostItems(const StoredValues& before, const StoredValues& after, int damagedIndex) {
    const auto now = OwnedItems(after);
    int lost = 0;
    for (const auto& pair : OwnedItems(before, damagedIndex)) lost += !now.contains(pair);
    return lost ? std::to_string(lost) + " owned items lost" : "";
}

bool Shown(const char* control) { return engine::ui::LocateControl(control).visible; }

/// Into the city through whatever the start now shows: a lost privacy answer asks again, a lost tuning tunes again.
bool ThroughTheStartIntoTheCity(play::Play& p) {
    constexpr double kStartWait = 60;  ///< game seconds for the privacy panel, the tuning and the menu
    if (!p.Until(kStartWait, [] { return Shown("AcceptButton") || Shown("PlayButton"); })) return false;
    if (Shown("AcceptButton")) p.Tap("AcceptButton");
    return play::EnterCity(p) || (p.Until(kStartWait, [] { return Shown("PlayButton"); }) && play::EnterCity(p));
}

class StoredValueDamage : public ::testing::TestWithParam<std::tuple<Damage, int>> {
protected:
    static void SetUpTestSuite() { s_save = std::make_unique<faults::SavedGame>(); }
    static void TearDownTestSuite() { s_save.reset(); }
    static std::unique_ptr<faults::SavedGame> s_save;
};
std::unique_ptr<faults::SavedGame> StoredValueDamage::s_save;

TEST_P(StoredValueDamage, TheGameGoesOnAndLosesNothingElse) {
    const auto [damage, shard] = GetParam();
    const faults::SavedGame& save = *s_save;
    const auto keys = save.Keys();
    int tried = 0;
    for (size_t i = static_cast<size_t>(shard); i < keys.size(); i += kShards) {
        const faults::StoreKey& key = keys[i];
        SCOPED_TRACE(key.table + " " + key.name + " " + NameOf(damage));
        std::fprintf(stderr, "%s %s %s\n", key.table.c_str(), key.name.c_str(), NameOf(damage));
        const std::string dir = save.Copy();
        faults::EditStores(
            dir,
            [&](engine::Store& table) {
                if (damage == Damage::Missing)
                    table.Remove(key.name);
                else
                    table.Set(key.name, Damaged(*table.Get(key.name), damage));
            },
            key.table);
        {
            play::PlayOptions options;
            options.dataDir = dir;
            play::Play p(options);
            EXPECT_TRUE(ThroughTheStartIntoTheCity(p)) << p.Describe();
            if (p.SceneIs("Game")) p.Seconds(kPlayAfterStart);
        }
        const StoredValues after = faults::ReadStores(dir);
        std::vector<faults::StoreKey> spared{key};
        if (auto redone = kRedone.find(key.name); redone != kRedone.end())
            for (const char* other : redone->second) spared.push_back({key.table, other});
        if (IsBoughtItems(key.name)) {
            for (const faults::StoreKey& other : keys)
                if (IsBoughtItems(other.name)) spared.push_back(other);
            EXPECT_EQ(LostItems(faults::ReadStores(save.Dir()), after, BoughtIndex(key.name)), "");
        }
        EXPECT_EQ(save.Lost(after, spared), "");
        ++tried;
        if (!::testing::Test::HasFailure()) fs::remove_all(dir);
    }
    std::fprintf(stderr, "%d stored values %s\n", tried, NameOf(damage));
}

std::string ParamName(const ::testing::TestParamInfo<std::tuple<Damage, int>>& info) {
    static const char* kNames[] = {"Missing", "Garbled", "WrongType", "Extreme"};
    return std::string(kNames[static_cast<int>(std::get<0>(info.param))]) + "_" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EachKey, StoredValueDamage,
                         ::testing::Combine(::testing::Values(Damage::Missing, Damage::Garbled, Damage::WrongType,
                                                              Damage::Extreme),
                                            ::testing::Range(0, kShards)),
                         ParamName);

}  // namespace
