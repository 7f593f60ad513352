/*
 * Keeps a list of scene objects per tag and tells that tag's listeners when it changes. TagObject
 * adds its owner on enable and removes it on disable, and TagChanged moves it between lists. They
 * all meet in one TagObjectHandler, found or created on first use and held in a shared reference.
 * Listeners receive the tag, a copy of the live objects, and true for a removal or false for an
 * addition.
 */
#include "game/core/tag_object.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace Tiverlund::Quality {

namespace {
engine::Ref<TagObjectHandler> g_handler;
}

TagObjectHandler& TagObjectHandler::Instance() {
    if (auto* h = g_handler.TryGet()) return *h;
    auto& engine = engine::Engine::Current();
    auto* handler = engine.FindObjectOfType<TagObjectHandler>();
    if (!handler) handler = &engine.CreateObject("TagObjectHandler").Add<TagObjectHandler>();
    handler->Register();
    return *g_handler;
}

void TagObjectHandler::Register() {
    // The first handler registered stays; a later one destroys itself, and Instance goes on
    // returning the first.
    if (g_handler && g_handler != this) {
        engine::Engine::Current().Destroy(*this);
        return;
    }
    if (m_registered) return;
    m_registered = true;
    g_handler = this;
}

void TagObjectHandler::OnDestroy() {
    if (g_handler == this) g_handler = nullptr;
}

std::vector<engine::SceneObject*> TagObjectHandler::Copy(const ObjectDetails& details) {
    std::vector<engine::SceneObject*> out;
    for (const auto& r : details.gameObjects)
        if (auto* o = r.TryGet()) out.push_back(o);
    return out;
}

void TagObjectHandler::AddObject(engine::SceneObject& object, const std::string& tag) {
    auto& details = m_lstTags[tag];
    for (const auto& r : details.gameObjects)
        if (r == &object) return;
    details.gameObjects.emplace_back(object);
    details.OnChangeAction.Raise(tag, Copy(details), false);
}

void TagObjectHandler::RemoveObject(engine::SceneObject& object, const std::string& tag) {
    auto& details = m_lstTags[tag];
    for (auto it = details.gameObjects.begin(); it != details.gameObjects.end(); ++it)
        if (*it == &object) {
            details.gameObjects.erase(it);
            break;
        }
    // Raised whether or not the object was found in the list, so a listener may get the same
    // objects as before.
    details.OnChangeAction.Raise(tag, Copy(details), true);
}

void TagObject::OnEnable() {
    m_mTag = Owner().Tag();
    TagObjectHandler::Instance().AddObject(Owner(), m_mTag);
}

void TagObject::OnDisable() {
    // Never makes a handler on the way out (scene unload, quit).
    if (auto* handler = g_handler.TryGet()) handler->RemoveObject(Owner(), Owner().Tag());
}

void TagObject::TagChanged(const std::string& newTag) {
    auto& handler = TagObjectHandler::Instance();
    // The old list must be left before m_mTag is overwritten, since that field is what names it.
    // Listeners of the old tag therefore hear first, then those of the new one.
    handler.RemoveObject(Owner(), m_mTag);
    m_mTag = newTag;
    handler.AddObject(Owner(), newTag);
}

}  // namespace Tiverlund::Quality
