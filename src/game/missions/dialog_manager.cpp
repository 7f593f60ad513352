/*
 * Plays queued conversations one at a time. StartDialog puts a copy in dialogsStash, and the
 * Typing routine shows the front entry, pausing the game and opening the dialog panel. Continue
 * just sets flags, which Typing picks up on its next pass. ExitFromDialog restores the panel and
 * time scale, drops the finished conversation and starts the next in the queue. Line position and
 * typing state are members shared by these methods, so they must be reset before another Typing
 * starts.
 */
#include "game/missions/dialog_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/pelko_serializier.h"
#include "game/hud/menu_panel_manager.h"

namespace Game::DialogSystem {

namespace {
engine::Ref<DialogManager> g_instance;

/// Bytes of the first `count` letters (UTF-8), so typing never splits a letter.
size_t LetterEnd(const std::string& text, size_t from) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the scan stops at the next lead byte or
    // the end. In "é!" a start at 0 gives 2, and a start at 2 gives 3.
    size_t i = from + 1;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
}

Dialog Read(const std::string& jsonFileText) {
    auto dialog = GlobalComponent::PelkoSerializier::JSONDeserialize<Dialog>(jsonFileText);
    if (!dialog) throw GlobalComponent::JsonParseError("not a conversation: " + jsonFileText.substr(0, 40));
    return *dialog;
}
}  // namespace

DialogManager& DialogManager::Instance() {
    if (auto* d = g_instance.TryGet()) return *d;
    throw std::runtime_error("DialogController is not initialized");
}

DialogManager* DialogManager::TryInstance() { return g_instance.TryGet(); }

void DialogManager::OnCreate() { g_instance = this; }

void DialogManager::OnDestroy() {
    // The check keeps a manager that is no longer the registered one from clearing its successor's
    // registration.
    if (g_instance.TryGet() == this) g_instance = nullptr;
}

void DialogManager::StartDialog(const std::string& jsonFileText) { StartDialog(Read(jsonFileText)); }

void DialogManager::StartDialog(int dialogIndexInList) {
    // A negative index turns into a huge size_t, so at() throws for it just as for one past the
    // end.
    StartDialog(Dialogs.at(static_cast<size_t>(dialogIndexInList)));
}

void DialogManager::ExportDialog() {
    if (ExportedDialog.empty()) return;
    // Read throws on malformed text before the clear below, so the pasted text is kept in that
    // case.
    Dialog dialog = Read(ExportedDialog);
    const bool listed =
        std::ranges::any_of(Dialogs, [&](const Dialog& d) { return d.DialogName == dialog.DialogName; });
    if (listed) {
        engine::Log::Info("Dialog {} already exists in list.", dialog.DialogName);
    } else {
        // Logged before the move, which may leave the name empty.
        engine::Log::Info("{} added in list.", dialog.DialogName);
        Dialogs.push_back(std::move(dialog));
    }
    ExportedDialog.clear();
}

void DialogManager::SaveCheckedDialogsAsJson() {
    std::erase_if(Dialogs, [](const Dialog& d) { return d.SaveDialog; });
}

void DialogManager::StartDialog(const Dialog& dialog) {
    // A conversation without lines has nothing to show.
    if (dialog.Replics.empty()) return;
    if (dialogsStash.empty()) {
        // The queue owns its copy, so the caller's dialog may change or go away. A Typing routine
        // starts here just for an empty queue; later entries are started by ExitFromDialog.
        dialogsStash.push_back(std::make_shared<Dialog>(dialog));
        StartRoutine(Typing(dialogsStash.front()));
    } else {
        // A name already queued, including the one on screen, is not added a second time.
        for (const auto& d : dialogsStash)
            if (d->DialogName == dialog.DialogName) {
                isDialogVisible = true;
                return;
            }
        dialogsStash.push_back(std::make_shared<Dialog>(dialog));
    }
    isDialogVisible = true;
}

engine::Animator* DialogManager::PanelAnimator() const {
    auto* panel = DialogPanel.TryGet();
    return panel ? panel->Get<engine::Animator>() : nullptr;
}

void DialogManager::SetDialogText(const std::string& text) {
    if (auto* t = DialogText.TryGet()) t->SetText(text);
}

void DialogManager::Continue() {
    // The same tap means two things: while letters are still appearing it completes the line, and
    // once the line is whole it asks for the next one.
    if (replicaFinished)
        nextLeprica = true;
    else
        finishTyping = true;
}

// The shared pointer is taken by value, so the routine keeps its conversation alive even after the
// queue drops it.
engine::Routine DialogManager::Typing(std::shared_ptr<Dialog> dialog) {
    isDialogVisible = true;
    engine::Time::SetTimeScale(0);
    auto* menu = MenuManager.TryGet();
    // Read before the dialog panel opens. Between queued conversations ExitFromDialog reopens the
    // earlier panel first, so this does not remember the dialog's own panel.
    panelBeforeDialog = menu ? menu->GetCurrentPanel() : nullptr;
    if (menu) menu->OpenPanel(PanelAnimator());
    if (auto* panel = DialogPanel.TryGet(); panel && !menu) panel->SetActive(true);
    SetDialogText("");
    currentDialog = dialog;
    for (;;) {
        const auto& line = dialog->Replics.at(static_cast<size_t>(indexLeprica));
        if (!replicaFinished) {
            if (auto* actor = ActorText.TryGet()) actor->SetText(line.Actor);
            // An empty line counts as shown whole.
            if (line.Replica.empty()) replicaFinished = true;
            size_t shown = 0;
            while (!replicaFinished) {
                // One letter per frame: "Hi" shows "H", then "Hi" on the next frame. Waiting on
                // frame ends and not on seconds keeps this going at time scale 0.
                shown = LetterEnd(line.Replica, shown);
                SetDialogText(line.Replica.substr(0, shown));
                if (shown >= line.Replica.size()) replicaFinished = true;
                // Also checked when the last letter has just appeared, so a late tap is used up
                // here and does not complete the next line.
                if (finishTyping) {
                    SetDialogText(line.Replica);
                    replicaFinished = true;
                    finishTyping = false;
                    break;
                }
                if (!replicaFinished) co_await engine::FrameEnd();
            }
        }
        if (nextLeprica) {
            replicaFinished = false;
            SetDialogText("");
            nextLeprica = false;
            // With three lines the conversation ends when a tap arrives at index 2.
            if (indexLeprica == static_cast<int>(dialog->Replics.size()) - 1) {
                ExitFromDialog();
                co_return;
            }
            ++indexLeprica;
            continue;
        }
        co_await engine::FrameEnd();
    }
}

void DialogManager::ExitFromDialog() {
    auto* menu = MenuManager.TryGet();
    if (menu)
        menu->OpenPanel(panelBeforeDialog.TryGet());
    else if (auto* panel = DialogPanel.TryGet())
        panel->SetActive(false);
    indexLeprica = 0;
    replicaFinished = false;
    isDialogVisible = false;
    finishTyping = false;
    engine::Time::SetTimeScale(1);
    // Stops the old Typing before the next one starts below; in the other order the new routine
    // would be stopped too.
    StopAllRoutines();
    // Compares pointers, so just the current conversation goes; with none running, currentDialog
    // is null and nothing matches.
    std::erase(dialogsStash, currentDialog);
    currentDialog = nullptr;
    if (!dialogsStash.empty()) {
        isDialogVisible = true;
        StartRoutine(Typing(dialogsStash.front()));
    }
}

}  // namespace Game::DialogSystem
