// The quest catalogue against the city: every start and task point is one of the plan's named places.
#include <gtest/gtest.h>

#include "content/city/city_plan.h"
#include "game/core/pelko_serializier.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/new_levels.h"
#include "game/missions/tasks.h"

namespace Q = Game::GlobalComponent::Qwest;

namespace {

bool IsNamedPlace(const engine::Vec3& p) {
    for (const auto& place : Content::City::CityPlan().Places)
        if (engine::Distance(place.Point, p) < 0.01f) return true;
    return false;
}

void ExpectConversation(const std::string& text, const std::string& where) {
    if (text.size() <= static_cast<size_t>(Q::Qwest::MinCharDialogLength)) return;
    auto d = Game::GlobalComponent::PelkoSerializier::JSONDeserialize<Game::DialogSystem::Dialog>(text);
    ASSERT_TRUE(d.has_value()) << where;
    EXPECT_FALSE(d->Replics.empty()) << where;
}

}  // namespace

TEST(QuestCatalogue, EveryPlaceIsNamedInTheCityAndEveryConversationReads) {
    auto quests = Game::NewLevels::GetNewLevels();
    ASSERT_FALSE(quests.empty());
    for (const auto& q : quests) {
        EXPECT_TRUE(IsNamedPlace(q->StartPosition)) << q->Name;
        ExpectConversation(q->StartDialog, q->Name);
        ExpectConversation(q->EndDialog, q->Name);
        ASSERT_FALSE(q->TasksList.empty()) << q->Name;
        for (const auto& t : q->TasksList) {
            if (auto* reach = dynamic_cast<Q::ReachPointTask*>(t.get())) {
                EXPECT_TRUE(IsNamedPlace(reach->PointPosition)) << q->Name << ": " << t->TaskText;
            }
            ExpectConversation(t->DialogData, q->Name + ": " + t->TaskText);
            ExpectConversation(t->EndDialogData, q->Name + ": " + t->TaskText);
        }
    }
}

TEST(QuestCatalogue, TheStoryOpensWithTheMentorAndEachCallGivesFreshRecords) {
    auto a = Game::NewLevels::GetNewLevels();
    auto b = Game::NewLevels::GetNewLevels();
    ASSERT_GE(a.size(), 2u);
    const Q::Qwest& start = *a[0];
    EXPECT_EQ(start.Name, "Start");
    EXPECT_EQ(start.ParentQwest, nullptr);
    ASSERT_EQ(start.QwestTree.size(), 1u);
    EXPECT_EQ(start.QwestTree[0]->Name, "Jumping testing");
    EXPECT_EQ(start.QwestTree[0]->ParentQwest, &start);
    EXPECT_EQ(start.QwestTree[0]->TimerValue, 90);
    a[0]->TasksList[0]->TaskText = "changed";
    EXPECT_EQ(b[0]->TasksList[0]->TaskText, "Go to Redezur");
}
