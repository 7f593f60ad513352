#pragma once
// A registry of scene objects by tag, with listeners told of every addition and removal.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Tiverlund::Quality {

class TagObjectHandler : public engine::Component {
public:
    /// Tag, the objects now listed, and true for a removal.
    using ObjectChangeAction = engine::Event<const std::string&, const std::vector<engine::SceneObject*>&, bool>;
    struct ObjectDetails {
        std::vector<engine::Ref<engine::SceneObject>> gameObjects;
        ObjectChangeAction OnChangeAction;
    };

    /// The registered handler; made on first use (not kept across scenes).
    static TagObjectHandler& Instance();
    void AddObject(engine::SceneObject& object, const std::string& tag);
    void RemoveObject(engine::SceneObject& object, const std::string& tag);
    template <class C>
    void RegisterChangeListener(C& owner,
                                void (C::*member)(const std::string&, const std::vector<engine::SceneObject*>&, bool),
                                const std::string& tag) {
        auto& details = m_lstTags[tag];
        details.OnChangeAction.Add(owner, member);
        if (!details.gameObjects.empty()) (owner.*member)(tag, Copy(details), false);
    }
    template <class C>
    void RemoveChangeListener(C& owner,
                              void (C::*member)(const std::string&, const std::vector<engine::SceneObject*>&, bool),
                              const std::string& tag) {
        m_lstTags[tag].OnChangeAction.Remove(owner, member);
    }
    std::vector<engine::SceneObject*> Objects(const std::string& tag) { return Copy(m_lstTags[tag]); }

protected:
    void OnCreate() override { Register(); }
    void OnDestroy() override;

private:
    void Register();
    static std::vector<engine::SceneObject*> Copy(const ObjectDetails& details);
    std::map<std::string, ObjectDetails> m_lstTags;
    bool m_registered = false;
};

/// Lists its object under the object's tag while enabled.
class TagObject : public engine::Component {
public:
    void TagChanged(const std::string& newTag);
    const std::string& Tag() const { return m_mTag; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_mTag;
};

}  // namespace Tiverlund::Quality
