// Binding clips to objects, blending layers into bone poses and property values, root motion and clip events.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator_impl.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// An empty path names the animator's own object. The result can be null, so callers check it
// before use.
SceneObject* FindPath(SceneObject& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

// Floor rather than truncation keeps negative times in range: -0.25 gives 0.75, so a loop played
// backward still reads the right spot.
float Frac(float v) { return v - std::floor(v); }

/// Seconds into the clip for a state's normalised time.
float ClipTime(const Clip& clip, float normalized) {
    // With a 4 s clip, a normalised 2.25 reads 1 s when looping and 4 s when not. Exactly 1 reads
    // the start of a loop but the end of a clip that plays once.
    if (clip.Loop()) return Frac(normalized) * clip.Length();
    return Clamp01(normalized) * clip.Length();
}

/// The root's travel between two normalised times, in the body's frame at the first.
void RootDelta(const Clip& c, float n0, float n1, Vec3& move, Quat& turn) {
    // Past either end both times clamp to the same value, so a finished clip moves the root no
    // further.
    if (!c.Loop()) {
        n0 = Clamp01(n0);
        n1 = Clamp01(n1);
    }
    const float len = c.Length();
    float f0 = c.Loop() ? Frac(n0) : n0, f1 = c.Loop() ? Frac(n1) : n1;
    // Counts the loop ends crossed, negative when playing backward. From 0.9 to 1.2 it is 1: the
    // travel from 0.9 back to 0.2 is taken first, then one whole cycle's travel is added to make
    // up for the wrap.
    int cycles = c.Loop() ? static_cast<int>(std::floor(n1) - std::floor(n0)) : 0;
    const Quat start = c.RootRotation(f0 * len);
    Vec3 travel = c.RootPosition(f1 * len) - c.RootPosition(f0 * len);
    Quat spin = Inverse(start) * c.RootRotation(f1 * len);
    if (cycles != 0) {
        travel += static_cast<float>(cycles) * (c.RootPosition(len) - c.RootPosition(0));
        const Quat cycleTurn = Inverse(c.RootRotation(0)) * c.RootRotation(len);
        // Playing backward undoes a cycle's turn, hence the inverse for a negative count.
        const Quat step = cycles > 0 ? cycleTurn : Inverse(cycleTurn);
        for (int i = 0; i < std::abs(cycles); ++i) spin = spin * step;
    }
    // Travel was measured in the clip's space; undoing the starting rotation puts it in the body's
    // frame.
    move = Inverse(start) * travel;
    turn = spin;
}

// Sums weighted quaternions as plain vectors. q and -q are the same rotation, so one that points
// away from the sum is negated first, or the two would cancel. ToQuat turns the sum back into a
// rotation.
void AddRotation(Vec4& acc, const Quat& q, float w) {
    Vec4 v{q.x, q.y, q.z, q.w};
    if (glm::dot(acc, v) < 0) v = -v;
    acc += v * w;
}

// Normalising makes the total weight irrelevant. A sum near zero has no direction and yields the
// fallback. Quat's constructor takes w first, while the Vec4 keeps it last.
Quat ToQuat(const Vec4& v, const Quat& fallback) {
    float len = glm::length(v);
    if (len < 1e-8f) return fallback;
    Vec4 n = v / len;
    return Quat(n.w, n.x, n.y, n.z);
}
}  // namespace

