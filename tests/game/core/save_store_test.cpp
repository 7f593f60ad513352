// The save store: stored texts to the byte, self-healing reads, arrays, settings properties and the new game.
#include <cmath>
#include <limits>

#include "core_fixture.h"
#include "game/core/base_profile.h"
#include "game/core/new_game_reset.h"
#include "save_records.h"

using namespace Game;
using test::DethType;

namespace {

// Type names are part of the stored text, so they are compared in full, spaces and commas
// included.
const std::string kIntIntDict =
    "System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
const std::string kTextBoolDict =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// The tests look at both sides of the store: the raw text under a key and the value read back
// through BaseProfile.
class SaveStore : public test::StoreFixture {
protected:
    std::string Stored(const std::string& name) { return Prefs().GetString(BaseProfile::FullKey(name), "<none>"); }
    template <class T>
    std::string StoredAs(const T& value) {
        // Each call overwrites the same key, so the text has to be taken before the next value is
        // stored.
        BaseProfile::StoreValue(value, "probe");
        return Stored("probe");
    }
};

}  // namespace

TEST_F(SaveStore, StoredTextsMatchTheFormatToTheByte) {
    test::AchievementProgress progress{false, 3, 10};
    Dictionary<std::string, bool> quests{{"Start", true}, {"First Blood", true}};
    Dictionary<int32_t, int32_t> bought{{12, 30}, {40, 50}};
    // The entries of a braced list are evaluated in order, so each text is read from the shared
    // key before the next row replaces it. The rows fix the fine points: a whole float keeps its
    // .0, exponents appear as 1E+20 and 1E-05, a float widened to double shows its extra digits,
    // non-ASCII letters are escaped, and an empty dictionary leaves out $content.
    struct Case {
        std::string got, want;
    } cases[] = {
        {StoredAs(int32_t{500}), R"({"$content":500,"$type":"System.Int32"})"},
        {StoredAs(int32_t{-7}), R"({"$content":-7,"$type":"System.Int32"})"},
        {StoredAs(int64_t{500}), R"({"$content":500,"$type":"System.Int64"})"},
        {StoredAs(int64_t{1} << 40), R"({"$content":1099511627776,"$type":"System.Int64"})"},
        {StoredAs(true), R"({"$content":true,"$type":"System.Boolean"})"},
        {StoredAs(0.5f), R"({"$content":0.5,"$type":"System.Single"})"},
        {StoredAs(1.0f), R"({"$content":1.0,"$type":"System.Single"})"},
        {StoredAs(0.1f), R"({"$content":0.1,"$type":"System.Single"})"},
        {StoredAs(0.25f), R"({"$content":0.25,"$type":"System.Single"})"},
        {StoredAs(100.0f), R"({"$content":100.0,"$type":"System.Single"})"},
        {StoredAs(2.0), R"({"$content":2.0,"$type":"System.Double"})"},
        {StoredAs(1e20), R"({"$content":1E+20,"$type":"System.Double"})"},
        {StoredAs(0.00001), R"({"$content":1E-05,"$type":"System.Double"})"},
        {StoredAs(static_cast<double>(0.7f)), R"({"$content":0.699999988079071,"$type":"System.Double"})"},
        {StoredAs(std::string("Start")), R"({"$content":"Start","$type":"System.String"})"},
        {StoredAs(std::string("say \"hi\"\\ caf\xC3\xA9\n\a")),
         R"({"$content":"say \"hi\"\\ caf\u00e9\n\a","$type":"System.String"})"},
        {StoredAs(DethType::Falling), R"({"$content":"Falling","$type":"SuicideAchievment+DethType"})"},
        {StoredAs(progress),
         R"({"isDone":false,"achiveCounter":3,"achiveTarget":10,"$type":"Achievement+SaveLoadAchievmentStruct"})"},
        {StoredAs(quests), R"({"Start":true,"First Blood":true,"$type":")" + kTextBoolDict + "\"}"},
        {StoredAs(bought),
         R"({"$content":[{"Key":12,"Value":30},{"Key":40,"Value":50}],"$type":")" + kIntIntDict + "\"}"},
        {StoredAs(Dictionary<int32_t, int32_t>{}), R"({"$type":")" + kIntIntDict + "\"}"},
        {StoredAs(Dictionary<int32_t, int32_t>{{1, 2}}),
         R"({"$content":[{"Key":1,"Value":2}],"$type":")" + kIntIntDict + "\"}"},
        {StoredAs(std::optional<std::string>{}), "null"},
    };
    // Expectations and not assertions, so one run lists every row that differs.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(SaveStore, NestedCollectionsAreWrittenInTheirDeclaredFormAndReadBack) {
    // Each field gets a value other than its default, so a field lost in writing or reading shows
    // up as a difference.
    test::Kit kit;
    kit.Weapons.Set("Glock", 1);
    kit.Counts.Set(7, 2);
    kit.ActiveSuperpowers = {3, -1};
    kit.Last = DethType::Drowing;
    kit.Scale = 0.1f;
    // Only the outermost value carries $type; the nested dictionaries, list and enumeration are
    // written without it, because the record's declared fields already fix their types.
    EXPECT_EQ(StoredAs(kit),
              R"({"Weapons":{"Glock":1},"Counts":[{"Key":7,"Value":2}],"ActiveSuperpowers":[3,-1],"Last":"Drowing",)"
              R"("Scale":0.1,"$type":"Game.Shop.Loadout"})");
    // The default passed in is an empty Kit, which differs from the stored one, so falling back to
    // it would fail the comparison.
    EXPECT_EQ(BaseProfile::ResolveValue("probe", test::Kit{}), kit);
}

