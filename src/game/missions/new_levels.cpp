/*
 * Builds the quest catalogue that GameEventManager loads when no scene sets its own. Two opening
 * quests are written out here, and the other lines of quests come from builders in the catalogue
 * folder. Quests refer to one another directly, so a quest has to be created before it is passed
 * to the line that follows on from it.
 */
#include "game/missions/new_levels.h"

#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"

namespace Game {

using namespace Catalogue;
namespace P = Catalogue::Places;

namespace {

constexpr const char* Mentor = "Redezur";

Qwest& Start(Quests& list) {
    Qwest& q = NewQuest(list, "Start", "Start workin'", P::MentorRoof, 1, 500, 30);
    q.StartDialog = Talk("Start_11", {
                                         {Mentor, "So you're the new one. Cape and all. Cute."},
                                         {Hero, "I was told you hand out work."},
                                         {Mentor,
                                          "I hand out work to people who can find me. I'm at the far "
                                          "end of this roof. Walk."},
                                     });
    // The builder is a temporary and is gone after this line, while the task it returned is still
    // used below; the task has to belong to the quest, not to the builder.
    auto& go = QuestBuilder{q}.Reach("Go to Redezur", P::MentorRoofGoal);
    go.DialogData = Say("987435", "Follow the arrow along the roof to Redezur.");
    go.EndDialogData = Talk("Start_11", {
                                            {Mentor, "There you are. Not bad for a first walk."},
                                            {Hero, "It was twenty metres."},
                                            {Mentor, "And you didn't fall off. Most don't manage that."},
                                            {Mentor, "Here, some pocket money. Don't spend it on capes."},
                                            {Mentor, "Stand by my corner when you want a real job."},
                                        });
    return q;
}

Qwest& JumpingTesting(Quests& list) {
    Qwest& q = NewQuest(list, "Jumping testing", "Rope Practice", P::MentorRoofEdge, 1, 1000, 50000);
    // The mentor promises ninety seconds in the dialogue below, so change the two together.
    q.TimerValue = 90;
    q.StartDialog = Talk("Durar_11", {
                                         {Mentor, "Real job? First show me you can move across this town."},
                                         {Hero, "Across it how?"},
                                         {Mentor, "Over it. Three roofs, then back to me. Ninety seconds."},
                                         {Mentor, "Climb, jump, use that rope of yours. The clock starts now."},
                                     });
    // One builder adds all four stages. Their dialogues lead from one roof to the next, so the
    // order of the calls has to match the route.
    QuestBuilder b{q};
    b.Reach("Go to the point", P::RoofHopWest).DialogData =
        Talk("435242", {{Mentor, "The tall roof behind you first. Up you go."}});
    b.Reach("Go to the point", P::RoofHopEast).DialogData =
        Talk("3243425", {{Mentor, "Now the red brick one to the east. Rope it if you can't jump it."}});
    b.Reach("Go to the point", P::RoofHopNorth).DialogData =
        Talk("345345", {{Mentor, "Along its top to the north end. Don't look down."}});
    // The route ends at the same point the Start quest leads to.
    b.Reach("Go to the point", P::MentorRoofGoal).DialogData =
        Talk("333", {{Mentor, "Good. Now get back to me before the clock does."}});
    return q;
}

}  // namespace

std::vector<std::unique_ptr<GlobalComponent::Qwest::Qwest>> NewLevels::GetNewLevels() {
    Quests list;
    RaceClubLine(list);
    // These references stay good while the list grows, because it holds pointers to the quests and
    // not the quests themselves.
    Qwest& start = Start(list);
    Qwest& jumpingTesting = JumpingTesting(list);
    FollowUp(start, jumpingTesting);
    // This line and the two below take the rope quest as their starting point, so it must exist by
    // now; the race club and arena lines are given no such quest.
    MentorLine(list, jumpingTesting);
    NeighbourLine(list, jumpingTesting);
    StreetRacingLine(list, jumpingTesting);
    ArenaLine(list);
    return list;
}

}  // namespace Game
