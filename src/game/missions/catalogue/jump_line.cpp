// Doruv's jumps: over the channel from the springboards on its north quay, landing on the docks.
#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"

namespace Game::Catalogue {

namespace P = Places;
using P::Road;

namespace {

constexpr const char* DoruvName = "Doruv";
// 8 is 4.54 above the lips, which are at 1.66 + 1.8 = 3.46.
constexpr float AirY = 8;  ///< m: well over the water, a car in full flight passes this high

// One row of the later jumps: rewards, the radii of the start, lip and mid-air points, and the lip
// from which the other points are worked out.
struct Jump {
    const char* name;
    int xp, money;
    float lineRadius, lipRadius, airRadius;
    Vec3 lip;
};

// Row order matters. The first row becomes the parent of the other two in JumpLine, and Greeting
// and Farewell pick their talks by row index.
constexpr Jump kJumps[] = {
    {"Jumping 2", 4000, 1500, 4, 2, 10, P::MiddleLip},
    {"Jumping 3", 3000, 1500, 4, 2, 10, P::EastLip},
    {"Jumping 4", 3000, 1500, 3, 2, 12, P::WestLip},
};

/// The run-up's start on the quay's street, a block north of the lip.
constexpr Vec3 RunUp(Vec3 lip) { return Road(lip.x < 200 ? 190.0f : lip.x < 300 ? 260.0f : 400.0f, -330); }
// Snaps to the street the ramp belongs to, with the same thresholds as RunUp, so both ends of a
// jump share one x. The middle lip at x 256 gives (260, -465); the west lip gives 190 and the east
// 400.
constexpr Vec3 Landing(Vec3 lip) { return Road(lip.x < 200 ? 190.0f : lip.x < 300 ? 260.0f : 400.0f, -465); }
constexpr Vec3 Air(Vec3 lip) { return {lip.x, AirY, -427}; }

// `withEndLine` is false just for "Jumping 2", whose theft then gets no closing line here.
void GetAJumpCar(QuestBuilder& b, bool withEndLine) {
    auto& steal = b.Steal("Get a car");
    steal.DialogData = Say("kkk", "Get a car. A light one flies further.");
    if (withEndLine) steal.EndDialogData = Say("be", "Good. Over the bridge to the run-up.");
}

// The first jump is written out by hand because it differs from the table: it has timers, 20 + 30
// + 90 = 140, and ends with a walk back to the giver.
Qwest& Jumping(Quests& list) {
    Qwest& q = NewQuest(list, "Jumping", "Jump around", P::JumpStart, 7, 2000, 700);
    q.TimerValue = 20;
    q.StartDialog = Talk("13212", {{Hero, "Dodi says you're the one with the springboards."},
                                   {DoruvName, "Three ramps on the quay, one channel, no bridge in the way."},
                                   {DoruvName, "Jump it, land on my docks, and bin the evidence. Quick!"}});
    q.EndDialog = Talk("67458333", {{DoruvName, "Ha! Dry wheels! You're a natural."}});
    QuestBuilder b{q};
    GetAJumpCar(b, true);
    auto& line = b.Drive("Drive to start", RunUp(P::WestLip), 4);
    line.AdditionalTimer = 30;
    line.EndDialogData = Talk("--", {{Narrator, "Straight down the street and up the springboard. Full speed!"},
                                     {Narrator, "|Fell in the water? Give up the quest on the list and try again.|"}});
    b.Drive("Drive to the point", P::WestLip, 3).AdditionalTimer = 90;
    // A lower and nearer air point than Air() gives: height 5, 8.8 past the lip, with radius 4.
    b.Drive("Drive to point", {P::WestLip.x, 5, -418}, 4);
    b.Drive("Land here", Landing(P::WestLip), 15);
    b.Reach("Go to the point to trash cans", P::JumpStart).DialogData =
        Say("12", "Out of the car and back to Doruv's bins. Nobody saw anything.");
    return q;
}

// Index 2 has no talk, so "Jumping 4" gets an empty string as its StartDialog.
std::string Greeting(int index) {
    if (index == 0) return Talk("13212", {{DoruvName, "The middle ramp now. Higher, longer, wetter."}});
    if (index == 1)
        return Talk("13212", {{DoruvName, "The east ramp's the long one."}, {DoruvName, "Mind the cranes."}});
    return {};
}

std::string Farewell(int index) {
    if (index == 2)
        return Talk("67458333", {{DoruvName, "That's all three. You've jumped more than my insurance allows."},
                                 {Hero, "Do you even have insurance?"},
                                 {DoruvName, "Not any more!"}});
    return Talk("67458333", {{DoruvName, "Beautiful. Like a brick with wings."}});
}

}  // namespace

// Builds the tree race4, "Jumping", "Jumping 2", then "Jumping 3" and "Jumping 4" side by side.
void JumpLine(Quests& list, Qwest& race4) {
    Qwest& first = Jumping(list);
    FollowUp(race4, first);
    Qwest* second = nullptr;
    for (int i = 0; i < static_cast<int>(std::size(kJumps)); ++i) {
        const Jump& j = kJumps[i];
        Qwest& q = NewQuest(list, j.name, "Jump around", P::JumpStart, 7, j.xp, j.money);
        q.StartDialog = Greeting(i);
        q.EndDialog = Farewell(i);
        QuestBuilder b{q};
        GetAJumpCar(b, i != 0);
        b.Drive("Drive to start", RunUp(j.lip), j.lineRadius).EndDialogData =
            Say("--", "Line up with the springboard and floor it.");
        b.Drive("Drive to the point", j.lip, j.lipRadius);
        b.Drive("Get the point", Air(j.lip), j.airRadius);
        b.Drive("Land here", Landing(j.lip), 20);
        // "Jumping 2" opens the other two.
        if (!second) {
            // Null until the first pass. The pointer outlives the loop's reference and stays good
            // as the list grows, because the list owns quests through unique_ptr.
            second = &q;
            FollowUp(first, q);
        } else {
            FollowUp(*second, q);
        }
    }
}

}  // namespace Game::Catalogue
