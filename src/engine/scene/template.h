#pragma once
// A template is a name and a builder function. Instantiating runs the builder with callbacks held back, then
// releases them; fields are read from a dormant prototype built once.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/math.h"

namespace engine {

class SceneObject;

class Template {
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return m_impl != nullptr; }
    const std::string& Name() const;
    void Build(SceneObject& root) const;
    /// The dormant copy: inactive, outside every scene, never created. Its fields are the template's.
    SceneObject& Prototype() const;
    template <class T>
    T* Proto() const;
    /// Templates compare by identity.
    bool operator==(const Template& o) const { return m_impl == o.m_impl; }
    const void* Identity() const { return m_impl.get(); }

private:
    struct Impl {
        std::string name;
        Builder build;
    };
    std::shared_ptr<const Impl> m_impl;
};

/// Copies are named after the template plus "(Clone)".
SceneObject& Instantiate(const Template& t, SceneObject* parent = nullptr, const Vec3& position = Vec3{0},
                         const Quat& rotation = Quat{1, 0, 0, 0});
SceneObject& Instantiate(const Template& t, const Vec3& position, const Quat& rotation = Quat{1, 0, 0, 0});

}  // namespace engine

#include "engine/scene/scene_object.h"

template <class T>
T* engine::Template::Proto() const {
    return Prototype().GetInChildren<T>(true);
}