TEST_F(SaveStore, ValuesSurviveARestart) {
    BaseProfile::StoreValue(std::string("caf\xC3\xA9 \"x\""), "name");
    BaseProfile::StoreValue(int64_t{-5}, "ticks");
    // Reopening makes the reads below come from what was kept, not from values still in memory.
    Reopen();
    // The accented letter is stored as an escape and must come back as the same two UTF-8 bytes.
    EXPECT_EQ(BaseProfile::ResolveValue<std::string>("name", ""), "caf\xC3\xA9 \"x\"");
    EXPECT_EQ(BaseProfile::GetValue<int64_t>("ticks"), -5);
}

TEST_F(SaveStore, AMissingOrUnreadableValueReturnsAndStoresTheDefault) {
    // In turn: no key at all, an empty text, null, a cut-off record, no JSON, a text that is no
    // number, and 3e10, which is beyond the int32 maximum of 2147483647.
    const char* unreadable[] = {nullptr,
                                "",
                                "null",
                                "{\"$content\":",
                                "garbage",
                                R"({"$content":"abc","$type":"System.String"})",
                                R"({"$content":3e10,"$type":"System.Double"})"};
    for (const char* text : unreadable) {
        // A null entry stands for the missing key, so the key is removed; otherwise the text left
        // by the previous round would be read.
        if (text)
            Prefs().SetString(BaseProfile::FullKey("lives"), text);
        else
            Prefs().Remove(BaseProfile::FullKey("lives"));
        EXPECT_EQ(BaseProfile::ResolveValue<int32_t>("lives", 5), 5) << (text ? text : "missing");
        // The default replaces the bad text, so the next read finds a proper value.
        EXPECT_EQ(Stored("lives"), R"({"$content":5,"$type":"System.Int32"})");
    }
    // A record of another type is no Kit.
    BaseProfile::StoreValue(test::AchievementProgress{true, 1, 2}, "kit");
    test::Kit fallback;
    // A scale of 2 tells the returned fallback apart from a Kit with its own defaults, whose scale
    // is 1.
    fallback.Scale = 2;
    EXPECT_EQ(BaseProfile::ResolveValue("kit", fallback), fallback);
}

TEST_F(SaveStore, PlainValuesConvertBetweenKinds) {
    using GlobalComponent::JsonValue;
    // Halves go to the even neighbour, so 2.5 goes down to 2 while 3.5 in the next line goes up to
    // 4.
    EXPECT_EQ(BaseProfile::To<int32_t>(JsonValue::Number(2.5)), 2);  // half to even
    EXPECT_EQ(BaseProfile::To<int32_t>(JsonValue::Number(3.5)), 4);
    EXPECT_EQ(BaseProfile::To<int32_t>(JsonValue::Bool(true)), 1);
    EXPECT_EQ(BaseProfile::To<int32_t>(JsonValue::String("42")), 42);
    // 2 to the power 33 does not fit an int32; the conversion reports failure instead of cutting
    // off the high bits.
    EXPECT_EQ(BaseProfile::To<int32_t>(JsonValue::Integer(int64_t{1} << 33)), std::nullopt);
    EXPECT_EQ(BaseProfile::To<float>(JsonValue::Integer(3)), 3.0f);
    // Two levels of optional are at work: the outer one says the conversion succeeded, the inner
    // one that the value itself is null.
    auto none = BaseProfile::To<std::optional<int32_t>>(JsonValue());
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->has_value());
    // A double stored value read as a float, and an int as an int64.
    BaseProfile::StoreValue(0.25, "v");
    // 0.25 has an exact binary form, so narrowing the stored double to float allows an exact
    // comparison.
    EXPECT_EQ(BaseProfile::ResolveValue<float>("v", 1), 0.25f);
    BaseProfile::StoreValue(int32_t{9}, "v");
    // The stored $type says Int32, yet the wider read succeeds: the requested type decides, not
    // the stored one.
    EXPECT_EQ(BaseProfile::GetValue<int64_t>("v"), 9);
}

