// The harbour-end race club: four real races against the club's drivers, each one the same street circuit and
// the same task, offered one after the other.
#include <memory>

#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"
#include "game/missions/race/race_task.h"

namespace Game::Catalogue {

namespace {

// Stands in each dialogue pair as the speaker, and the text after it is the line spoken.
constexpr const char* DodiName = "Dodi";
constexpr int RaceClubMark = 3;
// All four races pay this and RaceMoney through RealRace, so getting further along the chain does
// not raise the reward.
constexpr int RaceXp = 1500;
constexpr int RaceMoney = 500;

// Registers one race quest with the club's shared place, mark and reward, and gives it a single
// task. The pointer is pushed as it comes, so quests built from the same race hold the same task
// object. RaceClubLine keeps the returned references while it adds more quests, so they must stay
// valid as the list grows.
Qwest& RealRace(Quests& list, const char* name, const char* title, std::string startDialog,
                const std::shared_ptr<Q::RaceTask>& race) {
    Qwest& q = NewQuest(list, name, title, Places::RaceClub, RaceClubMark, RaceXp, RaceMoney);
    // Taken by value and moved, so the text Talk has just built is not copied once more.
    q.StartDialog = std::move(startDialog);
    q.TasksList.push_back(race);
    return q;
}

}  // namespace

void RaceClubLine(Quests& list) {
    // One task object serves all four quests: a change to its text, race number or dialogue shows
    // in every race. A race on another circuit needs a RaceTask of its own.
    auto race = std::make_shared<Q::RaceTask>();
    race->TaskText = "Get to the point";
    race->RaceNumber = 0;
    race->DialogData = Talk("435242", {{DodiName, "Cars on the grid. Say the word and I drop the flag."}});

    Qwest& first = RealRace(list, "REALRACE", "Race",
                            Talk("Durar_11",
                                 {
                                     {DodiName, "Welcome to the real club. Real cars, real rivals."},
                                     {Hero, "And a real prize?"},
                                     {DodiName, "Finish in the top three and you'll see. Two laps."},
                                 }),
                            race);
    // From here on the title repeats while the name stays different for each quest, so only the
    // name tells these races apart.
    Qwest& second = RealRace(list, "REALRACE2", "REAL RACE",
                             Talk("Durar_11",
                                  {
                                      {DodiName, "The boys want a rematch. They tuned their engines."},
                                      {Hero, "I tuned my cape."},
                                      {DodiName, "Capes don't count. Two laps round the block."},
                                      {DodiName, "Check the arrow, hit every gate, don't get out."},
                                  }),
                             race);
    Qwest& third = RealRace(list, "REALRACE3", "REAL RACE",
                            Talk("Durar_11",
                                 {
                                     {DodiName, "Word's out. Folks are betting on you now."},
                                     {Hero, "How much?"},
                                     {DodiName, "Enough that you'd better make the podium. Go!"},
                                 }),
                            race);
    Qwest& fourth = RealRace(list, "REALRACE4", "REAL RACE",
                             Talk("Durar_11",
                                  {
                                      {DodiName, "Last race of the season. Win it and you own the street."},
                                      {DodiName, "Same circuit, same rules. Show them your tail lights."},
                                  }),
                             race);
    // Three links for four quests, the earlier one first in each call. Nothing here makes the
    // first race wait for another quest.
    FollowUp(first, second);
    FollowUp(second, third);
    FollowUp(third, fourth);
}

}  // namespace Game::Catalogue
