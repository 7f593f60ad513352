// Doz the car dealer's orders: one vehicle at a time, all delivered to his lot by the harbour.
#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"

namespace Game::Catalogue {

namespace P = Places;

namespace {

constexpr const char* DozName = "Doz";

/// Drive the order to the lot and leave it there.
void Deliver(QuestBuilder& b, VehicleType type, VehicleList model, float driveRadius, float leaveRadius,
             VehicleList leaveModel) {
    // The drive and leave steps share the drop-off point but take a radius and a model each, so
    // leaving can be less strict than driving. StealingZBird is the caller; the other jobs spell
    // out these two steps with texts of their own, so a change here does not reach them.
    b.Drive("Drive to point", P::DropOff, driveRadius, type, model).DialogData =
        Say("12415", "Drive it to Doz's lot by the harbour.");
    b.Leave("Leave car", P::DropOff, leaveRadius, type, leaveModel).DialogData =
        Say("32q54", "Park it on the lot and get out.");
}

// The bike stands at a known place, so a Reach step comes before the theft. Steal, Drive and Leave
// each name the type and the model again, and the three have to agree for the same bike to carry
// the player through the quest.
Qwest& CarBusiness(Quests& list) {
    Qwest& q = NewQuest(list, "Car business", "Car business", P::Doz, 5, 500, 500);
    q.StartDialog = Talk("Durar_11", {{DozName, "Dodi's new driver! I have orders and no drivers."},
                                      {Hero, "Orders for what?"},
                                      {DozName, "Wheels. Today a dirt bike, parked at the north harbour."},
                                      {DozName, "Its owner owes me. Bring it here, keep it shiny."}});
    q.EndDialog = Talk("blya", {{DozName, "Lovely. Not a scratch. Well, one scratch."}});
    QuestBuilder b{q};
    b.Reach("Go find the bike", P::NorthHarbour).DialogData = Say("12", "The bike is at the north harbour.");
    b.Steal("Get this bike", VehicleType::Motorbike, VehicleList::MotoCrosser).DialogData =
        Say("12", "Hop on the dirt bike.");
    b.Drive("Drive back to Doz", P::DropOff, 3, VehicleType::Motorbike, VehicleList::MotoCrosser).DialogData =
        Say("12415", "Ride it back to Doz.");
    b.Leave("Leave the bike", P::DropOff, 3, VehicleType::Motorbike, VehicleList::MotoCrosser).DialogData =
        Say("32q54", "Leave the bike on the lot.");
    return q;
}

// Same four steps as the bike job, with a radius of 4 instead of 3 at the lot. Here too the
// closing talk sits on the quest's EndDialog.
Qwest& StealingSnake(Quests& list) {
    Qwest& q = NewQuest(list, "Steal a car 2", "Stealing Snake", P::Doz, 5, 1000, 1000);
    q.StartDialog = Talk("Durar_11", {{DozName, "A buyer wants a Steel Snake. There's one off Main Street."},
                                      {Hero, "Off Main Street, by itself, unlocked?"},
                                      {DozName, "Unlocked is a state of mind. Go."}});
    q.EndDialog = Talk("iiirrerwe", {{DozName, "The buyer cried. Happy tears. I think."}, {Hero, "You think?"}});
    QuestBuilder b{q};
    b.Reach("Go find the car", P::MainStreet).DialogData = Say("12", "The Steel Snake is parked off Main Street.");
    b.Steal("Get this car", VehicleType::Car, VehicleList::SteelSnake).DialogData = Say("12", "Get in the Snake.");
    b.Drive("Drive to point", P::DropOff, 4, VehicleType::Car, VehicleList::SteelSnake).DialogData =
        Say("12415", "Drive it to Doz's lot.");
    b.Leave("Leave car", P::DropOff, 4, VehicleType::Car, VehicleList::SteelSnake).DialogData =
        Say("32q54", "Park it on the lot and get out.");
    return q;
}

Qwest& StealingZBird(Quests& list) {
    // The "(1)" keeps this stored name apart from "Steal a car 2", the Snake's.
    Qwest& q = NewQuest(list, "Steal a car 2 (1)", "Stealing Z Bird", P::Doz, 5, 2000, 2000);
    q.StartDialog = Talk("Durar_11", {{DozName, "Z Bird. Any Z Bird. There are plenty about."}, {Hero, "Any colour?"}});
    q.EndDialog = Talk("ggg", {{Hero, "Any colour, he said. I hope he likes this one."}});
    QuestBuilder b{q};
    // Any car of the model will do, so there is no place to reach first and the quest opens with
    // the theft.
    b.Steal("Get Z Bird anywhere", VehicleType::Car, VehicleList::ZBird).DialogData =
        Say("12", "Find a Z Bird anywhere in town.");
    // The drive step asks for a Z Bird, while the leave step is given None as its model and keeps
    // only the type, Car, from the order.
    Deliver(b, VehicleType::Car, VehicleList::ZBird, 4, 4, VehicleList::None);
    return q;
}

Qwest& StealingLimo(Quests& list) {
    Qwest& q = NewQuest(list, "Steal a car 3", "Stealing Limo", P::Doz, 5, 4000, 4000);
    q.StartDialog = Talk("Durar_11", {{DozName, "A wedding wants a limousine. A long one."},
                                      {Hero, "They don't rent them?"},
                                      {DozName, "They rent them from me. Go find a Longcarr."}});
    QuestBuilder b{q};
    b.Steal("Get any Limo on the streets", VehicleType::Car, VehicleList::Longcarr).DialogData =
        Say("12", "Find a Longcarr limousine on the streets.");
    b.Drive("Drive to the point", P::DropOff, 3, VehicleType::Car, VehicleList::Longcarr).DialogData =
        Say("12415", "Drive it to Doz's lot. Wide turns!");
    // Radius 4 around the same point where the drive step has 3, so the spot that completes the
    // drive lies inside the circle for leaving.
    auto& leave = b.Leave("Leave car", P::DropOff, 4, VehicleType::Car, VehicleList::Longcarr);
    leave.DialogData = Say("32q54", "Park it on the lot and get out.");
    // From this job on the closing talk belongs to the last task, through EndDialogData, and the
    // quest's own EndDialog is not set. Look in both places when changing how a job ends.
    leave.EndDialogData = Talk("assad", {{DozName, "Perfect. The bride will never know."}});
    return q;
}

// Pays 3000 xp and 3000 money, less than the limousine before it: rewards do not rise at every
// step of the line.
Qwest& StealingSportscar(Quests& list) {
    Qwest& q = NewQuest(list, "Steal a car 4", "Stealing sportcar", P::Doz, 5, 3000, 3000);
    q.StartDialog = Talk("Durar_11", {{DozName, "A collector wants a Cervo. Red, fast, Italian-ish."},
                                      {Hero, "I'll see what I can find."}});
    QuestBuilder b{q};
    b.Steal("Get the car anywhere", VehicleType::Car, VehicleList::Cervo).DialogData =
        Say("12", "Find a Cervo anywhere in town.");
    b.Drive("Drive to point", P::DropOff, 4, VehicleType::Car, VehicleList::Cervo).DialogData =
        Say("12415", "Drive it to Doz's lot.");
    b.Leave("Leave car", P::DropOff, 4, VehicleType::Car, VehicleList::Cervo).EndDialogData =
        Talk("assad", {{DozName, "Now that is a car. You drove it nicely?"}, {Hero, "Mostly on four wheels."}});
    return q;
}

Qwest& StealingTank(Quests& list) {
    // Stored under a name of its own: the limousine job above already keeps "Steal a car 3".
    Qwest& q = NewQuest(list, "Steal a car 5", "Stealing tank", P::Doz, 5, 15000, 20000);
    q.StartDialog = Talk(
        "Durar_11", {{DozName, "Last order, and it's a big one. A tank, from the base."}, {Hero, "Who buys a tank?"}});
    QuestBuilder b{q};
    // The one Reach step in this line with a radius of its own, 2; the bike and Snake jobs leave
    // it to the default.
    b.Reach("Go to the base", P::TankPark, 2).DialogData = Say("12", "The tanks are parked at the base's east end.");
    // No model is named in this step or in the two after it, so they all rest on the type, Tank,
    // and on the builder's default model.
    b.Steal("Get the tank", VehicleType::Tank).DialogData = Say("12", "Climb into the tank.");
    b.Drive("Drive to the point", P::DropOff, 4, VehicleType::Tank).DialogData =
        Say("12415", "Drive it to Doz's lot. The traffic will get out of your way.");
    // Radius 5 after 4 for the drive, the widest at the lot.
    auto& leave = b.Leave("Leave car", P::DropOff, 5, VehicleType::Tank);
    leave.DialogData = Say("32q54", "Park it on the lot and climb out.");
    leave.EndDialogData = Talk("assad", {{DozName, "Nobody. But now I have one. Pleasure doing business!"}});
    return q;
}

}  // namespace

// Builds the six orders and links them into one chain behind streetracing: bike, Snake, Z Bird,
// limousine, sports car, tank. Each reference is used again after the next job has been added, so
// the list must not move its quests as it grows. To put a new job in between, link it to the one
// before and make the one after follow it.
void DealerLine(Quests& list, Qwest& streetracing) {
    Qwest& business = CarBusiness(list);
    FollowUp(streetracing, business);
    Qwest& snake = StealingSnake(list);
    FollowUp(business, snake);
    Qwest& bird = StealingZBird(list);
    FollowUp(snake, bird);
    Qwest& limo = StealingLimo(list);
    FollowUp(bird, limo);
    Qwest& sports = StealingSportscar(list);
    FollowUp(limo, sports);
    // The tank ends the chain, so its reference is needed just for this link and is not kept.
    FollowUp(sports, StealingTank(list));
}

}  // namespace Game::Catalogue
