// Redezur, the mentor on the old town's roofs: the first steps, then his war on the city's crooks.
#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"

namespace Game::Catalogue {

namespace P = Places;

namespace {

// The speaker on the mentor's lines, kept apart from P::Redezur, which is the place of his shop.
constexpr const char* Mentor = "Redezur";

// Starts and ends on the same roof corner. The closing talk belongs to the last task, not to
// q.EndDialog, and it sends the player to the shop, where the next quest starts.
Qwest& FirstBlood(Quests& list) {
    Qwest& q = NewQuest(list, "First Blood", "First shooting", P::MentorRoofCorner, 1, 2000, 20000);
    q.StartDialog = Talk("ewwe", {
                                     {Mentor, "Blacktown has a new crop of dealers. Yakuza colours, loud cars."},
                                     {Hero, "And you want them gone."},
                                     {Mentor, "I want their stock gone. Take four bags off them and bin it all."},
                                 });
    QuestBuilder b{q};
    // With no radius given, Reach passes 0 as the AdditionalPointRadius.
    auto& go = b.Reach("Go to the Blacktown", P::Blacktown);
    go.DialogData = Talk("12", {{Narrator, "Blacktown is south-east of the roofs. Follow the arrow."},
                                {Narrator, "|Pick a weapon with the weapon button before you get there.|"}});
    go.EndDialogData = Talk("lisafik", {{Narrator, "The dealers wear red. Each one drops a bag when he goes down."},
                                        {Narrator, "|No dealers around? Walk the block: more turn up.|"}});
    // Asks for four Drug pickups from the Yakuza faction. The number is also spoken in the opening
    // talk, the next task's line and the closing one, so change them together.
    b.Collect("Kill dealers, pick up drugs", 4, Q::QwestPickupType::Drug, Faction::Yakuza);
    b.Reach("Go to the point to trash cans", P::TrashCans).DialogData =
        Say("12", "Four bags. Now take them to the trash cans by the park and dump them.");
    auto& back = b.Reach("Go back to Redezur", P::MentorRoofCorner);
    back.DialogData = Say("12", "Done. Head back up to Redezur's roof.");
    back.EndDialogData = Talk("sdfewr", {{Hero, "Four bags in the bin. They'll be back next week, you know."},
                                         {Mentor, "Then so will you. Meet me at my shop on the north side."}});
    return q;
}

// Gate, boss, then back to the shop. The last Reach carries no talk of its own because the closing
// one is in q.EndDialog.
Qwest& BreakDownMafia(Quests& list) {
    Qwest& q = NewQuest(list, "Break down mafia", "Break down mafia", P::Redezur, 1, 8000, 80000);
    // The item comes on top of the 8000 experience and 80000 money given to NewQuest. It is the
    // same item that both massacre tasks below hand to the player.
    q.Rewards.ItemRewardID = AssaultRifleItem;
    q.StartDialog = Talk("sad", {
                                    {Mentor, "The dealers buy from a family up the hill. The villa with the gate."},
                                    {Hero, "A mafia villa. In this town. Of course there is."},
                                    {Mentor, "Their boss keeps the accounts in a case. I want the case."},
                                    {Hero, "Just the case?"},
                                    {Mentor, "The case, and the boss not in a position to complain."},
                                    {Mentor, "The gate is just north of here. Go loud, they will anyway."},
                                });
    q.EndDialog = Talk("999", {{Hero, "One case of very boring paperwork."},
                               {Mentor, "Boring paperwork with every bribe in the city in it. Good work."},
                               {Mentor, "Take the rifle. You'll want it for what comes next."}});
    QuestBuilder b{q};
    // Radius 7 widens the target round the gate, which is about 38 units from the shop along z
    // (137 against 98.98).
    b.Reach("Find mafia", P::MafiaDenGate, 7).DialogData = Say("ololo", "The villa's gate is north of the shop.");
    // A count of 1 with Faction::Boss ties the task to a single case from the boss; the other
    // guards are of no use to the count.
    b.Collect("Kill mafia and loot", 1, Q::QwestPickupType::Case, Faction::Boss).DialogData =
        Say("Start_33", "The boss carries the case. Take him down and pick it up.");
    b.Reach("Go back to Redezur", P::Redezur);
    return q;
}

// The order of the five tasks matters: the fight comes before the theft, and the flight needs the
// helicopter that the theft provides.
Qwest& Massacre1(Quests& list) {
    Qwest& q = NewQuest(list, "Massacre 1", "SABOTAGE", P::Redezur, 1, 15000, 100000);
    // MoneyReward is still set to 100000 by NewQuest; this flag sits beside it and matches the
    // gems promised in the closing talk.
    q.Rewards.RewardInGems = true;
    q.StartDialog =
        Talk("Start_31", {
                             {Mentor, "The family's friends wear uniforms. The base east of the river."},
                             {Hero, "You want me to pick a fight with an army."},
                             {Mentor, "A small one, with a helicopter it shouldn't have. I want the helicopter."},
                             {Hero, "And the soldiers?"},
                             {Mentor, "Get through three of them, take the copter, land it on the old square."},
                         });
    q.EndDialog = Talk("88005555535", {{Hero, "One helicopter, parked. Slightly dented."},
                                       {Mentor, "It flies, it counts. Here, your cut, in gems."}});
    QuestBuilder b{q};
    b.Reach("Get to the military base", P::MilitaryBase).DialogData = Say("bbe", "The base is in the east. Go.");
    // The 3 must agree with the three guards named in the opening talk and in this task's line.
    auto& fight = b.Massacre("AK-74 massacre", AssaultRifleItem, 3);
    fight.AdditionalTimer = 240;
    fight.DialogData = Say("123", "|The rifle is in your hands. Take down three guards.|");
    // The type is passed in this task and the next two because each of them defaults to
    // VehicleType::Car; leaving it out of one would make that step ask for a car in the middle of
    // the flight.
    auto& steal = b.Steal("Get the copter", VehicleType::Copter);
    steal.countVisualMarks = 1;
    steal.DialogData = Say("12", "The helicopter is on the pad. Climb in.");
    // From x 312 at the base to x -400 at the square, a flight of some 712 units west.
    b.Drive("Fly to our base", P::LandingSquare, 8, VehicleType::Copter);
    // Uses the same point and radius 8 as the flight before it, so a helicopter that has met the
    // Drive target is already inside the area where it has to be left.
    b.Leave("Leave the copter", P::LandingSquare, 8, VehicleType::Copter).DialogData =
        Say("32q54", "Put it down on the square and step out.");
    return q;
}

// The one quest in this line with a TimerValue. The closing talk is on the last task, where it
// also wraps up the story of the case.
Qwest& Massacre2(Quests& list) {
    Qwest& q = NewQuest(list, "Massacre 2", "Serious Nick", P::Redezur, 1, 20000, 500000);
    // Matches the "two minutes" of the opening talk. The fight brings a further 320, for 440 in
    // all, and its line tells the player that the clock has grown.
    q.TimerValue = 120;
    q.StartDialog = Talk("Start_31", {
                                         {Mentor, "The case names one more friend: the big police station."},
                                         {Hero, "The police. Real police?"},
                                         {Mentor, "Real badges, bought with real money. Seven of them took it."},
                                         {Mentor, "Two minutes before they scramble. Go."},
                                     });
    QuestBuilder b{q};
    b.Reach("Go to the big police station", P::PoliceStation).DialogData =
        Say("32145", "The station is east of the pizzeria. Hurry.");
    // The 7 repeats the seven officers named in the opening talk.
    auto& fight = b.Massacre("AK-74 massacre", AssaultRifleItem, 7);
    fight.AdditionalTimer = 320;
    fight.DialogData = Say("123", "|Seven of the bought ones. The clock has more time now.|");
    auto& back = b.Reach("Back for the price", P::Redezur);
    back.DialogData = Talk("12", {{Hero, "That's the last name in the case."},
                                  {Narrator, "Back to Redezur's shop before the sirens catch up."}});
    back.EndDialogData = Talk("sdfewr", {
                                            {Mentor, "The radio says the station had a very bad afternoon."},
                                            {Hero, "The radio should see the paperwork."},
                                            {Mentor, "It will. I posted the case to the papers this morning."},
                                            {Hero, "You could have started with that."},
                                            {Mentor, "Then they'd have burned it. Now they're too busy to."},
                                            {Hero, "So we're done?"},
                                            {Mentor, "With them. The city has other problems."},
                                            {Mentor, "Ask around. A man on the north shore pays for jobs like yours."},
                                            {Hero, "Mr Vured. I've heard. Nothing good."},
                                        });
    return q;
}

}  // namespace

// Links four quests in a row under jumpingTesting and then hands over to ContractLine. Each quest
// is built before it is linked, because FollowUp needs both ends to exist.
void MentorLine(Quests& list, Qwest& jumpingTesting) {
    Qwest& firstBlood = FirstBlood(list);
    FollowUp(jumpingTesting, firstBlood);
    Qwest& mafia = BreakDownMafia(list);
    FollowUp(firstBlood, mafia);
    // Kept in a named reference because it is used twice more: as the parent of "Massacre 2" and
    // as the parent passed to ContractLine.
    Qwest& massacre1 = Massacre1(list);
    FollowUp(mafia, massacre1);
    FollowUp(massacre1, Massacre2(list));
    // The contracts branch off "Massacre 1", not off the end of this line. Calling this last puts
    // "Massacre 2" ahead of them in the list and in the parent's QwestTree.
    ContractLine(list, massacre1);
}

}  // namespace Game::Catalogue
