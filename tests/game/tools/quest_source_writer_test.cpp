// The quest source writer: the catalogue it writes compiles back into the same quests, links are defined once and
// referred to by name, a second run only refers, and no text breaks or changes the source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/missions/new_levels.h"
#include "game/tools/quest_source_fixture.h"
#include "game/tools/quest_source_writer.h"

namespace Game::Catalogue {
// Both functions are defined in the source that write_quest_source generates. It spells out these
// names, the namespace and the return type as text, so a change here has to be made there too.
QuestSourceFixture::Quests WrittenCatalogue();
QuestSourceFixture::Quests WrittenOddities();
}  // namespace Game::Catalogue

namespace {

using Game::Tools::QuestSourceWriter;
namespace Q = Game::GlobalComponent::Qwest;
using Quests = QuestSourceFixture::Quests;

// The view only borrows: the quests have to outlive it.
std::vector<const Q::Qwest*> View(const Quests& quests) {
    std::vector<const Q::Qwest*> v;
    for (const auto& q : quests) v.push_back(q.get());
    return v;
}

// Each call takes a new writer that has defined nothing yet. Names therefore start again from
// objQwest0, which is what lets two texts be compared as a whole.
std::string Text(const Quests& quests) { return QuestSourceWriter{}.Levels(View(quests)); }

// Counts occurrences that don't overlap. The search moves on by the length of `what`, so that must
// have at least one character.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// A quest that isn't in the list, null included, gives size(). Two quests without a parent thus
// compare equal as long as their lists are the same length.
size_t IndexOf(const Quests& quests, const Q::Qwest* q) {
    for (size_t i = 0; i < quests.size(); ++i)
        if (quests[i].get() == q) return i;
    return quests.size();
}

TEST(QuestSourceWriter, TheWrittenCatalogueCompilesBackIntoTheSameQuests) {
    const Quests original = Game::NewLevels::GetNewLevels();
    const Quests rebuilt = Game::Catalogue::WrittenCatalogue();
    // Stops the test on a mismatch, because the loop below uses the original's indices on both
    // lists.
    ASSERT_EQ(rebuilt.size(), original.size());
    // Everything the writer writes, written again from the rebuilt quests, reads the same.
    EXPECT_EQ(Text(rebuilt), Text(original));
    for (size_t i = 0; i < original.size(); ++i) {
        const Q::Qwest& a = *original[i];
        const Q::Qwest& b = *rebuilt[i];
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.StartDialog, a.StartDialog);
        EXPECT_EQ(b.StartPosition, a.StartPosition) << a.Name;
        // The two lists hold different objects, so parents are compared by their place in the list
        // and not by pointer.
        EXPECT_EQ(IndexOf(rebuilt, b.ParentQwest), IndexOf(original, a.ParentQwest)) << a.Name;
        ASSERT_EQ(b.TasksList.size(), a.TasksList.size()) << a.Name;
        for (size_t t = 0; t < a.TasksList.size(); ++t) {
            // Dereferencing inside typeid gives the run-time class, so a task rebuilt as a mere
            // base class would fail here.
            EXPECT_EQ(typeid(*b.TasksList[t]), typeid(*a.TasksList[t])) << a.Name << " task " << t;
            EXPECT_EQ(b.TasksList[t]->TaskText, a.TasksList[t]->TaskText);
            // True when task t points to the very task that follows it in the list. For the last
            // task the size check comes first and gives false, which keeps t + 1 from being used
            // as an index.
            const bool chained = t + 1 < a.TasksList.size() && a.TasksList[t]->NextTask == a.TasksList[t + 1].get();
            EXPECT_EQ(chained, t + 1 < b.TasksList.size() && b.TasksList[t]->NextTask == b.TasksList[t + 1].get());
        }
    }
}