TEST_F(SaveStore, ReadsWithoutDefaultWriteNothingAndGetValueRaises) {
    // An absent key gives the type's empty value and, unlike ResolveValue with a default, leaves
    // the store as it was.
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int32_t>("absent"), 0);
    EXPECT_FALSE(BaseProfile::HasKey("absent"));
    Prefs().SetString(BaseProfile::FullKey("bad"), "{oops");
    // Earlier messages are cleared, so the single error counted below belongs to the one read of
    // the damaged key.
    engine::Log::ResetCounts();
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::string>("bad"), "");
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    // The message carries the full key with its prefix, not the short name passed in.
    EXPECT_EQ(engine::Log::RecentLines(1).back().find("BaseProfile: Error loading value with key = v1_3_bad") !=
                  std::string::npos,
              true);
    // GetValue has no default to fall back on, so a damaged text and a missing key both end in the
    // exception.
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("bad"), BaseProfile::NullValueStoredExeption);
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("absent"), BaseProfile::NullValueStoredExeption);
}

TEST_F(SaveStore, ArraysKeepALengthAndOneKeyPerElement) {
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("never"), std::nullopt);
    // The length is read as an ordinary value with default 0, so even asking for an unknown array
    // stores that length.
    EXPECT_EQ(Stored("neverLength"), R"({"$content":0,"$type":"System.Int32"})");

    BaseProfile::StoreArray(std::vector<int32_t>{}, "empty");
    // A length of 0 reads as no array, so callers cannot tell an emptied array from one that was
    // never stored.
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("empty"), std::nullopt);

    BaseProfile::StoreArray(std::vector<int32_t>{1, 2, 3, 4, 5}, "Collections");
    // The second array is shorter: elements 0 and 1 are overwritten and the length drops from 5 to
    // 2, while the keys of elements 2 to 4 stay behind.
    BaseProfile::StoreArray(std::vector<int32_t>{8, 9}, "Collections");
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("Collections"), (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(Stored("Collections4"), R"({"$content":5,"$type":"System.Int32"})");  // unreached, not removed

    // Appending to a name without a length starts a new array: the element lands at index 0 and
    // the length becomes 1.
    BaseProfile::StoreLastElementOfArray(std::string("a"), "names");
    EXPECT_EQ(Stored("namesLength"), R"({"$content":1,"$type":"System.Int32"})");
    EXPECT_EQ(Stored("names0"), R"({"$content":"a","$type":"System.String"})");

    BaseProfile::StoreArray(std::vector<DethType>{DethType::Falling, DethType::None}, "deaths");
    // One element is lost while the length still says 2. The array keeps its size and the gap
    // reads as None, the zero value of the enumeration.
    Prefs().Remove(BaseProfile::FullKey("deaths1"));
    EXPECT_EQ(BaseProfile::ResolveArray<DethType>("deaths"),
              (std::vector<DethType>{DethType::Falling, DethType::None}));

    // Clearing a name that was never stored still writes a length of 0.
    BaseProfile::ClearArray("fresh");
    EXPECT_EQ(Stored("freshLength"), R"({"$content":0,"$type":"System.Int32"})");
    BaseProfile::ClearArray("Collections");
    // The clear follows the current length of 2, so it removes elements 0 and 1 and cannot reach
    // the leftover element 4.
    EXPECT_EQ(Stored("Collections0"), "<none>");
    EXPECT_EQ(Stored("Collections4"), R"({"$content":5,"$type":"System.Int32"})");
    EXPECT_EQ(Stored("CollectionsLength"), R"({"$content":0,"$type":"System.Int32"})");

    // A negative length is taken as no array instead of being used as a size.
    Prefs().SetString(BaseProfile::FullKey("negLength"), R"({"$content":-3,"$type":"System.Int32"})");
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("neg"), std::nullopt);
}

