/*
 * Keeps named clips, each with its own time and speed, and poses the owner's object tree from one
 * of them. The component is registered with the animation system while it is enabled. Step moves
 * the current state's time on, and Apply turns that time into poses, property values and event
 * calls. m_playing is the index of the current state, or -1 for none; stopping leaves the last
 * pose in place.
 */
#include "engine/animation/legacy_animation.h"

#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void LegacyAnimation::AddClip(ClipRef clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->Name();
    if (m_default.empty()) m_default = name;
    // A name already taken gets the new clip but keeps its time, speed and wrap. A new name may
    // move the whole vector, so pointers from State() must not be kept across it.
    if (LegacyClipState* s = State(name)) {
        s->clip = std::move(clip);
        return;
    }
    m_states.push_back({std::move(name), std::move(clip)});
}

LegacyClipState* LegacyAnimation::State(std::string_view name) {
    for (auto& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

bool LegacyAnimation::Play() { return Play(m_default); }

bool LegacyAnimation::Play(std::string_view name) {
    LegacyClipState* s = State(name);
    if (!s) return false;
    // Backward play starts at the end: a 2 s clip at speed -1 begins at 2.
    s->time = s->speed < 0 ? s->Length() : 0;
    return Resume(name);
}

bool LegacyAnimation::Resume(std::string_view name) {
    LegacyClipState* s = State(name);
    if (!s) return false;
    m_playing = static_cast<int>(s - m_states.data());
    // Lets the next Step also fire events standing exactly at the start time.
    m_fresh = true;
    m_everPlayed = true;
    return true;
}

// The state's time is left alone, so Resume goes on from here while Play rewinds.
void LegacyAnimation::Stop() { m_playing = -1; }

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    return m_playing >= 0 && m_states[m_playing].name == name;
}

void LegacyAnimation::OnEnable() {
    AnimationSystem::Get().Add(*this);
    if (PlayAutomatically && m_playing < 0) Play();
}

void LegacyAnimation::OnStart() {
    // A builder adds the clips after the component, so the first enable may have had nothing to play.
    if (PlayAutomatically && m_playing < 0 && !m_everPlayed) Play();
}

void LegacyAnimation::OnDisable() {
    if (Engine* e = Engine::TryCurrent())
        if (auto* s = e->GetModule<AnimationSystem>()) s->Remove(*this);
}

// The state's own wrap wins, then the component's, then the clip's loop flag; the result is never
// Default.
WrapMode LegacyAnimation::WrapOf(const LegacyClipState& s) const {
    WrapMode w = s.wrap != WrapMode::Default ? s.wrap : Wrap;
    if (w == WrapMode::Default) w = s.clip->Loop() ? WrapMode::Loop : WrapMode::Once;
    return w;
}

void LegacyAnimation::Sample() {
    if (m_playing < 0) return;
    LegacyClipState& s = m_states[m_playing];
    // Equal times and no fresh flag mean that the pose is set but no event fires.
    Apply(s, s.time, s.time, false);
}

void LegacyAnimation::Step(float seconds) {
    if (m_playing < 0) return;
    LegacyClipState& s = m_states[m_playing];
    const float len = s.Length();
    const float from = s.time;
    float to = from + seconds * s.speed;
    const WrapMode wrap = WrapOf(s);
    // Loop and PingPong times run on past the clip's length and are folded back in Apply.
    if (wrap == WrapMode::Once || wrap == WrapMode::ClampForever) to = Clamp(to, 0.0f, len);
    const bool atEnd = s.speed > 0 ? to >= len : s.speed < 0 && to <= 0;
    const bool ended = wrap == WrapMode::Once && atEnd && seconds > 0;
    // The time and the fresh flag are settled before Apply, because an event may call Play or
    // Resume and its changes must not be overwritten.
    s.time = to;
    const bool fresh = m_fresh;
    m_fresh = false;
    Apply(s, from, to, fresh);
    // An event may have stopped this clip or started another, which must then be left playing.
    if (ended && m_playing >= 0 && &m_states[m_playing] == &s) m_playing = -1;
}

void LegacyAnimation::Apply(LegacyClipState& s, float from, float to, bool fresh) {
    const Clip& clip = *s.clip;
    const float len = clip.Length();
    const WrapMode wrap = WrapOf(s);
    float t = to;
    // With a length of 2, time 5 gives 1 and time -0.5 gives 1.5.
    if (wrap == WrapMode::Loop)
        t = to - std::floor(to / len) * len;
    else if (wrap == WrapMode::PingPong)
        t = PingPong(to, len);
    else
        t = Clamp(to, 0.0f, len);

    SceneObject& root = Owner();
    for (const BoneTrack& track : clip.Tracks()) {
        SceneObject* o = track.path.empty() ? &root : root.Find(track.path);
        if (!o) continue;
        if (!track.positions.empty()) o->SetLocalPosition(track.SamplePosition(t));
        if (!track.rotations.empty()) o->SetLocalRotation(track.SampleRotation(t));
    }
    for (const PropertyTrack& track : clip.Properties()) {
        SceneObject* o = track.path.empty() ? &root : root.Find(track.path);
        if (!o) continue;
        if (auto set = track.bind(*o)) set(track.curve.Evaluate(t));
    }
    // Events between the old and new time, in the direction of play; a loop wrap passes the seam.
    std::vector<std::function<void(SceneObject&)>> calls;
    for (const ClipEvent& e : clip.Events()) {
        bool hit = false;
        if (wrap == WrapMode::Loop && to > from && std::floor(to / len) > std::floor(from / len)) {
            // Both ends are folded into one lap: with a length of 2, a step from 1.75 to 2.25
            // fires events after 1.75 or up to 0.25.
            float a = from - std::floor(from / len) * len, b = to - std::floor(to / len) * len;
            hit = e.time > a || e.time <= b;
        } else if (to > from) {
            hit = (fresh ? e.time >= from : e.time > from) && e.time <= to;
        } else if (to < from) {
            hit = e.time >= to && e.time < from;
        } else {
            hit = fresh && e.time == from;
        }
        // The callbacks are copied and run after the loop, so one that swaps the clip can't
        // disturb the walk over its events.
        if (hit) calls.push_back(e.call);
    }
    for (auto& call : calls) {
        // One failing event is reported and the rest still run.
        try {
            call(root);
        } catch (const std::exception& ex) {
            Engine::Current().ReportException(this, ex.what());
        }
    }
}

}  // namespace engine