TEST(QuestSourceWriter, NoTextBreaksOrChangesTheSource) {
    const Quests rebuilt = Game::Catalogue::WrittenOddities();
    ASSERT_EQ(rebuilt.size(), std::size(QuestSourceFixture::kOddTexts));
    for (size_t i = 0; i < rebuilt.size(); ++i) {
        const std::string text = QuestSourceFixture::kOddTexts[i];
        const Q::Qwest& q = *rebuilt[i];
        EXPECT_EQ(q.Name, text);
        EXPECT_EQ(q.QwestTitle, text);
        EXPECT_EQ(q.StartDialog, text);
        // at(0) throws on an empty list and the cast gives null for another task class, so either
        // case fails the test before the fields are read.
        auto* steal = dynamic_cast<Q::StealAVehicleTask*>(q.TasksList.at(0).get());
        ASSERT_NE(steal, nullptr);
        EXPECT_EQ(steal->TaskText, text);
        EXPECT_EQ(steal->markVisualType, text);
        EXPECT_EQ(steal->DialogData, text);
    }
}

/// Parent written after its child, a task shared by two quests, a chain of two tasks.
Quests Linked() {
    Quests list;
    for (const char* name : {"Child", "Parent", "Other"}) {
        list.push_back(std::make_unique<Q::Qwest>());
        list.back()->Name = name;
    }
    // The quests live on the heap, so these references and the raw links between quests stay valid
    // while the list is moved out to the caller.
    Q::Qwest& child = *list[0];
    Q::Qwest& parent = *list[1];
    child.ParentQwest = &parent;
    parent.QwestTree.push_back(&child);
    auto race = std::make_shared<Q::ReachPointTask>();
    race->TaskText = "Race";
    race->PointPosition = {5, 0.5f, -1};
    race->AdditionalPointRadius = 2.5f;
    auto after = std::make_shared<Q::BaseTask>();
    after->TaskText = "After";
    // The chain is made of raw pointers; the shared pointers in the TasksLists are what keep both
    // tasks alive.
    race->NextTask = after.get();
    after->PrevTask = race.get();
    child.TasksList = {race, after};
    // The same two task objects as in Child, not copies, so the writer meets each of them twice.
    list[2]->TasksList = {race, after};
    list[2]->TimerValue = 12.25f;
    return list;
}

TEST(QuestSourceWriter, EachQuestAndTaskIsDefinedOnceAndReferredToByName) {
    const Quests quests = Linked();
    const std::string text = Text(quests);
    // The parent's definition comes with the child (it is not yet written), before the assignment of the parent.
    const size_t parentDefined = text.find("Qwest* objQwest1 = new Qwest();");
    const size_t parentSet = text.find("objQwest0->ParentQwest = objQwest1;");
    ASSERT_NE(parentDefined, std::string::npos);
    ASSERT_NE(parentSet, std::string::npos);
    // Expected order: Child's own name, then the full definition of its parent, then the link.
    // Otherwise objQwest1 would be used in the written source before it is declared.
    EXPECT_LT(text.find("objQwest0->Name = \"Child\";"), parentDefined);
    EXPECT_LT(parentDefined, parentSet);
    EXPECT_LT(parentSet, text.find("//----------2-----------"));
    // Parent is reached twice, first through Child's link and then on its own turn, yet there are
    // three definitions for three quests. The shared tasks below follow the same rule.
    EXPECT_EQ(Count(text, "new Qwest()"), 3);
    EXPECT_EQ(Count(text, "std::make_shared<ReachPointTask>()"), 1);
    EXPECT_EQ(Count(text, "std::make_shared<BaseTask>()"), 1);
    // Task variables are numbered in order of definition and named objBaseTask whatever their
    // class: the ReachPointTask is 0 and the BaseTask after it is 1.
    EXPECT_NE(text.find("objQwest2->TasksList[0] = objBaseTask0;"), std::string::npos);
    EXPECT_NE(text.find("objBaseTask1->PrevTask = objBaseTask0.get();"), std::string::npos);
    // Vector components carry a decimal point and the f suffix, so 5 becomes 5.0f, while single
    // numbers such as 2.5 and 12.25 are written bare.
    EXPECT_NE(text.find("objBaseTask0->PointPosition = Vec3(5.0f, 0.5f, -1.0f);"), std::string::npos);
    EXPECT_NE(text.find("objBaseTask0->AdditionalPointRadius = 2.5;"), std::string::npos);
    EXPECT_NE(text.find("objQwest2->TimerValue = 12.25;"), std::string::npos);
}