// Rebuilds every binding from the clips of the graph and the overrides. Indices into poses and
// properties change here, so all that was derived from them is dropped or rebuilt as well.
void Animator::Impl::Bind() {
    SceneObject& root = self.Owner();
    // The old bindings are kept aside for their rest poses: by now the objects may stand in an
    // animated pose, which must not be taken for rest.
    std::vector<PoseBinding> old = std::move(poses);
    poses.clear();
    properties.clear();
    clipBindings.clear();
    // These entries point into clipBindings, which was just emptied.
    std::fill(slotBindings.begin(), slotBindings.end(), SlotBinding{});

    std::vector<ClipRef> clips = self.m_graph ? self.m_graph->Clips() : std::vector<ClipRef>{};
    for (const auto& [slot, clip] : overrides) clips.push_back(clip);
    for (const auto& clip : clips) {
        for (const auto& track : clip->Tracks()) {
            // Clips that key the same path share one binding, so their poses blend in one place.
            auto same = [&](const PoseBinding& b) { return b.path == track.path; };
            if (std::any_of(poses.begin(), poses.end(), same)) continue;
            PoseBinding b;
            b.path = track.path;
            if (SceneObject* o = FindPath(root, track.path)) {
                b.object = Ref<SceneObject>(o);
                // Path and object must both match. A different object now found at the same path
                // takes its rest from its own current pose.
                auto kept = std::find_if(old.begin(), old.end(), [&](const PoseBinding& p) {
                    return p.path == b.path && p.object == b.object;
                });
                b.restPosition = kept != old.end() ? kept->restPosition : o->LocalPosition();
                b.restRotation = kept != old.end() ? kept->restRotation : o->LocalRotation();
            }
            // A path without an object still gets an entry; BindingOf then gives its tracks -1.
            poses.push_back(std::move(b));
        }
        for (const auto& track : clip->Properties()) {
            // BindingOf builds the same key to find this entry, so the two formats must stay
            // alike.
            std::string key = track.path + "|" + track.property;
            auto same = [&](const PropertyBinding& b) { return b.key == key; };
            if (std::any_of(properties.begin(), properties.end(), same)) continue;
            PropertyBinding b;
            b.key = key;
            if (SceneObject* o = FindPath(root, track.path)) b.set = track.bind(*o);
            properties.push_back(std::move(b));
        }
    }

    BindMasks();
    // The new bindings have no `below` yet, and the tree's version may not have changed, so the
    // next FindBonesBelow is forced to run in full.
    posesFound = false;

    // Roles the avatar does not map, or whose object is not found, stay empty, and the IK pass
    // skips them.
    humanBones.fill(nullptr);
    if (self.m_avatar)
        for (int role = 0; role < kHumanBoneCount; ++role) {
            int bone = self.m_avatar->HumanBoneIndex(static_cast<HumanBone>(role));
            if (bone < 0) continue;
            if (SceneObject* o = root.Find(self.m_avatar->PathOf(bone))) humanBones[role] = Ref<SceneObject>(o);
        }
}

// The flags run parallel to poses, so this must follow each change to that list as well as to the
// layers.
void Animator::Impl::BindMasks() {
    layerPoses.clear();
    if (!self.m_graph) return;
    for (const AnimLayer& layer : self.m_graph->Layers()) {
        std::vector<char>& posed = layerPoses.emplace_back(poses.size());
        for (size_t i = 0; i < poses.size(); ++i) posed[i] = layer.mask.Includes(poses[i].path);
    }
}

namespace {
template <class A, class B>
bool SameTimes(const std::vector<A>& a, const std::vector<B>& b) {
    // The four-iterator form also compares lengths, so a list that is merely the start of the
    // other does not match. Times must be exactly equal, since a spot found in one list is used in
    // the other.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.time == y.time; });
}

/// A clip keys every bone at the same times when built from whole poses: then one search finds the spot of all.
int SharedTimeline(const Clip& clip) {
    const auto& tracks = clip.Tracks();
    // The first track with rotation keys serves as the reference for all others.
    const auto first =
        std::find_if(tracks.begin(), tracks.end(), [](const BoneTrack& t) { return !t.rotations.empty(); });
    if (first == tracks.end()) return -1;
    for (const BoneTrack& t : tracks) {
        // An empty key list is no obstacle: EvaluatePose uses the rest value there and never
        // applies the spot.
        if (!t.positions.empty() && !SameTimes(t.positions, first->rotations)) return -1;
        if (!t.rotations.empty() && !SameTimes(t.rotations, first->rotations)) return -1;
    }
    return static_cast<int>(first - tracks.begin());
}
}  // namespace

// Built on first use and kept until the next Bind. The map's nodes do not move when others are
// added, so the returned reference, and the pointers in slotBindings, stay good until then.
const ClipBinding& Animator::Impl::BindingOf(const Clip& clip) {
    auto it = clipBindings.find(&clip);
    if (it != clipBindings.end()) return it->second;
    ClipBinding cb;
    for (const auto& track : clip.Tracks()) {
        int index = -1;
        for (size_t i = 0; i < poses.size(); ++i)
            if (poses[i].path == track.path && poses[i].object) index = static_cast<int>(i);
        // Missing objects are entered as -1 rather than left out, because EvaluatePose reads this
        // list by the clip's track index.
        cb.tracks.push_back(index);
    }
    cb.timeline = SharedTimeline(clip);
    for (const auto& track : clip.Properties()) {
        std::string key = track.path + "|" + track.property;
        int index = -1;
        for (size_t i = 0; i < properties.size(); ++i)
            if (properties[i].key == key && properties[i].set) index = static_cast<int>(i);
        cb.properties.push_back(index);
    }
    return clipBindings.emplace(&clip, std::move(cb)).first->second;
}

