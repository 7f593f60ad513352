// The campaign: from an empty data folder through all the quests, played by touches and keys in the real city.
// The story is cut at saves into lines that run side by side; each save is made once, by playing the stretch of
// the story before it (see story_saves.h). A task he cannot play or do is moved on for him, and the log says
// which and why.
#include <gtest/gtest.h>

#include "story_player.h"
#include "story_saves.h"

using namespace quests;

namespace {

/// Plays the quests in turn from the data folder, and quits so that the folder holds what the game stored.
bool PlayQuests(const std::string& dataDir, const std::vector<std::string>& names) {
    play::PlayOptions options = play::NewPlayer();
    options.dataDir = dataDir;
    Play p(options);
    if (!EnterCity(p)) {
        ADD_FAILURE() << "the city does not come up" << p.Describe();
        return false;
    }
    {
        StoryPlayer player(p);
        for (const std::string& name : names)
            if (!player.Quest(name)) return false;
        std::fprintf(stderr, "Campaign: %d quests by play, %d with a shortcut\n", player.ByPlay(), player.Shortcuts());
    }
    p.Quit();
    return true;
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
        PlayQuests);
    return saves;
}

/// Plays a line of the story from a save to its end.
void PlayLine(const std::string& from, const std::vector<std::string>& quests) {
    const std::string dir = Saves().CopyOf(from);
    ASSERT_FALSE(dir.empty());
    const bool done = PlayQuests(dir, quests);
    if (done) StorySaves::Remove(dir);
    EXPECT_TRUE(done) << "the play's data folder is kept: " << dir;
}

}  // namespace

TEST(CampaignPlay, TheNeighboursFavour) { PlayLine("rookie", {"Help to Voda"}); }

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
