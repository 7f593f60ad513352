#pragma once
// Plays clips by name without a graph, for panels, doors and props: one clip at a time, its bone keys, property
// curves and events applied to the object and its children.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

enum class WrapMode {
    Default,  ///< the clip's own loop flag
    Once,     ///< stops at the end, the last pose kept
    Loop,
    PingPong,
    ClampForever,  ///< holds the last pose and keeps "playing"
};

/// One clip of a legacy player with its own time and speed.
struct LegacyClipState {
    std::string name;
    ClipRef clip;
    float time = 0;   ///< seconds
    float speed = 1;  ///< negative plays backwards
    WrapMode wrap = WrapMode::Default;

    float Length() const { return clip ? clip->Length() : 0; }
    float NormalizedTime() const { return clip ? time / clip->Length() : 0; }
};

class LegacyAnimation : public Component {
public:
    bool PlayAutomatically = true;  ///< plays the default clip when enabled
    WrapMode Wrap = WrapMode::Default;

    /// Adds a clip under `name` (its own name when empty); the first clip becomes the default.
    void AddClip(ClipRef clip, std::string name = "");
    void SetDefault(std::string_view name) { m_default = std::string(name); }
    const std::string& DefaultName() const { return m_default; }
    LegacyClipState* State(std::string_view name);
    int ClipCount() const { return static_cast<int>(m_states.size()); }

    bool Play();  ///< the default clip
    /// Rewinds and plays; false when no clip has that name.
    bool Play(std::string_view name);
    /// Plays from where the clip stands (for a door closing halfway through opening).
    bool Resume(std::string_view name);
    void Stop();
    bool IsPlaying() const { return m_playing >= 0; }
    bool IsPlaying(std::string_view name) const;
    const LegacyClipState* Current() const { return m_playing >= 0 ? &m_states[m_playing] : nullptr; }
    /// Applies the current clip's pose at its time now.
    void Sample();

    void Step(float seconds);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Apply(LegacyClipState& s, float from, float to, bool fresh);
    WrapMode WrapOf(const LegacyClipState& s) const;

    std::vector<LegacyClipState> m_states;
    std::string m_default;
    int m_playing = -1;
    bool m_fresh = false;
    bool m_everPlayed = false;
};

}  // namespace engine
