// The campaign: from an empty data folder through all the quests, played by touches and keys in the real city.
// The story is cut at saves into lines that run side by side; each save is made once, by playing the stretch of
// the story before it (see story_saves.h). A task he cannot play or do is moved on for him, and the log says
// which and why.
#include <gtest/gtest.h>

#include <functional>

#include "content/catalogue/catalogue.h"
#include "quest_shop.h"
#include "story_player.h"
#include "story_saves.h"

using namespace quests;

namespace {

/// What a line does in town before its first quest: false when it could not.
using Errand = std::function<bool(Play&)>;

struct LinePlayed {
    bool done = false;
    int flights = 0;
};

/// Plays the quests in turn from the data folder, after the errand, and quits so that the folder holds what the
/// game stored.
LinePlayed PlayQuests(const std::string& dataDir, const std::vector<std::string>& names, const Errand& errand = {}) {
    play::PlayOptions options = play::NewPlayer();
    options.dataDir = dataDir;
    Play p(options);
    if (!EnterCity(p)) {
        ADD_FAILURE() << "the city does not come up" << p.Describe();
        return {};
    }
    LinePlayed line;
    {
        StoryPlayer player(p);
        if (errand && !errand(p)) ADD_FAILURE() << "the errand before the quests failed" << p.Describe();
        for (const std::string& name : names)
            if (!player.Quest(name)) return line;
        line.flights = player.Flights();
        std::fprintf(stderr, "Campaign: %d quests by play, %d with a shortcut, %d flights\n", player.ByPlay(),
                     player.Shortcuts(), line.flights);
    }
    p.Quit();
    line.done = true;
    return line;
}

/// The stretches of the story that end in a save another line starts from.
StorySaves& Saves() {
    static StorySaves saves(
        {
            {"rookie", "", {"Start", "Jumping testing"}},
            {"racer", "rookie", {"Streetracing"}},
            {"gunman", "rookie", {"First Blood", "Break down mafia", "Massacre 1"}},
            {"clubman", "racer", {"Race 2", "Race 3", "Race 4"}},
        },
        [](const std::string& dataDir, const std::vector<std::string>& names) {
            return PlayQuests(dataDir, names).done;
        });
    return saves;
}

/// Plays a line of the story from a save to its end.
LinePlayed PlayLine(const std::string& from, const std::vector<std::string>& quests, const Errand& errand = {}) {
    const std::string dir = Saves().CopyOf(from);
    if (dir.empty()) {
        ADD_FAILURE() << "no save \"" << from << "\"";
        return {};
    }
    const LinePlayed line = PlayQuests(dir, quests, errand);
    if (line.done) StorySaves::Remove(dir);
    EXPECT_TRUE(line.done) << "the play's data folder is kept: " << dir;
    return line;
}

}  // namespace

// The roof practice pays for the flight: he buys it in the shop and flies his long ways about the favour.
TEST(CampaignPlay, TheNeighboursFavour) {
    const LinePlayed line = PlayLine("rookie", {"Help to Voda"},
                                     [](Play& p) { return BuyPower(p, Content::Catalogue::Ids::Fly, "ActiveSlot1"); });
    EXPECT_GT(line.flights, 0);
}

TEST(CampaignPlay, TheMentorsLastJob) { PlayLine("gunman", {"Massacre 2"}); }

TEST(CampaignPlay, MrVuredsBeaches) {
    PlayLine("gunman",
             {"Massacres from Mr Vured", "Massacre line 2 (2)", "Massacre line 2 (3)", "Massacre line 2 (4)"});
}

TEST(CampaignPlay, TheClubsFinalRace) { PlayLine("clubman", {"Race 5"}); }

TEST(CampaignPlay, TheJumps) { PlayLine("clubman", {"Jumping", "Jumping 2", "Jumping 3", "Jumping 4"}); }

TEST(CampaignPlay, TheDealersOrders) {
    PlayLine("racer",
             {"Car business", "Steal a car 2", "Steal a car 2 (1)", "Steal a car 3", "Steal a car 4", "Steal a car 5"});
}

TEST(CampaignPlay, ThePizzaRound) { PlayLine("racer", {"Delivery man"}); }

TEST(CampaignPlay, TheTrackRacesFromAFirstStart) { PlayLine("", {"REALRACE", "REALRACE2", "REALRACE3", "REALRACE4"}); }

TEST(CampaignPlay, TheArenaFromAFirstStart) { PlayLine("", {"ArenaQuests"}); }
