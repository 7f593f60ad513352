#pragma once
// Writes the quest manager's quests back out as catalogue source: one statement per field, every quest and task
// defined once under a variable name and referred to by that name afterwards. A development command; the game
// never calls it.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/missions/qwest.h"

namespace Game::Tools {

/// Sits on the quest manager's object, so its names live as long as the manager: only the first run defines.
class QuestSourceWriter : public engine::Component {
public:
    using Qwest = GlobalComponent::Qwest::Qwest;
    using BaseTask = GlobalComponent::Qwest::BaseTask;

    /// One written quest or task.
    struct GetJsonFunReturn {
        std::string objName;  ///< "objQwest3", "objBaseTask12"
        std::string strJson;  ///< the definition when first written, else two line feeds
        const Qwest* qwest = nullptr;
        const BaseTask* baseTask = nullptr;
    };

    std::vector<GetJsonFunReturn> allQwest;
    int qwestObjIndex = 0;
    std::vector<GetJsonFunReturn> allBaseTask;
    int basetTaskObjCount = 0;
    /// The working folder; the text goes to "Assets/test.txt" below it.
    std::filesystem::path WorkingFolder = std::filesystem::current_path();

    /// Writes the quest manager's quests; throws std::runtime_error when the file cannot be written.
    void GenerateLevels();
    /// The whole text for `quests`, in their order.
    std::string Levels(const std::vector<const Qwest*>& quests);
    GetJsonFunReturn GetQwest(const Qwest& qwest);
    GetJsonFunReturn GetBaseTask(const BaseTask& task);
    /// Appends `text` and a line break to the file.
    void WriteString(const std::string& text) const;
    std::filesystem::path OutputFile() const { return WorkingFolder / "Assets" / "test.txt"; }

    /// A C++ string literal of `text` with every character that would break or change it escaped.
    static std::string Quoted(const std::string& text);
    /// Plain decimal text: "5", "-2.5".
    static std::string Number(float value);
    /// A new vector whose components carry the float suffix: "Vec3(5.0f, 0.5f, -1.0f)".
    static std::string Vector(const engine::Vec3& v);

private:
    std::string TaskFields(const BaseTask& task, const std::string& v);
    std::string TaskLink(const BaseTask* link, const std::string& v, const char* field);
};

}  // namespace Game::Tools
