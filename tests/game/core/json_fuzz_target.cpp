/*
 * Parses arbitrary bytes as JSON, reads an accepted value into seven different target types in
 * turn, then writes three of those targets out and parses the result again.
 */
#include "json_fuzz_target.h"

#include <string_view>

#include "game/core/json_value.h"
#include "game/core/pelko_serializier.h"
#include "save_records.h"

using namespace Game::GlobalComponent;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = ParseJson(text);
    // Refused text is a normal outcome, so it counts as success.
    if (!parsed) return 0;
    // Whatever parses is read as every shape the game stores, and written again.
    test::Kit kit;
    // The results of the reads are ignored: a value that does not fit a type may be refused, but
    // must not crash.
    json::ReadTop(*parsed, kit);
    test::AchievementProgress progress;
    json::ReadTop(*parsed, progress);
    Game::Dictionary<int32_t, int32_t> counts;
    json::ReadTop(*parsed, counts);
    Game::Dictionary<std::string, bool> flags;
    json::ReadTop(*parsed, flags);
    int32_t i = 0;
    json::ReadTop(*parsed, i);
    std::string s;
    json::ReadTop(*parsed, s);
    test::DethType e{};
    json::ReadTop(*parsed, e);
    // Written even when the read was refused, so default contents must also produce text that
    // parses; otherwise the result is 1.
    for (const std::string& again : {PelkoSerializier::JSONSerialize(kit), PelkoSerializier::JSONSerialize(flags),
                                     PelkoSerializier::JSONSerialize(s)})
        if (!ParseJson(again)) return 1;
    return 0;
}