TEST(QuestSourceWriter, LookAlikeTasksAndQuestsKeepTheirOwnFields) {
    Quests quests;
    // Both quests have the same name and both tasks the same text, so a writer that recognised
    // them by those would drop the second pair. They differ only in numbers: the second pass, race
    // = 2, gives objQwest1 a reward of 200 and objBaseTask1 a radius of 2.
    for (int race = 1; race <= 2; ++race) {
        quests.push_back(std::make_unique<Q::Qwest>());
        quests.back()->Name = "Race";
        quests.back()->Rewards.MoneyReward = 100 * race;
        auto task = std::make_shared<Q::DriveToPointTask>();
        task->TaskText = "Drive";
        task->PointRadius = float(race);
        quests.back()->TasksList = {task};
    }
    const std::string text = Text(quests);
    EXPECT_EQ(Count(text, "new Qwest()"), 2);
    EXPECT_NE(text.find("objQwest1->Rewards.MoneyReward = 200;"), std::string::npos);
    EXPECT_NE(text.find("objBaseTask1->PointRadius = 2;"), std::string::npos);
}

TEST(QuestSourceWriter, ASecondRunOnOneWriterOnlyRefersAndBothRunsAppend) {
    const Quests quests = Linked();
    const auto folder = std::filesystem::temp_directory_path() / "quest_source_second_run";
    // WriteString appends, so a file left by an earlier run would spoil the comparison of the
    // whole text below.
    std::filesystem::remove_all(folder);
    // WriteString doesn't create this folder; without it the call throws, as the end of the test
    // checks.
    std::filesystem::create_directories(folder / "Assets");
    QuestSourceWriter writer;
    writer.WorkingFolder = folder;
    const std::string first = writer.Levels(View(quests));
    const std::string second = writer.Levels(View(quests));
    writer.WriteString(first);
    writer.WriteString(second);
    // The writer remembers across calls what it has defined. The second text has no definitions,
    // but still a heading, the links and a list entry for each of the three quests.
    EXPECT_EQ(Count(second, "new Qwest()"), 0);
    EXPECT_EQ(Count(second, "make_shared"), 0);
    EXPECT_EQ(Count(second, "//----------"), 3);
    EXPECT_NE(second.find("objQwest0->ParentQwest = objQwest1;"), std::string::npos);
    EXPECT_EQ(Count(second, "lstNewQwests.emplace_back("), 3);
    std::stringstream file;
    file << std::ifstream(writer.OutputFile()).rdbuf();
    // Each call adds its text and one line break, and the second leaves the first in place.
    EXPECT_EQ(file.str(), first + "\n" + second + "\n");

    std::filesystem::remove_all(folder);
    EXPECT_THROW(writer.WriteString("lost"), std::runtime_error) << "no Assets folder: the run fails";
}

TEST(QuestSourceWriter, NumbersArePlainDecimalsAndPositionsCarryTheSuffix) {
    // A default stream would print 1000000 as 1e+06, and 0.1f has no exact binary value, so these
    // two pin the plain, short form.
    const std::pair<float, const char*> numbers[] = {
        {5, "5"}, {-2.5f, "-2.5"}, {0.1f, "0.1"}, {1000000, "1000000"}, {0, "0"}};
    for (auto [value, text] : numbers) EXPECT_EQ(QuestSourceWriter::Number(value), text);
    // The exact digits are left open: the text must have no exponent and must read back as the
    // same float.
    const std::string tiny = QuestSourceWriter::Number(1e-7f);
    EXPECT_EQ(tiny.find('e'), std::string::npos) << tiny;
    EXPECT_EQ(std::stof(tiny), 1e-7f);
    EXPECT_EQ(QuestSourceWriter::Vector({5, 0.5f, -1}), "Vec3(5.0f, 0.5f, -1.0f)");
}

}  // namespace