const ClipBinding& Animator::Impl::BindingOf(const WeightedClip& played) {
    const size_t slot = static_cast<size_t>(played.slot);
    // A clip without a slot goes through the map by its address. The sign is tested before the
    // cast value is used as an index.
    if (played.slot < 0 || slot >= slotBindings.size()) return BindingOf(*played.clip);
    SlotBinding& kept = slotBindings[slot];
    if (kept.clip != played.clip) kept = {played.clip, &BindingOf(*played.clip)};
    return *kept.binding;
}

// Does its work only when the tree's version changed or Bind asked for it. Objects outside the
// animator's tree get null, and their Ref is checked at each write instead.
void Animator::Impl::FindBonesBelow() {
    const SceneObject& root = self.Owner();
    if (posesFound && posesVersion == root.HierarchyVersion()) return;
    for (auto& b : poses) {
        SceneObject* o = b.object.TryGet();
        b.below = o && o->IsChildOf(root) ? o : nullptr;
    }
    posesVersion = root.HierarchyVersion();
    posesFound = true;
}

// Each layer sums its clips into the blend buffers, is averaged, and is then laid over the result
// of the layers before it; objects are written only after the last layer. Root motion covers the
// span from each play's previous time to its current one, so the times must have been advanced
// beforehand.
void Animator::Impl::EvaluatePose(Vec3& rootMove, Quat& rootTurn, float /*dt*/) {
    const AnimatorGraph& g = *self.m_graph;
    // layerPoses is indexed by layer below, so it must have one entry per layer of the graph.
    if (layerPoses.size() != g.Layers().size()) BindMasks();
    FindBonesBelow();
    // Starting from rest gives a partly weighted layer something to blend from where no lower
    // layer poses the bone.
    for (auto& b : poses) {
        b.position = b.restPosition;
        b.rotation = b.restRotation;
        b.touched = false;
    }
    for (auto& p : properties) p.touched = false;

    std::vector<Vec3>& accPos = blend.position;
    std::vector<Vec4>& accRot = blend.rotation;
    std::vector<float>& accW = blend.weight;
    std::vector<float>& propAcc = blend.property;
    std::vector<float>& propW = blend.propertyWeight;
    accPos.resize(poses.size());
    accRot.resize(poses.size());
    accW.resize(poses.size());
    propAcc.resize(properties.size());
    propW.resize(properties.size());
    Vec3 move{0};
    Vec4 turn{0};
    float rootWeight = 0;

    for (size_t l = 0; l < layers.size(); ++l) {
        const LayerRun& run = layers[l];
        const AnimLayer& def = g.Layers()[l];
        const std::vector<char>& posed = layerPoses[l];
        // The base layer ignores its own weight and always counts in full.
        const float layerWeight = l == 0 ? 1.0f : run.weight;
        if (layerWeight <= 0.0f || run.current.state < 0) continue;
        std::fill(accPos.begin(), accPos.end(), Vec3{0});
        std::fill(accRot.begin(), accRot.end(), Vec4{0});
        std::fill(accW.begin(), accW.end(), 0.0f);
        std::fill(propAcc.begin(), propAcc.end(), 0.0f);
        std::fill(propW.begin(), propW.end(), 0.0f);
        float total = 0;

        // A fade 0.1 s into 0.4 s gives 0.25, so the current state weighs 0.75 and the next 0.25.
        // The duration test avoids dividing by zero.
        const float fade = run.fading && run.fadeDuration > 0 ? Clamp01(run.fadeElapsed / run.fadeDuration) : 0.0f;
        const std::pair<const StatePlay*, float> plays[2] = {{&run.current, run.fading ? 1 - fade : 1.0f},
                                                             {&run.next, run.fading ? fade : 0.0f}};
        for (const auto& [play, stateWeight] : plays) {
            if (stateWeight <= 0.0f || play->state < 0) continue;
            const AnimState& s = def.states[play->state];
            const float offset = s.cycleOffsetParameter >= 0 ? values[s.cycleOffsetParameter] : s.cycleOffset;
            // Refills the one shared list, so the clips of the current state are gone once the
            // next state's turn comes.
            StateClips(static_cast<int>(l), play->state, blend.clips);
            for (const WeightedClip& wc : blend.clips) {
                const float w = stateWeight * wc.weight;
                const Clip& clip = *wc.clip;
                const float t = ClipTime(clip, play->time + offset);
                const ClipBinding& cb = BindingOf(wc);
                // Counted before any track is looked at, so a clip that lacks a bone still adds to
                // the total and pulls that bone toward rest.
                total += w;
                const bool shared = cb.timeline >= 0;
                // One key search serves every track of the clip, which holds only because
                // SharedTimeline found their times equal.
                const KeySpot spot = shared ? clip.Tracks()[size_t(cb.timeline)].RotationSpot(t) : KeySpot{};
                for (size_t i = 0; i < clip.Tracks().size(); ++i) {
                    int bi = cb.tracks[i];
                    if (bi < 0 || !posed[bi]) continue;
                    const BoneTrack& track = clip.Tracks()[i];
                    const Vec3 pos = track.positions.empty() ? poses[bi].restPosition
                                     : shared                ? track.PositionAt(spot)
                                                             : track.SamplePosition(t);
                    const Quat rot = track.rotations.empty() ? poses[bi].restRotation
                                     : shared                ? track.RotationAt(spot)
                                                             : track.SampleRotation(t);
                    accPos[bi] += w * pos;
                    AddRotation(accRot[bi], rot, w);
                    accW[bi] += w;
                }
                for (size_t i = 0; i < clip.Properties().size(); ++i) {
                    int pi = cb.properties[i];
                    if (pi < 0) continue;
                    propAcc[pi] += w * clip.Properties()[i].curve.Evaluate(t);
                    // Properties keep their own weight sum: they have no rest value, so clips
                    // without the property must not dilute it.
                    propW[pi] += w;
                }
                // Only the base layer moves the root.
                if (l == 0 && clip.HasRootMotion()) {
                    Vec3 m;
                    Quat q;
                    RootDelta(clip, play->previous + offset, play->time + offset, m, q);
                    move += w * m;
                    AddRotation(turn, q, w);
                    rootWeight += w;
                }
            }
        }
        // Nothing played in this layer, so the lower layers' result stands and the divisions below
        // are avoided.
        if (total <= 0.0f) continue;
        for (size_t bi = 0; bi < poses.size(); ++bi) {
            if (accW[bi] <= 0.0f) continue;
            PoseBinding& b = poses[bi];
            // Clips of this layer without the bone hold it at rest for their share.
            const float rest = std::max(0.0f, total - accW[bi]);
            // With clips at 0.6 and 0.4 and only the first keying the bone, rest is 0.4 and the
            // result is 0.6 of the keyed position plus 0.4 of the rest position.
            Vec3 pos = (accPos[bi] + rest * b.restPosition) / total;
            Vec4 rot = accRot[bi];
            AddRotation(rot, b.restRotation, rest);
            Quat q = ToQuat(rot, b.restRotation);
            // A layer at full weight overrides what lies under it: no blend to work out.
            if (l == 0 || layerWeight >= 1.0f) {
                b.position = pos;
                b.rotation = q;
            } else {
                b.position = Lerp(b.position, pos, layerWeight);
                b.rotation = glm::slerp(b.rotation, q, layerWeight);
            }
            b.touched = true;
        }
        for (size_t pi = 0; pi < properties.size(); ++pi) {
            if (propW[pi] <= 0.0f) continue;
            float v = propAcc[pi] / propW[pi];
            PropertyBinding& p = properties[pi];
            // The first layer to reach a property sets it outright, since the value held is left
            // from an earlier update; later layers blend over it.
            p.value = p.touched ? LerpUnclamped(p.value, v, layerWeight) : v;
            p.touched = true;
        }
    }

    // Bones the graph animates but no clip covers this update return to rest.
    std::vector<LocalPoseWrite>& writes = blend.writes;
    writes.clear();
    for (auto& b : poses) {
        // The plain pointer is good here because FindBonesBelow ran at the start of this update.
        SceneObject* o = b.below ? b.below : b.object.TryGet();
        if (!o) continue;
        // Only the broken bone is skipped; the others are still written.
        if (!IsFinite(b.position) || !IsFinite(b.rotation)) {
            if (!warnedNonFinite)
                Log::Error("animator on '{}' made a non-finite pose for '{}'; it was not applied", self.Owner().Path(),
                           b.path);
            warnedNonFinite = true;
            continue;
        }
        // A bone left as it stood is not written: marking it moved would only send its subtree and colliders
        // through the pose hand-over again. A parent that moved marks it anyway.
        const Quat rotation = glm::normalize(b.rotation);
        // The comparison is exact, so a bone moved by something else since the last update,
        // however little, is written back.
        if (o->LocalPosition() == b.position && o->LocalRotation() == glm::normalize(rotation)) continue;
        writes.push_back({o, b.position, rotation});
    }
    SceneObject::SetLocalPoses(writes);
    // A property no clip reached this update keeps its last value, unlike a bone, which goes back
    // to rest.
    for (auto& p : properties)
        if (p.touched && p.set) p.set(p.value);

    // Averaged over the clips with root motion alone: one such clip at 0.25 beside another without
    // it still gives its full travel.
    rootMove = rootWeight > 0 ? move / rootWeight : Vec3{0};
    rootTurn = rootWeight > 0 ? ToQuat(turn, kIdentity) : kIdentity;
}

