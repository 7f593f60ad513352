// Mr Vured's contracts: a rival outfit has taken over the beaches, one after the other.
#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"

namespace Game::Catalogue {

namespace P = Places;

namespace {

constexpr const char* Vured = "Mr Vured";

// One row of the table below, turned into one quest by ContractLine. The name is what the quest is
// stored under, so it has to differ from that of every other quest; the title may change freely.
struct Contract {
    const char* name;
    const char* title;
    float timer;  ///< s
    int xp, money;
    // Money is then an amount of gems, which is why the third row has 200 where its neighbours
    // have 150000 and 250000.
    bool gems;
    int item;
    const char* goTo;
    Vec3 beach;
    const char* weaponTask;
    int weapon;
    int victims;
};

// The row's position matters: it chooses the talk in Briefing and Payday and makes each contract
// follow the one above. The third row's item reward is the weapon the fourth one asks for, so
// change those two together.
constexpr Contract kContracts[] = {
    {"Massacres from Mr Vured", "Massacre line 1", 560, 15000, 150000, false, 0, "Go to the South beach", P::SouthBeach,
     "AK-74 shooting", AssaultRifleItem, 5},
    {"Massacre line 2 (2)", "Massacre line 2", 600, 15000, 150000, false, 0, "Go to the Southwestern beach",
     P::SouthwesternBeach, "AK-74 shooting", AssaultRifleItem, 6},
    {"Massacre line 2 (3)", "Massacre line 3", 300, 20000, 200, true, LaserGunItem, "Go to the Eastern beach",
     P::EasternBeach, "AK-74 shooting", AssaultRifleItem, 7},
    {"Massacre line 2 (4)", "Massacre line 4", 300, 25000, 250000, false, 0, "Go to the Eastern beach", P::EasternBeach,
     "Final manhunt with Lazergun", LaserGunItem, 10},
};

// The talks name the beach and the number of victims in words, five, six, seven and ten, apart
// from the table; a changed row needs its talk changed too. An index from 3 up gets the last
// briefing.
std::string Briefing(int index) {
    switch (index) {
        case 0:
            return Talk("Start_31",
                        {
                            {Vured, "So you're the one who posted a mafia case to the newspapers."},
                            {Hero, "And you're the one who pays for that kind of thing."},
                            {Vured, "Handsomely. A crew from out of town has taken my beaches."},
                            {Hero, "Your beaches."},
                            {Vured, "I lease the umbrellas. Five of them on the South beach, in loud shirts."},
                            {Vured, "Clear them off before the lunch crowd comes. Then back here."},
                        });
        case 1:
            return Talk("Start_31", {{Vured, "They moved to the Southwestern beach. Six this time. Same deal."}});
        case 2:
            return Talk("Start_31",
                        {{Vured, "Seven on the Eastern beach. Do this one quickly and there's a toy in it for you."}});
        default:
            return Talk("Start_31", {{Vured, "Their boss came himself, with ten friends. Take my laser and end it."}});
    }
}

// Index 3 is the last row of kContracts, written as a number: a row added after it would put the
// farewell in the middle of the line.
std::string Payday(int index) {
    if (index == 3)
        return Talk("sdfewr", {{Vured, "The beaches are mine again. You've earned every coin of this."},
                               {Hero, "Keep the umbrellas. I'll take the money."}});
    return Talk("sdfewr", {{Vured, "Nice and tidy. Come back tomorrow, they never learn."}});
}

}  // namespace

void ContractLine(Quests& list, Qwest& massacre1) {
    // Kept across the next NewQuest call, so a quest's address must stay valid while the list
    // grows.
    Qwest* parent = &massacre1;
    for (int i = 0; i < static_cast<int>(std::size(kContracts)); ++i) {
        const Contract& c = kContracts[i];
        Qwest& q = NewQuest(list, c.name, c.title, P::MrVured, 2, c.xp, c.money);
        q.TimerValue = c.timer;
        q.Rewards.RewardInGems = c.gems;
        q.Rewards.ItemRewardID = c.item;
        q.StartDialog = Briefing(i);
        QuestBuilder b{q};
        b.Reach(c.goTo, c.beach).DialogData = Say("32145", "Down to the beach. Follow the arrow.");
        b.Massacre(c.weaponTask, c.weapon, c.victims).DialogData =
            Say("123", "|The loud shirts are the crew. The counter on the quest list shows how many are left.|");
        // The last task leads back to the place where the contract was given, and the closing talk
        // hangs on this task instead of on the quest's EndDialog.
        auto& back = b.Reach("Back for the price", P::MrVured);
        back.DialogData = Say("12", "Done. Mr Vured pays on the north shore.");
        back.EndDialogData = Payday(i);
        // The first contract follows massacre1, the second follows the first, and so on; parent
        // moves on only after the link is made, or a quest would follow itself.
        FollowUp(*parent, q);
        parent = &q;
    }
}

}  // namespace Game::Catalogue
