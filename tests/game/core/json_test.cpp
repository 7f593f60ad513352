// The JSON reader: what the writer produces reads back; hostile text is refused without crashing or hanging.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "game/core/json_value.h"
#include "game/core/pelko_serializier.h"
#include "json_fuzz_target.h"
#include "save_records.h"

using namespace Game::GlobalComponent;

TEST(Json, MalformedTextIsRefused) {
    // Covers blank input, unclosed and surplus brackets, missing or trailing commas, unquoted
    // keys, broken escapes, incomplete numbers and literals, and text left over after a complete
    // value.
    const char* bad[] = {"",       "   ",     "{",         "}",          "[1,", "[1 2]", "{\"a\"}", "{\"a\":}", "{a:1}",
                         "\"open", "\"\\q\"", "\"\\u12\"", "01x",        "-",   "1.",    "1e",      "tru",      "nul",
                         "{} {}",  "[1]]",    "\"\\",      "{\"a\":1,}", "[,]", "+1",    ".5"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error)) << text;
        // A refusal has to give a reason, even for empty input.
        EXPECT_FALSE(error.empty()) << text;
        // The same text goes through both entry points: one reports failure by its result, the
        // other by throwing.
        EXPECT_THROW(PelkoSerializier::JSONDeserialize(text), JsonParseError) << text;
    }
}

TEST(Json, TheWritersFormsReadBack) {
    auto v = ParseJson(R"( {"a" : [1, -2.5e3, true, null, "x\0y\a\u00e9\ud83d\ude00", 12345678901234567890]} )");
    ASSERT_TRUE(v);
    const auto& items = v->Find("a")->Items();
    EXPECT_EQ(items[0].AsInteger(), 1);
    EXPECT_EQ(items[1].AsDouble(), -2500);
    EXPECT_TRUE(items[2].AsBool());
    EXPECT_TRUE(items[3].IsNull());
    // The length is given because the text holds a zero byte, which would otherwise end it. The 10
    // bytes are x, zero, y and bell, two for the accented letter and four for the joined surrogate
    // pair.
    EXPECT_EQ(items[4].AsString(), std::string("x\0y\a\xC3\xA9\xF0\x9F\x98\x80", 10));
    EXPECT_EQ(items[5].GetKind(), JsonValue::Kind::Number);  // too big for an integer, kept as a number

    // A text with a raw line feed, as conversations hold, and every escape the writer uses.
    std::string all;
    // Each ASCII character, including zero, the quote, the backslash and the control characters.
    // It stops at 127 because a higher byte alone is not valid UTF-8; the next line adds whole
    // three- and four-byte characters instead.
    for (int c = 0; c < 128; ++c) all += static_cast<char>(c);
    all += "\xE2\x82\xAC\xF0\x9F\x98\x80";
    std::string written = PelkoSerializier::JSONSerialize(all);
    EXPECT_EQ(PelkoSerializier::JSONDeserialize<std::string>(written), all);
    EXPECT_EQ(ParseJson("\"line\nbreak\"")->AsString(), "line\nbreak");

    // Compared exactly, so the writer must emit enough digits to restore the same double. Infinity
    // has no form in standard JSON and still has to survive the round trip.
    for (double d : {0.0, -1.5, 1e300, 123456.789, std::numeric_limits<double>::infinity()}) {
        std::string text = PelkoSerializier::JSONSerialize(d);
        EXPECT_EQ(PelkoSerializier::JSONDeserialize<double>(text), d) << text;
    }
}

TEST(Json, DeepNestingIsRefusedNotOverflowed) {
    // A parser that recurses once per bracket without a limit would exhaust the stack here, so
    // returning at all is part of the check.
    std::string deep(200000, '[');
    EXPECT_FALSE(ParseJson(deep));
    // The lower bound for a depth limit: 100 levels must still be accepted.
    std::string ok = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(ParseJson(ok));
    std::string objects;
    // Objects nest through their member values, a different path from arrays, so they get their
    // own check.
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    EXPECT_FALSE(ParseJson(objects));
}

TEST(Json, WronglyTypedMembersKeepTheirValuesAndForeignTypesAreRefused) {
    auto v = ParseJson(
        R"({"isDone":"yes","achiveCounter":4.0,"achiveTarget":[1],"$type":"Achievement+SaveLoadAchievmentStruct"})");
    // Starting values that differ from the defaults show which members were left alone: the text
    // "yes" does not replace true, 4.0 is taken as the integer 4, and the array does not replace
    // 7.
    test::AchievementProgress p{true, 0, 7};
    ASSERT_TRUE(json::ReadTop(*v, p));
    EXPECT_EQ(p, (test::AchievementProgress{true, 4, 7}));

    // A type name that does not match refuses the whole value, although its isDone member is well
    // formed.
    auto foreign = ParseJson(R"({"isDone":true,"$type":"System.Diagnostics.Process"})");
    EXPECT_FALSE(json::ReadTop(*foreign, p));
    auto pairs = ParseJson(R"({"$content":[{"Key":"x","Value":1},{"Key":2},7,{"Key":3,"Value":4}],"$type":"x"})");
    Game::Dictionary<int32_t, int32_t> d;
    EXPECT_FALSE(json::ReadTop(*pairs, d));  // the type name is not this dictionary's
}

TEST(Json, RandomMutationsNeverCrashOrHang) {
    // Valid texts in the forms the store uses, so that a few edits give input that is almost right
    // and gets deep into the parser.
    const std::vector<std::string> seeds = {
        R"({"Weapons":{"Glock":1},"Counts":[{"Key":7,"Value":2}],"ActiveSuperpowers":[3,-1],"Last":"Drowing","Scale":0.1,"$type":"Game.Shop.Loadout"})",
        R"({"$content":"say \"hi\"\\ caf\u00e9\n\a","$type":"System.String"})",
        R"({"isDone":false,"achiveCounter":3,"achiveTarget":10,"$type":"Achievement+SaveLoadAchievmentStruct"})",
        R"([[[[{"a":[1,2,{"b":null}]}]]]])"};
    // Mostly characters with a meaning in JSON, plus a raw line feed and two bytes that are not
    // valid UTF-8 on their own.
    const std::string alphabet = "{}[]\":,\\0123456789.eE-+tfnul $abcu\n\x80\xff";
    // A fixed seed gives the same mutations on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 20000; ++round) {
        std::string s = seeds[rng() % seeds.size()];
        int edits = 1 + static_cast<int>(rng() % 6);
        // An erase or a truncation at position 0 can empty the text; the check then stops the loop
        // before the modulo by a size of zero.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            size_t at = rng() % s.size();
            switch (rng() % 4) {
                case 0:
                    s[at] = alphabet[rng() % alphabet.size()];
                    break;
                case 1:
                    // Up to 8 characters; erase stops at the end of the text by itself.
                    s.erase(at, 1 + rng() % 8);
                    break;
                case 2:
                    s.insert(at, 1, alphabet[rng() % alphabet.size()]);
                    break;
                case 3:
                    s.resize(at);
                    break;  // truncated
            }
        }
        // A result of 0 means the text was refused, or that what was read from it was written as
        // text that parses again.
        ASSERT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size()), 0) << s;
    }
    // For 20000 rounds this allows 1 ms each on average, enough to catch input that makes the
    // parser very slow.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}
