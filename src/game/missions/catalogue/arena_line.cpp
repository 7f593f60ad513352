// The arena's introduction: in through the sunken door, one win, one spin of the prize wheel.
#include "game/missions/catalogue/places.h"
#include "game/missions/catalogue/quest_builder.h"

namespace Game::Catalogue {

namespace P = Places;
using Tutorial = ArenaTutorial::TutorialState;

void ArenaLine(Quests& list) {
    // Worth 500 xp and no money. No FollowUp is made here, so this function ties the quest to no
    // parent.
    Qwest& q = NewQuest(list, "ArenaQuests", "Arena tutorial", P::ArenaForecourt, 9, 500, 0);
    QuestBuilder b{q};
    auto& enter = b.Add<Q::EnterArenaTask>();
    enter.TaskText = "Enter to Arena";
    enter.HighlightPoint = P::ArenaDoor;
    enter.DialogData = Talk("Arena tutorial", {{"Soldier", "Fighters go in by the door at the bottom. In you go."}});
    // Tasks are added in the order of this array. The last two share their text and differ only in
    // State, so the State is what tells the click from the end.
    for (auto [text, state] :
         {std::pair{"Win in the Arena", Tutorial::WinArena}, std::pair{"Click Roulette", Tutorial::RoulettleClick},
          std::pair{"Click Roulette", Tutorial::End}}) {
        auto& step = b.Add<Q::ArenaTutorialTask>();
        step.TaskText = text;
        step.State = state;
    }
}

}  // namespace Game::Catalogue
