/*
 * Owns root objects in m_roots and mirrors them as raw pointers in m_rootView, which callers read.
 * Adopt and Release move ownership in and out and rebuild the mirror, so both lists keep the same
 * order.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Scene::Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}
Scene::~Scene() { m_roots.clear(); }

SceneObject& Scene::CreateRoot(std::string name, const Vec3& position) {
    auto obj = std::make_unique<SceneObject>(std::move(name), this);
    SceneObject& ref = *obj;
    obj->m_localPosition = position;
    // In a dormant scene a new root starts inactive, and children added below it copy that.
    obj->m_activeInHierarchy = !m_dormant;
    obj->m_everActivated = !m_dormant;
    Adopt(std::move(obj));
    return ref;
}

void Scene::Adopt(std::unique_ptr<SceneObject> root) {
    root->m_parent = nullptr;
    root->MarkPoseDirty();
    m_roots.push_back(std::move(root));
    RefreshView();
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& root) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& r) { return r.get() == &root; });
    if (it == m_roots.end()) return nullptr;
    auto owned = std::move(*it);
    m_roots.erase(it);
    RefreshView();
    return owned;
}

void Scene::RefreshView() {
    m_rootView.clear();
    for (auto& r : m_roots) m_rootView.push_back(r.get());
}

SceneObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // Only the first root with a matching name is searched: with two roots "A", "A/B" misses a B
    // under the second.
    for (auto& r : m_roots)
        if (r->Name() == first) return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

}  // namespace engine
