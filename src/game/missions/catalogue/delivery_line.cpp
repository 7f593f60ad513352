// Vuved's pizza round: three doors across town and back while the pizza is still warm.
#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"

namespace Game::Catalogue {

namespace P = Places;
using P::Road;

namespace {

// The actor name on the giver's lines; Talk takes it as the first half of a pair.
constexpr const char* VuvedName = "Vuved";
// Shared by the back door and window talks, so both stops show one speaker.
constexpr const char* Client = "The client";

// Adds a car theft with two standing lines. The quest calls it at the start and again after the
// door and the window, because those walks leave the player on foot and a Drive task follows.
void BackInTheCar(QuestBuilder& b) {
    auto& steal = b.Steal("Get a car");
    steal.DialogData = Say("kkk", "Back in a car.");
    steal.EndDialogData = Say("be", "Next address on the arrow.");
}

// Chains the round in playing order and puts the closing talk on the last task, leaving
// q.EndDialog unset. References such as `pickup` and `first` stay valid while more tasks are
// added, since TasksList holds pointers to them.
Qwest& DeliveryMan(Quests& list) {
    Qwest& q = NewQuest(list, "Delivery man", "Special delivery", P::Vuved, 4, 2000, 500);
    // The quest's timer values are 30 here, 270 on the pickup and 90 on the first address, 390 in
    // all. The tasks after that set none.
    q.TimerValue = 30;
    q.StartDialog = Talk("13212", {{VuvedName, "You're the driver Dodi sent? My delivery boy quit."},
                                   {Hero, "I'm more of a hero than a delivery boy."},
                                   {VuvedName, "Heroes deliver hope. I deliver pizza. Same thing, hotter."},
                                   {VuvedName, "Get a car, pick up at the pizzeria, three addresses."},
                                   {Hero, "And if it's cold?"}});
    QuestBuilder b{q};
    BackInTheCar(b);
    // BackInTheCar returns nothing, so its task is reached through back(). Keep these two lines
    // straight after the call: once another task is added, back() is that one, and the opening
    // theft would keep lines about getting back in a car.
    q.TasksList.back()->DialogData = Say("kkk", "Grab a car, quick.");
    q.TasksList.back()->EndDialogData = Say("be", "To the pizzeria, on the arrow.");
    auto& pickup = b.Drive("Drive to pizzeria", P::Pizzeria, 3);
    pickup.AdditionalTimer = 270;
    pickup.EndDialogData = Talk("--", {{VuvedName, "The boxes are on the back seat. Go, go!"}});
    auto& first = b.Drive("Drive to point", Road(260, 60), 3);
    first.AdditionalTimer = 90;
    first.DialogData = Say("3322", "First address: east, past the hospital.");
    first.EndDialogData = Talk("7799", {{Hero, "Pizza! Anyone here order a large pepperoni?"},
                                        {"Man", "Not me. But for a pepperoni I could be anyone."},
                                        {Hero, "Nice try. Number twelve is further down the street."}});
    // Stops the car on the centre line at z 60; the door of the next task is at x 300, z 66, six
    // units away on the pavement.
    b.Drive("Drive to point", Road(300, 60), 3);
    auto& door = b.Reach("Go to the door", P::DeliveryDoorEast);
    door.DialogData = Say("12", "Take the pizza to the door.");
    door.EndDialogData = Talk("tryoijiokdty", {{Hero, "'Knock-knock' Pizza!"},
                                               {"Anonymus", "Leave it on the mat. Money's under the pot."},
                                               {Hero, "There's no pot. There's no money. Hello?"}});
    BackInTheCar(b);
    // Radius 2, tighter than the 3 of the other drives here.
    b.Drive("Drive to point", Road(50, 60), 2).EndDialogData =
        Talk("33321", {{Hero, "Lost? That's your third time round this corner."},
                       {"Chinesa", "The harbour! Straight on, left at the big crane? Thank you, pizza hero!"}});
    // One parking point serves two stops: x -66 lies midway between the back door at -72 and the
    // window at -60, both six units off the street at z -64.
    b.Drive("Drive to point", Road(-66, -70), 3);
    auto& back = b.Reach("Go to the door", P::DeliveryBackDoor);
    back.DialogData = Say("12", "The next client is right here. Knock.");
    back.EndDialogData =
        Talk("tryoijiokdty", {{Hero, "'Knock-knock' Pizza, back door!"},
                              {Client, "The door's stuck! Pass it through the window, round the side."}});
    b.Reach("Go to the window", P::DeliveryWindow).EndDialogData =
        Talk("tryoijiokdty", {{Hero, "One large pizza, through the window. That's eleven fifty."},
                              {Client, "Thank you, I'm starving. Put it on my tab, Vuved knows me."},
                              {Hero, "Everyone says that. Right, back to a car."}});
    BackInTheCar(b);
    // The officer takes this pizza at the drive point itself, so there is no walk and the drive
    // home follows without another BackInTheCar.
    auto& last = b.Drive("Drive to point", Road(50, -70), 3);
    last.DialogData = Talk("775423", {{Hero, "One more. Nearly done."}});
    last.EndDialogData = Talk("ert3442", {{Hero, "Evening, officer. Something wrong?"},
                                          {"Officer", "You flew down this street. Are you delivering pizza in a cape?"},
                                          {Hero, "The cape keeps it warm."},
                                          {"Officer", "...Smells good. I'll take this one as the fine."},
                                          {Hero, "Fair. Back to the pizzeria, then."}});
    auto& home = b.Drive("Drive to pizzeria", P::Pizzeria, 3);
    home.DialogData = Say("234 4", "Back to the pizzeria.");
    home.EndDialogData = Talk("345234", {{Hero, "All delivered. One got stolen by a policeman."},
                                         {VuvedName, "A policeman? Which one?"},
                                         {Hero, "The hungry one."},
                                         {VuvedName, "That's all of them. Here's your pay. Come back any time."}});
    return q;
}

}  // namespace

// DeliveryMan has already appended the quest when the link is made. FollowUp stores raw pointers
// both ways, so both quests must stay alive together.
void DeliveryLine(Quests& list, Qwest& streetracing) { FollowUp(streetracing, DeliveryMan(list)); }

}  // namespace Game::Catalogue
