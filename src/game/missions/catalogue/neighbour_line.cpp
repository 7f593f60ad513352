// Voda's favour: the gang on her street sells to the kids of the block.
#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"

namespace Game::Catalogue {

namespace P = Places;

namespace {

// The speaker on the giver's lines; P::Voda is her place on the map.
constexpr const char* VodaName = "Voda";

// A round trip that starts and ends at P::Voda: find the gang, take three bags, dump them in the
// park, report back. The closing talk is in q.EndDialog, so the last task has just its opening
// line.
Qwest& HelpToVoda(Quests& list) {
    Qwest& q = NewQuest(list, "Help to Voda", "Help to Zizoda", P::Voda, 6, 2000, 0);
    q.Rewards.RewardInGems = true;
    // The money passed to NewQuest is 0, so the pay is 2000 experience and this item, the suit
    // that the closing talk hands over.
    q.Rewards.ItemRewardID = SuitItem;
    q.StartDialog =
        Talk("ewwe", {
                         {VodaName, "You're the one in the cape? Good. I need a cape."},
                         {Hero, "Most people need a plumber. What's wrong?"},
                         {VodaName, "The gang from the old garage by the park sells to the kids on my street."},
                         {VodaName, "I've called the police. The police have called it a day."},
                         {Hero, "How many of them?"},
                         {VodaName, "Enough. Three carry the goods. Take those off them."},
                         {VodaName, "Do it and I'll sew you something better than that cape."},
                     });
    q.EndDialog = Talk("555", {
                                  {VodaName, "The street's quiet. First time in a month."},
                                  {Hero, "They'll find another corner."},
                                  {VodaName, "Then they'll find you on it. Here, try this on."},
                                  {Hero, "It's... very shiny."},
                                  {VodaName, "It's bulletproof. Shiny is a bonus. Find it in the shop."},
                              });
    QuestBuilder b{q};
    b.Reach("Find the gangsters", P::GangHangout, 4).DialogData =
        Say("ololo", "The gang hangs out in the old garage's yard, east of the park.");
    // The same Drug pickup as in the mentor's first quest, told apart by Faction::Gang. The 3 is
    // repeated in the opening talk and in this task's line.
    b.Collect("Kill dealers", 3, Q::QwestPickupType::Drug, Faction::Gang).DialogData =
        Say("Start_33", "Three of them carry the goods. Take the bags they drop.");
    // Named because it takes both an opening and a closing line. The park is about 139 units from
    // the hangout: 135 along x and 32.5 along z.
    auto& dump = b.Reach("Go to the point", P::Park);
    dump.DialogData = Say("111444777", "Take the bags to the park and get rid of them.");
    dump.EndDialogData = Talk("9877666555", {{Hero, "Into the pond with you. Sorry, ducks."}});
    b.Reach("Back to Voda", P::Voda).DialogData = Say("111444777", "Back to Voda. She'll want to hear it.");
    return q;
}

}  // namespace

// Hangs the quest on jumpingTesting, the same parent that MentorLine uses for its first quest, so
// the two lines branch side by side.
void NeighbourLine(Quests& list, Qwest& jumpingTesting) { FollowUp(jumpingTesting, HelpToVoda(list)); }

}  // namespace Game::Catalogue
