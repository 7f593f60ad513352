#pragma once
// Conversations: a queue of scripted exchanges shown one line at a time in a modal panel while play is paused.
// Lines type one letter per frame; a tap shows the rest, the next tap moves on.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}
namespace Game {
class MenuPanelManager;
}

namespace Game::DialogSystem {

struct Dialog {
    static constexpr const char* JsonTypeName = "Game.DialogSystem.Dialog";
    struct DialogReplica {
        static constexpr const char* JsonTypeName = "Game.DialogSystem.Dialog+DialogReplica";
        std::string Actor;
        std::string Replica;
        template <class V>
        void JsonFields(V& v) {
            v("Actor", Actor);
            v("Replica", Replica);
        }
    };
    std::string DialogName;
    bool SaveDialog = false;
    std::vector<DialogReplica> Replics;
    template <class V>
    void JsonFields(V& v) {
        v("DialogName", DialogName);
        v("SaveDialog", SaveDialog);
        v("Replics", Replics);
    }
};

class DialogManager : public engine::Component {
public:
    std::vector<Dialog> Dialogs;  ///< authored conversations kept for the tools
    std::string ExportedDialog;   ///< a conversation's text pasted in, taken into `Dialogs` by ExportDialog
    engine::Ref<engine::ui::Text> DialogText;
    engine::Ref<engine::ui::Text> ActorText;
    engine::Ref<engine::SceneObject> DialogPanel;
    engine::Ref<Game::MenuPanelManager> MenuManager;

    /// Throws "DialogController is not initialized" when none has registered.
    static DialogManager& Instance();
    static DialogManager* TryInstance();

    /// Reads the conversation text; raises on malformed text and queues nothing.
    void StartDialog(const std::string& jsonFileText);
    void StartDialog(const Dialog& dialog);
    /// The element of `Dialogs` at that index; raises outside the list.
    void StartDialog(int dialogIndexInList);
    /// Takes `ExportedDialog` into `Dialogs` unless one of its name is there, then empties it.
    void ExportDialog();
    /// Takes every conversation flagged `SaveDialog` out of `Dialogs`.
    void SaveCheckedDialogsAsJson();
    void Continue();
    void ExitFromDialog();
    bool IsDialogVisible() const { return isDialogVisible; }
    size_t Waiting() const { return dialogsStash.size(); }
    const Dialog* CurrentDialog() const { return currentDialog.get(); }
    int LineIndex() const { return indexLeprica; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine Typing(std::shared_ptr<Dialog> dialog);
    void SetDialogText(const std::string& text);
    engine::Animator* PanelAnimator() const;

    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
    bool isDialogVisible = false;
    int indexLeprica = 0;
    engine::Ref<engine::Animator> panelBeforeDialog;
    std::vector<std::shared_ptr<Dialog>> dialogsStash;
    std::shared_ptr<Dialog> currentDialog;
};

}  // namespace Game::DialogSystem
