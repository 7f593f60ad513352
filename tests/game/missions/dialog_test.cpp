// Conversations: queued by name, typed a letter a frame, tapped through, and play paused while they show.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/pelko_serializier.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/qwest.h"

using Game::DialogSystem::Dialog;
using Game::DialogSystem::DialogManager;

namespace {

// Drives the dialog manager through an engine stepped by hand, 30 frames to the second, and reads
// back the shown text, the actor and the time scale. SetUp builds a scene with one manager and its
// two text components, loads it and runs one frame. Requests go in through StartDialog, Continue
// stands for a tap and ExitFromDialog for the leave button. Time scale 0 means that play is
// paused, 1 that it runs.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("Talk", [](engine::Scene& s) {
            auto& root = s.CreateRoot("Dialogs");
            auto& d = root.Add<DialogManager>();
            d.DialogText = root.AddChild("Text").Add<engine::ui::Text>();
            d.ActorText = root.AddChild("Actor").Add<engine::ui::Text>();
        });
        engine.LoadScene("Talk");
        engine.Frame(1.0 / 30);
    }
    static Dialog Make(const std::string& name, std::vector<Dialog::DialogReplica> lines) {
        Dialog d;
        d.DialogName = name;
        d.Replics = std::move(lines);
        return d;
    }
    std::string Shown() { return Dialogs().DialogText->GetText(); }
    DialogManager& Dialogs() { return DialogManager::Instance(); }
    void Frame() { engine.Frame(1.0 / 30); }
    // The test framework builds a new fixture for each test, so each one starts with an engine of
    // its own.
    engine::Engine engine;
};

TEST_F(DialogTest, ALineTypesOnFromItsFirstLetterAndTapsShowItWholeThenMoveOn) {
    Dialogs().StartDialog(Make("Hi", {{"Redezur", "Hello"}, {"You", "Yo"}}));
    EXPECT_EQ(Shown(), "H");  // in the frame of the request
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Dialogs().ActorText->GetText(), "Redezur");
    // A letter is added although the time scale is 0, so typing must not depend on scaled time.
    Frame();
    EXPECT_EQ(Shown(), "He");
    // While a line is still typing, a tap only completes it. It takes a second tap, on the whole
    // line, to move on.
    Dialogs().Continue();  // the rest at once
    Frame();
    EXPECT_EQ(Shown(), "Hello");
    Dialogs().Continue();  // the next line
    Frame();
    Frame();
    EXPECT_EQ(Dialogs().ActorText->GetText(), "You");
    // More frames than the two letters need, so the check does not hang on the exact frame in
    // which typing ends.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(Shown(), "Yo");
    Dialogs().Continue();  // the last tap closes it
    Frame();
    EXPECT_FALSE(Dialogs().IsDialogVisible());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(DialogTest, RequestsWaitInTurnAndOnesWithAWaitingNameAreDropped) {
    Dialogs().StartDialog(Make("A", {{"X", "one"}}));
    Dialogs().StartDialog(Make("B", {{"X", "two"}}));
    Dialogs().StartDialog(Make("A", {{"X", "other lines, same name"}}));
    // Three requests leave two: the conversation on show still counts, and the second A is dropped
    // by its name even though its lines differ.
    EXPECT_EQ(Dialogs().Waiting(), 2u);
    Dialogs().ExitFromDialog();  // the leave button
    ASSERT_NE(Dialogs().CurrentDialog(), nullptr);
    EXPECT_EQ(Dialogs().CurrentDialog()->DialogName, "B");
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // no unpaused frame between the two
    Dialogs().ExitFromDialog();
    EXPECT_FALSE(Dialogs().IsDialogVisible());
}

TEST_F(DialogTest, TheStoredTextFormWithRawLineBreaksIsRead) {
    // The break between "Up" and "there" is a real newline inside a JSON string, which strict JSON
    // forbids. The reader has to accept it and keep it in the text.
    std::string text =
        "{\"DialogName\":\"Note\",\"SaveDialog\":false,\"Replics\":[{\"Actor\":\"--\",\"Replica\":\"Up\nthere\"}],"
        "\"$type\":\"Game.DialogSystem.Dialog\"}";
    Dialogs().StartDialog(text);
    ASSERT_TRUE(Dialogs().IsDialogVisible());
    Dialogs().Continue();
    Frame();
    EXPECT_EQ(Shown(), "Up\nthere");
    // Text that cannot be parsed is reported to the caller as an exception.
    EXPECT_THROW(Dialogs().StartDialog(std::string("{not json")), Game::GlobalComponent::JsonParseError);
}

TEST_F(DialogTest, EmptyAndTooShortTextsShowNothing) {
    for (const char* text : {"", "--", "{}"}) Game::GlobalComponent::Qwest::Qwest::StartSelectedDialog(text);
    EXPECT_FALSE(Dialogs().IsDialogVisible());
    // A conversation without lines must neither open nor leave the time scale at 0, which would
    // freeze play with nothing to tap.
    Dialogs().StartDialog(Make("Empty", {}));
    EXPECT_FALSE(Dialogs().IsDialogVisible());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace

TEST_F(DialogTest, TheToolsListTakesAPastedConversationOnceAndLetsFlaggedOnesGo) {
    auto& d = Dialogs();
    const auto text = [](const std::string& name, const std::string& line) {
        return Game::GlobalComponent::PelkoSerializier::JSONSerialize(Make(name, {{"Doz", line}}));
    };
    d.ExportedDialog = text("Lot", "Park it there.");
    d.ExportDialog();
    // The same name again: the first text is kept and the second dropped, but the input field is
    // emptied all the same.
    d.ExportedDialog = text("Lot", "Another text of the same name.");
    d.ExportDialog();
    ASSERT_EQ(d.Dialogs.size(), 1u);
    EXPECT_EQ(d.Dialogs[0].Replics[0].Replica, "Park it there.");
    EXPECT_TRUE(d.ExportedDialog.empty());

    d.StartDialog(0);
    EXPECT_TRUE(d.IsDialogVisible());
    // The list holds a single entry, so index 5 is past its end and throws.
    EXPECT_THROW(d.StartDialog(5), std::out_of_range);

    d.Dialogs.push_back(Make("Gone", {{"Doz", "Bye."}}));
    // The flag marks an entry to be taken off the list by the save, so only "Lot" remains.
    d.Dialogs.back().SaveDialog = true;
    d.SaveCheckedDialogsAsJson();
    ASSERT_EQ(d.Dialogs.size(), 1u);
    EXPECT_EQ(d.Dialogs[0].DialogName, "Lot");
}