// Queues the events the play passed in this update into pendingEvents; nothing is called here.
void Animator::Impl::FireEvents(int layer, const StatePlay& play) {
    if (!self.FireEvents || play.state < 0) return;
    // In a blend only the heaviest clip speaks, so blended variants do not repeat an event.
    const WeightedClip* top = nullptr;
    // `top` points into this list, so it must not be refilled before the function ends. On equal
    // weights the first clip wins.
    StateClips(layer, play.state, lengthClips);
    for (const auto& c : lengthClips)
        if (!top || c.weight > top->weight) top = &c;
    if (!top || top->clip->Events().empty()) return;
    const AnimState& s = self.m_graph->Layers()[layer].states[play.state];
    const float offset = s.cycleOffsetParameter >= 0 ? values[s.cycleOffsetParameter] : s.cycleOffset;
    const Clip& clip = *top->clip;
    float from = play.previous + offset, to = play.time + offset;
    // Without any advance there is nothing to fire, except for a fresh play, whose starting point
    // itself may hold an event.
    if (from == to && !play.fresh) return;
    const bool forward = to >= from;
    for (const ClipEvent& e : clip.Events()) {
        const float at = e.time / clip.Length();
        int hits = 0;
        if (!clip.Loop()) {
            // The span leaves out its start and includes its end, so an event exactly where two
            // updates meet fires once. A fresh play includes the start too. Backward the ends swap
            // roles.
            if (forward)
                hits = ((play.fresh ? at >= from : at > from) && at <= to) ? 1 : 0;
            else
                hits = (at >= to && at < from) ? 1 : 0;
        } else if (forward) {
            // Cycle starts k with from < at + k <= to; the start itself counts for a state just entered.
            float lo = play.fresh ? std::ceil(from - at) : std::floor(from - at) + 1;
            // For an event at 0.25 and a span from 0.9 to 2.3, lo is 1 and the last cycle is 2,
            // which gives two hits, at 1.25 and 2.25.
            hits = std::max(0, static_cast<int>(std::floor(to - at) - lo) + 1);
        } else {
            // Counts the k with to <= at + k < from. Going back from 1.25 to 0.2 with an event at
            // 0.25, both bounds are 0: one hit, and the start at 1.25 is left out.
            float lo = std::ceil(to - at);
            float hi = std::ceil(from - at) - 1;
            hits = std::max(0, static_cast<int>(hi - lo) + 1);
        }
        // Caps the count at one more than the whole cycles passed, so a span of 0.3 cycles fires
        // an event once at most, whatever the rounding above gave.
        for (int i = 0; i < std::min(hits, 1 + static_cast<int>(std::fabs(to - from))); ++i)
            pendingEvents.push_back(e.call);
    }
}

}  // namespace engine
