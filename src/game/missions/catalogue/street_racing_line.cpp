// Dodi's street-racing club: checkpoint runs through the south-west blocks, a drag down the avenue, a slalom on
// the skyway and two laps of the beach loop with its springboard.
#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"

namespace Game::Catalogue {

namespace P = Places;
using P::Deck;
using P::Road;

namespace {

constexpr const char* DodiName = "Dodi";

/// The steal task every club race opens with.
void GetACar(QuestBuilder& b, const char* order = "Grab any car on the street.") {
    // Steal hands back a reference, and the lines are set through it; without the & they would go
    // to a copy. Only the slalom and the final race use this helper. The other three races set up
    // their own steal task, so a change here does not reach them.
    auto& steal = b.Steal("Get a car");
    steal.DialogData = Say("kkk", order);
    steal.EndDialogData = Say("be", "Good. Now to the start line.");
}

// Adds the drive to the start line with a fixed radius of 4. The extra time goes on this task
// alone, and lineOrder is its end dialogue, so the starter's call comes when the line has been
// reached.
Q::DriveToPointTask& ToTheLine(QuestBuilder& b, const char* text, Vec3 line, float extraSeconds,
                               const char* lineOrder) {
    auto& t = b.Drive(text, line, 4);
    t.AdditionalTimer = extraSeconds;
    t.EndDialogData = Talk("--", {{DodiName, lineOrder}});
    return t;
}

Qwest& Streetracing(Quests& list) {
    Qwest& q = NewQuest(list, "Streetracing", "Illegal races", P::Dodi, 3, 1500, 500);
    // The times set in this quest add up to 160: 40 here, 60 for the start line and 60 for the
    // first gate. The later gates set none here, so judge a change to one value against the sum.
    q.TimerValue = 40;
    q.StartDialog = Talk("Durar_11", {
                                         {DodiName, "Hey, cape! You fly, sure, but can you drive?"},
                                         {Hero, "I can drive."},
                                         {DodiName, "Everyone says that. Prove it: the club's entry run."},
                                         {DodiName, "Nine gates round the blocks, back here, on the clock."},
                                         {DodiName, "Find wheels first. The clock is already ticking."},
                                     });
    q.EndDialog = Talk("Kek", {
                                  {DodiName, "Not bad! You didn't even scratch the paint. Much."},
                                  {DodiName, "Okay, you're in the club. Welcome."},
                                  {DodiName, "Zovode runs the drag on the avenue. Talk to him."},
                                  {DodiName, "And Doz by the harbour has work for a driver."},
                                  {DodiName, "Oh, and the pizza place is hiring. Just saying."},
                              });
    QuestBuilder b{q};
    b.Steal("Get a car").DialogData = Talk("12", {{DodiName, "There's a car parked right behind me. Take it."}});
    auto& line = b.Drive("Drive to start", Road(-230, -135), 4);
    line.AdditionalTimer = 60;
    line.DialogData = Say("12415", "Drive to the start line, one block south.");
    line.EndDialogData = Talk("--", {{DodiName, "Go go go!"}});
    auto& first = b.Drive("Drive to the point", Road(-160, -135), 4);
    first.AdditionalTimer = 60;
    first.DialogData = Talk("уке455", {{Narrator, "Drive through every gate. Each one adds to the clock."},
                                       {Narrator, "|Missed the time? Start the race again from Dodi.|"}});
    // Each pair is a gate and its radius. The gates become tasks in the order written, and the
    // indices used below count on one task for each gate.
    b.Route("Drive to point", {{Road(-160, -200), 3},
                               {Road(-90, -200), 2},
                               {Road(-90, -135), 3},
                               {Road(-20, -135), 2},
                               {Road(-20, -70), 3},
                               {Road(-90, -70), 6},
                               {Road(-160, -70), 3}});
    // Indices follow the order of the calls above: 0 is the steal, 1 the start line, 2 the first
    // gate and 3 to 9 the seven route gates. A task added or removed earlier shifts them all, and
    // nothing checks the range. The vector is const, but the tasks it points to can still be
    // changed.
    const auto& tasks = q.TasksList;
    tasks[3]->DialogData = Say("уке455", "Next gate: south, past the park.");
    tasks[4]->DialogData = Say("3334445", "Keep it tight, the gates get smaller.");
    // Index 8 is the sixth route gate. Its end dialogue plays when that gate is done, so it
    // announces the seventh at index 9.
    tasks[8]->EndDialogData = Say("333555", "Last gate ahead!");
    // The ninth gate of Dodi's promise: one from Drive, seven from Route and this one. His start
    // dialogue has to follow if the number of gates changes.
    b.Drive("Drive back to Rarava", Road(-230, -70), 4).DialogData = Say("11038", "Back to Dodi, round the corner.");
    return q;
}

Qwest& DragRace(Quests& list) {
    Qwest& q = NewQuest(list, "Race 2", "Drag race", P::DragStart, 3, 1500, 7500);
    q.TimerValue = 202;
    q.StartDialog = Talk("13212", {{Hero, "Dodi says you run the drag."},
                                   {"Zovode", "I run it, I win it. The avenue, straight west, four gates."},
                                   {"Zovode", "Floor it and don't touch the brakes. Brakes are for quitters."}});
    QuestBuilder b{q};
    // Built here rather than with GetACar, which sets no extra time on the steal.
    auto& steal = b.Steal("Get a car");
    steal.AdditionalTimer = 100;
    steal.DialogData = Talk("kkk", {{Narrator, "Get a fast car. There are some parked on this street."},
                                    {Narrator, "|Pick one with a big engine: this is all straight line.|"}});
    steal.EndDialogData = Say("be", "That'll do. To the start on the avenue.");
    auto& line = b.Drive("Drive to start", Road(260, -5), 4);
    line.AdditionalTimer = 100;
    line.EndDialogData = Talk("--", {{DodiName, "Three, two, one... go!"}});
    // The gates lie on one line, z at -5, and x falls by 140 each time: 260, 120, -20, -160.
    // Zovode's four gates include the start line at 260.
    b.Drive("Drive to the point", Road(120, -5), 4).AdditionalTimer = 40;
    b.Drive("Drive to point", Road(-20, -5), 3).AdditionalTimer = 40;
    b.Drive("Drive to point", Road(-160, -5), 3).AdditionalTimer = 50;
    return q;
}

Qwest& SkywaySlalom(Quests& list) {
    Qwest& q = NewQuest(list, "Race 3", "Trelm drifting", P::DragStart, 3, 2500, 1000);
    q.TimerValue = 30;
    q.StartDialog = Talk("13212", {
                                      {DodiName, "Zovode's still crying. Next one's on the skyway: a slalom."},
                                      {Hero, "On a motorway. In traffic."},
                                  });
    q.EndDialog =
        Talk("opa", {{DodiName, "You drift like a shopping trolley, but you're fast."}, {Hero, "I'll take fast."}});
    QuestBuilder b{q};
    GetACar(b, "Find a car. Something that turns.");
    ToTheLine(b, "Drive to start", Road(190, 125), 60, "Up the ramp and weave through the gates!");
    // The run onto the deck starts in the middle: x 190 lies halfway between the two sides of the
    // slalom, 187 and 193.
    b.Drive("Drive to point", Deck(190, 10), 4).AdditionalTimer = 60;
    // Left and right of the lane markings, all the way down the deck.
    const float radii[] = {3, 2, 3, 3, 3, 2, 3, 6, 2, 3, 3, 3};
    // Even gates stand at x 187 and odd ones at 193, each 19 further south: gate 0 at z -5, gate 1
    // at -24, gate 11 at -214. The 12 must match the number of radii. A higher bound would read
    // past the array, and a lower one would leave radii unused.
    for (int i = 0; i < 12; ++i) b.Drive("Drive to point", Deck(i % 2 ? 193.0f : 187.0f, -5.0f - 19.0f * i), radii[i]);
    // Down the south ramp and a short run round the dock blocks. The dock avenue has a median with lamp posts
    // down its middle: its gate stands in the northbound lanes.
    b.Route("Drive to point", {{Road(190, -330), 3},
                               {Road(225, -330), 3},
                               {Road(260, -330), 3},
                               {Road(263.5f, -297), 2},
                               {Road(260, -265), 4},
                               {Road(295, -265), 3}});
    // Set as DialogData, the line belongs to the start of this task, so it is heard once the last
    // dock gate has been passed.
    b.Drive("Drive to finish", Road(330, -265), 4).DialogData = Say("2345456", "Finish line, straight ahead!");
    return q;
}

// The only race here that sets no TimerValue, in keeping with Dodi's promise of no clock. It is
// also the only one that gives an item on top of the experience and money.
Qwest& BeachLoop(Quests& list) {
    Qwest& q = NewQuest(list, "Race 4", "Streetrace 4.0", P::WestRaceStart, 3, 4000, 1500);
    q.Rewards.ItemRewardID = RaceRewardItem;
    q.StartDialog = Talk("13212", {{DodiName, "The beach loop. One lap, one springboard. No clock: just style."}});
    q.EndDialog = Talk("dsfeee", {{DodiName, "You cleared the jump! The crowd went wild. Both of them."},
                                  {DodiName, "Here, a little something from the club."}});
    QuestBuilder b{q};
    auto& steal = b.Steal("Get a car");
    steal.DialogData = Say("324d", "Grab the car by the start.");
    steal.EndDialogData = Say("fdgfgdt", "Now to the start line.");
    auto& line = b.Drive("Drive to start point", Road(-498, -330), 4);
    line.AdditionalTimer = 120;
    line.EndDialogData = Talk("4333221", {{DodiName, "Round the blocks, then the jump. Go!"}});
    // A closed loop: it leaves the start line at (-498, -330), goes round by x -370 and comes back
    // to the same point with its sixth gate.
    b.Route("Drive to point", {{Road(-498, -265), 3},
                               {Road(-430, -265), 4},
                               {Road(-370, -265), 3},
                               {Road(-370, -330), 2},
                               {Road(-430, -330), 2},
                               {Road(-498, -330), 3}});
    // This has to stay between the two Route calls. Here back() is the gate that closes the first
    // loop; after the second call it would be the finish, and the springboard warning would come
    // after the jump.
    q.TasksList.back()->EndDialogData =
        Say("uiweruihdfsg", "|Springboard ahead, round the corner: hit it straight and fast.|");
    // BeachLip goes in as it is, while the other gates are built by Road from two coordinates. The
    // corner gate before it brings the car onto the straight at z -395, and the gates after it
    // carry on along that line.
    b.Route("Drive to point", {{Road(-498, -395), 2},
                               {P::BeachLip, 3},
                               {Road(-430, -395), 3},
                               {Road(-370, -395), 3},
                               {Road(-370, -330), 2},
                               {Road(-498, -330), 4}});
    return q;
}

Qwest& FinalRace(Quests& list) {
    Qwest& q = NewQuest(list, "Race 5", "Final race", P::WestRaceStart, 3, 6000, 3000);
    q.TimerValue = 30;
    q.StartDialog = Talk(
        "13212", {{DodiName, "Last one. Twenty gates through the west end, against the clock."}, {Hero, "And then?"}});
    q.EndDialog = Talk("opa", {{DodiName, "And then you're the fastest thing in town. Apart from you, flying."}});
    QuestBuilder b{q};
    GetACar(b);
    ToTheLine(b, "Drive to start", Road(-498, -330), 60, "Twenty gates. Don't miss one!");
    // First of the twenty gates. The start line is not counted: one here, eighteen in the route
    // and the finish make 20.
    b.Drive("Drive to point", Road(-464, -330), 4).AdditionalTimer = 60;
    // The route passes (-430, -330) twice, as its first and its seventeenth gate. Gates are
    // separate tasks done in order, so the second pass does not count early. The start dialogue
    // and the order at the line both name the total, so keep them in step with this list.
    b.Route("Drive to point", {{Road(-430, -330), 3},
                               {Road(-430, -297), 2},
                               {Road(-430, -265), 3},
                               {Road(-400, -265), 3},
                               {Road(-370, -265), 3},
                               {Road(-370, -297), 3},
                               {Road(-370, -330), 3},
                               {Road(-335, -330), 6},
                               {Road(-300, -330), 2},
                               {Road(-300, -362), 3},
                               {Road(-300, -395), 3},
                               {Road(-335, -395), 3},
                               {Road(-370, -395), 3},
                               {Road(-400, -395), 3},
                               {Road(-430, -395), 3},
                               {Road(-430, -362), 2},
                               {Road(-430, -330), 4},
                               {Road(-464, -330), 3}});
    // The finish is the same point as the start line, with the same radius of 4.
    b.Drive("Drive to finish", Road(-498, -330), 4).DialogData = Say("2345456", "Back to the start line!");
    return q;
}

}  // namespace

// Builds the five races and chains them behind jumpingTesting, which the caller must have created
// already. Each quest has to exist before FollowUp can link it, so building and linking alternate.
// The side lines come last: JumpLine is handed the beach loop, DealerLine and DeliveryLine the
// entry run. Those references must therefore still be valid after all five quests have been added.
void StreetRacingLine(Quests& list, Qwest& jumpingTesting) {
    Qwest& streetracing = Streetracing(list);
    FollowUp(jumpingTesting, streetracing);
    Qwest& drag = DragRace(list);
    FollowUp(streetracing, drag);
    Qwest& slalom = SkywaySlalom(list);
    FollowUp(drag, slalom);
    Qwest& loop = BeachLoop(list);
    FollowUp(slalom, loop);
    // The final race closes this chain, so no later call needs a reference to it.
    FollowUp(loop, FinalRace(list));
    JumpLine(list, loop);
    DealerLine(list, streetracing);
    DeliveryLine(list, streetracing);
}

}  // namespace Game::Catalogue
