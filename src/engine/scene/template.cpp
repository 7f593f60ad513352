/*
 * Runs a template's builder on a new root for each Instantiate, and on one root in the dormant
 * scene for Prototype, which the engine keeps by template identity.
 */
#include "engine/scene/template.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Template::Template(std::string name, Builder build)
    : m_impl(std::make_shared<Impl>(Impl{std::move(name), std::move(build)})) {}

const std::string& Template::Name() const {
    static const std::string empty;
    return m_impl ? m_impl->name : empty;
}

void Template::Build(SceneObject& root) const {
    if (m_impl && m_impl->build) m_impl->build(root);
}

SceneObject& Template::Prototype() const {
    Engine& e = Engine::Current();
    Scene& dormant = e.DormantScene();
    auto it = e.m_prototypes.find(Identity());
    // A destroyed prototype leaves a dead reference, so it is built again and its entry
    // overwritten.
    if (it != e.m_prototypes.end()) {
        if (auto* obj = it->second.TryGet()) return *obj;
    }
    SceneObject& root = dormant.CreateRoot(Name());
    Build(root);
    e.m_prototypes[Identity()] = Ref<SceneObject>(root);
    return root;
}

SceneObject& Instantiate(const Template& t, SceneObject* parent, const Vec3& position, const Quat& rotation) {
    Engine& e = Engine::Current();
    // Held before the root exists, so callbacks wait until Build has filled it. SetPose comes
    // first and takes world values, even under a parent.
    Engine::Hold hold(e);
    SceneObject& root = parent ? parent->AddChild(t.Name() + "(Clone)") : e.CreateObject(t.Name() + "(Clone)");
    root.SetPose(position, rotation);
    t.Build(root);
    return root;
}

SceneObject& Instantiate(const Template& t, const Vec3& position, const Quat& rotation) {
    return Instantiate(t, nullptr, position, rotation);
}

}  // namespace engine
