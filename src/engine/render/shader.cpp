/*
 * Keeps two tables: programs by name, which a static reset clears, and parameter names with their
 * ids, which it leaves alone. Whoever still holds a program keeps it alive after the reset or a
 * replacement.
 */
#include "engine/render/shader.h"

#include <map>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    return shaders;
}

/// Ids stay valid for the run: components cache them across scene loads.
struct PropertyTable {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};
PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

const bool g_resetRegistered = [] {
    Engine::RegisterStaticReset([] { Registry().clear(); });
    return true;
}();

}  // namespace

std::shared_ptr<Shader> Shader::Register(std::string name, std::string fragmentSource) {
    auto shader = std::make_shared<Shader>(name, std::move(fragmentSource));
    Registry()[std::move(name)] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

// An id is the name's index in the list, so the first name gets 0 and entries must not be removed
// or reordered.
int Shader::PropertyToID(std::string_view name) {
    PropertyTable& table = Properties();
    if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

// The reference points into the growing list, so it holds only until PropertyToID adds a new name.
const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const PropertyTable& table = Properties();
    return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[size_t(id)] : none;
}

}  // namespace engine
