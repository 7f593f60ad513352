#pragma once
// A scene owns its root objects. Scenes are built by registered builder functions, never read from files.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    int Handle() const { return m_handle; }
    /// Creates an active root object; callbacks of components added to it run at once (unless held).
    SceneObject& CreateRoot(std::string name, const Vec3& position = Vec3{0});
    const std::vector<SceneObject*>& Roots() const { return m_rootView; }
    /// "Root/Child/Grandchild", the first match at each level.
    SceneObject* Find(std::string_view path) const;
    bool IsLoaded() const { return m_loaded; }

private:
    friend class Engine;
    friend class SceneObject;
    void Adopt(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> Release(SceneObject& root);
    void RefreshView();

    std::string m_name;
    int m_handle;
    bool m_loaded = false;
    bool m_dormant = false;  ///< the prototype store: its objects are never activated
    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::vector<SceneObject*> m_rootView;
};

using SceneBuilder = std::function<void(Scene&)>;

enum class LoadMode { Single, Additive };

/// Progress of an asynchronous load; it advances while the game is paused too.
class LoadOperation {
public:
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    /// While false, the load holds at 0.9 and the scene is not activated.
    bool allowSceneActivation = true;
    const std::string& SceneName() const { return m_scene; }

private:
    friend class Engine;
    std::string m_scene;
    LoadMode m_mode = LoadMode::Single;
    float m_progress = 0;
    bool m_done = false;
    int m_framesLeft = 0;
};

}  // namespace engine
