// Writes the quest catalogue, and a few quests with awkward texts, as source text into a translation unit that the
// round-trip test compiles and runs.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "game/missions/new_levels.h"
#include "game/tools/quest_source_fixture.h"
#include "game/tools/quest_source_writer.h"

namespace fs = std::filesystem;
using Game::Tools::QuestSourceWriter;

namespace {

std::string Written(const fs::path& folder, const std::vector<std::unique_ptr<QuestSourceWriter::Qwest>>& quests) {
    // The writer appends to its file and needs an existing Assets folder, so each call starts from
    // an emptied folder. The text read back is then from this call alone.
    fs::remove_all(folder);
    fs::create_directories(folder / "Assets");
    QuestSourceWriter writer;
    writer.WorkingFolder = folder;
    std::vector<const QuestSourceWriter::Qwest*> list;
    for (const auto& q : quests) list.push_back(q.get());
    writer.WriteString(writer.Levels(list));
    std::ifstream in(writer.OutputFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The body has to declare lstNewQwests itself, since the return line added here names it.
std::string Function(const char* name, const std::string& body) {
    return std::string("std::vector<std::unique_ptr<Qwest>> ") + name + "() {\n" + body + "return lstNewQwests;\n}\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 2 for a wrong call, 1 when the output stream has failed, 0 otherwise.
    if (argc != 2) {
        std::cerr << "usage: write_quest_source OUTPUT.cpp\n";
        return 2;
    }
    const fs::path out = argv[1];
    // Lies beside the output file and is deleted with all it holds, so nothing else may be kept
    // under that name.
    const fs::path work = out.parent_path() / "quest_source_work";
    std::ofstream file(out);
    // The includes and the using line serve the written bodies, which use the quest types without
    // their namespace. Both Written calls share one work folder; that works because each returns
    // its text by value before the other empties the folder.
    file << "#include \"game/missions/catalogue/quest_builder.h\"\n"
            "#include \"game/missions/combo_task.h\"\n"
            "#include \"game/missions/race/race_task.h\"\n\n"
            "namespace Game::Catalogue {\nusing namespace GlobalComponent::Qwest;\n\n"
         << Function("WrittenCatalogue", Written(work, Game::NewLevels::GetNewLevels()))
         << Function("WrittenOddities", Written(work, QuestSourceFixture::Oddities()))
         << "}  // namespace Game::Catalogue\n";
    fs::remove_all(work);
    return file ? 0 : 1;
}
