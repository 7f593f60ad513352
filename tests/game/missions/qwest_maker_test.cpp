// Quests laid out as scene objects: links come only from the nodes, inactive follow-ups drop out with their
// subtrees, a link into another quest ends the rebuild, and the development sample rebuilds whole.
#include <gtest/gtest.h>

#include "content/missions/quest_maker_sample.h"
#include "engine/scene/scene.h"
#include "game/missions/combo_task.h"
#include "game/missions/qwest_maker.h"
#include "game/missions/race/race_task.h"
#include "quest_fixture.h"

using engine::Vec3;

// Lays quests out as objects with node components and checks the quests, tasks and links that
// QwestMaker::Rebuild makes of them. SetUp loads a scene with an empty quest list and keeps its
// QwestManager object; each test puts a maker under it and then calls Rebuild. One test uses the
// development sample, the others a small tree built by hand, in which quest nodes sit below a
// child called Container and task nodes below their quest.
class QwestMakerScene : public QuestScene {
protected:
    void SetUp() override {
        QuestScene::SetUp();
        // The hook has to be set before Load, which runs it on the new scene; otherwise manager
        // stays null and the tests dereference it.
        m_extra = [this](engine::Scene& s) { manager = s.Find("QwestManager"); };
        Load([] { return Quests{}; });
    }
    engine::SceneObject* manager = nullptr;
};

TEST_F(QwestMakerScene, TheSampleRebuildsItsQuestsLinksLoopAndFollowUp) {
    auto& maker = *Content::Missions::PlaceQuestMakerSample(*manager).Get<Q::QwestMaker>();
    auto quests = maker.Rebuild();
    ASSERT_EQ(quests.size(), 2u);
    Q::Qwest& drill = *quests[0];
    EXPECT_EQ(drill.Name, "Combo drill");
    ASSERT_EQ(drill.TasksList.size(), 4u);
    auto* combo = dynamic_cast<Q::ComboTask*>(drill.TasksList[0].get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->RequiredComboCount, 5);
    EXPECT_EQ(drill.GetCurrentTask(), combo);
    // Four tasks give three neighbouring pairs, and each link is checked from both ends. Writing i
    // + 1 < size() avoids size() - 1, which would wrap round on an empty list.
    for (size_t i = 0; i + 1 < drill.TasksList.size(); ++i) {
        EXPECT_EQ(drill.TasksList[i]->NextTask, drill.TasksList[i + 1].get()) << i;
        EXPECT_EQ(drill.TasksList[i + 1]->PrevTask, drill.TasksList[i].get()) << i;
    }
    // The reference cast throws std::bad_cast if the second task is of another kind, so a wrong
    // type fails the test instead of reading a null pointer.
    EXPECT_EQ(dynamic_cast<Q::CounterTask&>(*drill.TasksList[1]).ReturnTask, combo);
    Q::Qwest& race = *quests[1];
    EXPECT_EQ(race.ParentQwest, &drill);
    EXPECT_EQ(drill.QwestTree, std::vector<Q::Qwest*>{&race});
    EXPECT_EQ(dynamic_cast<Q::RaceTask&>(*race.TasksList[0]).RaceNumber, 0);
    EXPECT_LT(engine::Distance(race.StartPosition, Vec3{474.2f, 2.26f, 110.23f}), 0.01f);
}

TEST_F(QwestMakerScene, UnlinkedNodesStayUnlinkedAndInactiveFollowUpsDropOut) {
    engine::SceneObject& maker = manager->AddChild("Maker");
    maker.Add<Q::QwestMaker>();
    engine::SceneObject& quest = maker.AddChild("Container").AddChild("Two points");
    quest.Add<Q::QwestNode>();
    engine::SceneObject& drive = quest.AddChild("Drive", Vec3{5, 0, 7});
    drive.Add<Q::DriveToPointTaskNode>();
    quest.AddChild("Reach").Add<Q::ReachPointTaskNode>();
    engine::SceneObject& off = quest.AddChild("Off");
    off.Add<Q::QwestNode>();
    off.AddChild("Task").Add<Q::ReachPointTaskNode>();
    off.AddChild("Deeper").Add<Q::QwestNode>();
    // Only this node is switched off. Deeper stays active in itself and still has to go, as it
    // hangs below an inactive quest.
    off.SetActive(false);

    auto quests = maker.Get<Q::QwestMaker>()->Rebuild();
    ASSERT_EQ(quests.size(), 1u);
    ASSERT_EQ(quests[0]->TasksList.size(), 2u);
    // Drive comes first because of its place among the children, but that order alone links
    // nothing: NextTask was never set on its node.
    EXPECT_EQ(quests[0]->TasksList[0]->NextTask, nullptr);
    EXPECT_EQ(dynamic_cast<Q::DriveToPointTask&>(*quests[0]->TasksList[0]).PointPosition, (Vec3{5, 0, 7}));
    EXPECT_TRUE(quests[0]->QwestTree.empty());
}

TEST_F(QwestMakerScene, ALinkIntoAnotherQuestEndsTheRebuildAndAMakerWithoutContainerMakesNothing) {
    engine::SceneObject& maker = manager->AddChild("Maker");
    maker.Add<Q::QwestMaker>();
    EXPECT_TRUE(maker.Get<Q::QwestMaker>()->Rebuild().empty());
    engine::SceneObject& container = maker.AddChild("Container");
    engine::SceneObject& a = container.AddChild("A");
    a.Add<Q::QwestNode>();
    auto& first = a.AddChild("First").Add<Q::ReachPointTaskNode>();
    engine::SceneObject& b = container.AddChild("B");
    b.Add<Q::QwestNode>();
    auto& foreign = b.AddChild("Foreign").Add<Q::ReachPointTaskNode>();
    first.NextTask = foreign;
    try {
        maker.Get<Q::QwestMaker>()->Rebuild();
        // Reached only if Rebuild returns normally. FAIL then records the failure and leaves the
        // test.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The message names the quest and the node that holds the bad link; the text after the
        // bracket is left open.
        EXPECT_TRUE(std::string(e.what()).starts_with("TaskNode-Task corresponding failed A->First(")) << e.what();
    }
}
