#include "engine/render/shader.h"

#include <map>

#include "engine/core/engine.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    return shaders;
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

}  // namespace engine