TEST_F(SaveStore, ADamagedHugeArrayLengthReadsAsNoArrayAndAnAppendMendsIt) {
    // A length past every key of the store cannot be an array: read, cleared or appended to, it is none.
    Prefs().SetString(BaseProfile::FullKey("hugeLength"), R"({"$content":2147483647,"$type":"System.Int32"})");
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("huge"), std::nullopt);
    BaseProfile::ClearArray("huge");
    // Counting on from 2147483647 would overflow the int32 length; the new element goes to index 0
    // instead.
    BaseProfile::StoreLastElementOfArray(std::string("a"), "huge");
    EXPECT_EQ(Stored("hugeLength"), R"({"$content":1,"$type":"System.Int32"})");
    EXPECT_EQ(BaseProfile::ResolveArray<std::string>("huge"), (std::vector<std::string>{"a"}));
}

TEST_F(SaveStore, VolumesAreStoredInTheirOwnKinds) {
    BaseProfile::SetSoundVolume(0.7f);
    BaseProfile::SetMusicVolume(0.7f);
    // The sound volume is widened from float to double before it is stored, which brings out the
    // digits behind 0.7. The music volume stays a float and is written in its short form.
    EXPECT_EQ(Stored("SoundVolume"), R"({"$content":0.699999988079071,"$type":"System.Double"})");
    EXPECT_EQ(Stored("MusicVolume"), R"({"$content":0.7,"$type":"System.Single"})");
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.7f);
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 0.7f);
    EXPECT_FALSE(BaseProfile::SkipTraining());
    // Merely reading the setting has stored its default.
    EXPECT_EQ(Stored("SkipTraining"), R"({"$content":false,"$type":"System.Boolean"})");
}

TEST_F(SaveStore, ANewGameWipesProgressAndKeepsSettings) {
    // The keys set up here fall into three groups: progress that must go, settings and totals that
    // must stay, and the received gems, which feed the new balance.
    BaseProfile::StoreValue(Dictionary<std::string, bool>{{"Start", true}}, "QwestStatus");
    BaseProfile::SetSkipTraining(true);
    BaseProfile::StoreValue(true, "Glock");
    BaseProfile::StoreValue(int32_t{3}, "Health");
    BaseProfile::StoreValue(int32_t{9}, "QualityLevel");
    BaseProfile::StoreValue(true, "PPConfirmed");
    BaseProfile::StoreValue(int32_t{500}, "MoneyPlayerInfo");
    BaseProfile::StoreValue(int32_t{40}, "AllReceivedGemsPlayerInfo");
    BaseProfile::StoreValue(int32_t{900}, "TotalReceivedMoneyPlayerInfo");
    BaseProfile::StoreArray(std::vector<int32_t>{4, 5}, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int32_t>{1, 1}, "BoughtItemsValues");
    // These two go in under their plain names, without the BaseProfile prefix, so the reset has to
    // handle such keys as well.
    AppPreferences::SetString("ArenaTutorial", "done");
    AppPreferences::SetString("VersionKey", "v2");
    AppPreferences::Save();

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    Reopen();  // the removals are committed too

    for (const char* gone : {"QwestStatus", "SkipTraining", "Glock", "Health", "MoneyPlayerInfo", "BoughtItemsKeys0"})
        EXPECT_FALSE(BaseProfile::HasKey(gone)) << gone;
    EXPECT_FALSE(AppPreferences::HasKey("ArenaTutorial"));
    // Of the bought items only the keys array loses its elements; the values array keeps them.
    for (const char* kept : {"QualityLevel", "PPConfirmed", "TotalReceivedMoneyPlayerInfo", "BoughtItemsValues0"})
        EXPECT_TRUE(BaseProfile::HasKey(kept)) << kept;
    EXPECT_EQ(AppPreferences::GetString("VersionKey"), "v2");
    // The balance was never stored before the reset: its 40 comes from AllReceivedGemsPlayerInfo,
    // so gems once received are handed back.
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("GemsPlayerInfo"), 40);
}

TEST_F(SaveStore, ANewGameOnAFreshInstallLeavesNoProgress) {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    // Checks the reset's own list of names, so a name added there is covered without touching this
    // test.
    for (const std::string& name : NewGameReset::FixedKeyNames()) EXPECT_FALSE(BaseProfile::HasKey(name)) << name;
    EXPECT_FALSE(BaseProfile::HasKey("MoneyPlayerInfo"));
    // GetValue raises on a missing key, so this also proves that a balance of 0 was really stored.
    EXPECT_EQ(BaseProfile::GetValue<int32_t>("GemsPlayerInfo"), 0);
}
