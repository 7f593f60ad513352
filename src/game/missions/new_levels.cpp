#include "game/missions/new_levels.h"

#include <initializer_list>
#include <utility>

#include "game/core/pelko_serializier.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/tasks.h"

namespace Game {

using engine::Vec3;
using GlobalComponent::Qwest::BaseTask;
using GlobalComponent::Qwest::Qwest;
using GlobalComponent::Qwest::ReachPointTask;

namespace {

using Line = std::pair<const char*, const char*>;

constexpr const char* Narrator = "--";
constexpr const char* Hero = "You";
constexpr const char* Mentor = "Redezur";

/// A conversation in its stored text form.
std::string Talk(const char* name, std::initializer_list<Line> lines) {
    DialogSystem::Dialog d;
    d.DialogName = name;
    for (const auto& [actor, text] : lines) d.Replics.push_back({actor, text});
    return GlobalComponent::PelkoSerializier::JSONSerialize(d);
}

struct QuestBuilder {
    Qwest& q;
    template <class T>
    T& Add() {
        auto task = std::make_shared<T>();
        T& ref = *task;
        if (!q.TasksList.empty()) {
            BaseTask* prev = q.TasksList.back().get();
            prev->NextTask = &ref;
            ref.PrevTask = prev;
        }
        q.TasksList.push_back(std::move(task));
        return ref;
    }
    ReachPointTask& Reach(const char* text, Vec3 point, float radius = 0) {
        auto& t = Add<ReachPointTask>();
        t.TaskText = text;
        t.PointPosition = point;
        t.AdditionalPointRadius = radius;
        return t;
    }
};

Qwest& NewQuest(std::vector<std::unique_ptr<Qwest>>& list, const char* name, const char* title, Vec3 start, int mark,
                int xp, int money) {
    auto& q = *list.emplace_back(std::make_unique<Qwest>());
    q.Name = name;
    q.QwestTitle = title;
    q.StartPosition = start;
    q.MMMarkId = mark;
    q.Rewards.ExperienceReward = xp;
    q.Rewards.MoneyReward = money;
    return q;
}

void FollowUp(Qwest& parent, Qwest& child) {
    parent.QwestTree.push_back(&child);
    child.ParentQwest = &parent;
}

// The mentor's roof over the old town and the roofs around it.
constexpr Vec3 MentorRoof{-330, 12.3f, -38.7f};
constexpr Vec3 MentorRoofEdge{-357.53f, 12.3f, -29};
constexpr Vec3 MentorRoofGoal{-357.53f, 12.3f, -31.15f};
constexpr Vec3 RoofHopWest{-349, 15.6f, -53};
constexpr Vec3 RoofHopEast{-316, 18.9f, -50};
constexpr Vec3 RoofHopNorth{-316, 18.9f, -32};

Qwest& Start(std::vector<std::unique_ptr<Qwest>>& list) {
    Qwest& q = NewQuest(list, "Start", "Start workin'", MentorRoof, 1, 500, 30);
    q.StartDialog = Talk("Start_11", {
                                         {Mentor, "So you're the new one. Cape and all. Cute."},
                                         {Hero, "I was told you hand out work."},
                                         {Mentor,
                                          "I hand out work to people who can find me. I'm at the far "
                                          "end of this roof. Walk."},
                                     });
    auto& go = QuestBuilder{q}.Reach("Go to Redezur", MentorRoofGoal);
    go.DialogData = Talk("987435", {{Narrator, "Follow the arrow along the roof to Redezur."}});
    go.EndDialogData = Talk("Start_11", {
                                            {Mentor, "There you are. Not bad for a first walk."},
                                            {Hero, "It was twenty metres."},
                                            {Mentor, "And you didn't fall off. Most don't manage that."},
                                            {Mentor, "Here, some pocket money. Don't spend it on capes."},
                                            {Mentor, "Stand by my corner when you want a real job."},
                                        });
    return q;
}

Qwest& JumpingTesting(std::vector<std::unique_ptr<Qwest>>& list) {
    Qwest& q = NewQuest(list, "Jumping testing", "Rope Practice", MentorRoofEdge, 1, 1000, 50000);
    q.TimerValue = 90;
    q.StartDialog = Talk("Durar_11", {
                                         {Mentor, "Real job? First show me you can move across this town."},
                                         {Hero, "Across it how?"},
                                         {Mentor, "Over it. Three roofs, then back to me. Ninety seconds."},
                                         {Mentor, "Climb, jump, use that rope of yours. The clock starts now."},
                                     });
    QuestBuilder b{q};
    b.Reach("Go to the point", RoofHopWest).DialogData =
        Talk("435242", {{Mentor, "The tall roof behind you first. Up you go."}});
    b.Reach("Go to the point", RoofHopEast).DialogData =
        Talk("3243425", {{Mentor, "Now the red brick one to the east. Rope it if you can't jump it."}});
    b.Reach("Go to the point", RoofHopNorth).DialogData =
        Talk("345345", {{Mentor, "Along its top to the north end. Don't look down."}});
    b.Reach("Go to the point", MentorRoofGoal).DialogData =
        Talk("333", {{Mentor, "Good. Now get back to me before the clock does."}});
    return q;
}

}  // namespace

std::vector<std::unique_ptr<Qwest>> NewLevels::GetNewLevels() {
    std::vector<std::unique_ptr<Qwest>> list;
    Qwest& start = Start(list);
    FollowUp(start, JumpingTesting(list));
    return list;
}

}  // namespace Game
