/*
 * Samples pose functions and key poses into animation clips, and builds the skeleton those clips
 * address. Looping clips go through LoopClip and one-shot moves through SequenceClip; both solve
 * each pose for the figure's body and hand it to Key. Tracks are addressed by path, so BonePath
 * and RigSkeleton have to agree on the root name, the bone names and the parents.
 */
#include "content/kit/body/clips.h"

#include <memory>

#include "content/kit/body/key_poses.h"
#include "content/kit/body/stances.h"

namespace Content::Kit {

using engine::HumanBone;

// Bind joints are positions in the figure's space, so each bone stores its joint minus its
// parent's; a bone without a parent keeps its joint as it is.
engine::SkeletonRef RigSkeleton(const Figure& figure) {
    auto s = std::make_shared<engine::Skeleton>(std::string(kRigRootName));
    for (int i = 0; i < kBoneCount; i++) {
        Bone parent = ParentOf(Bone(i));
        engine::Vec3 base = parent == Bone::Count ? engine::Vec3{0} : figure.joints[size_t(+parent)];
        s->AddBone(std::string(BoneName(Bone(i))), parent == Bone::Count ? "" : BoneName(parent),
                   figure.joints[size_t(i)] - base);
    }
    const std::pair<HumanBone, Bone> roles[] = {
        {HumanBone::Hips, Bone::Hips},
        {HumanBone::Spine, Bone::Spine},
        {HumanBone::Chest, Bone::Chest},
        {HumanBone::Neck, Bone::Neck},
        {HumanBone::Head, Bone::Head},
        {HumanBone::LeftUpperArm, Bone::UpperArmL},
        {HumanBone::LeftLowerArm, Bone::ForearmL},
        {HumanBone::LeftHand, Bone::HandL},
        {HumanBone::RightUpperArm, Bone::UpperArmR},
        {HumanBone::RightLowerArm, Bone::ForearmR},
        {HumanBone::RightHand, Bone::HandR},
        {HumanBone::LeftUpperLeg, Bone::ThighL},
        {HumanBone::LeftLowerLeg, Bone::ShinL},
        {HumanBone::LeftFoot, Bone::FootL},
        {HumanBone::RightUpperLeg, Bone::ThighR},
        {HumanBone::RightLowerLeg, Bone::ShinR},
        {HumanBone::RightFoot, Bone::FootR},
    };
    for (auto [role, bone] : roles) s->MapHuman(role, BoneName(bone));
    return s;
}

std::string BonePath(Bone b) {
    std::string path(BoneName(b));
    for (Bone p = ParentOf(b); p != Bone::Count; p = ParentOf(p)) path = std::string(BoneName(p)) + "/" + path;
    return std::string(kRigRootName) + "/" + path;
}

namespace {

// Only the hips get a position; the other bones are just turned, so a clip leaves their rest
// offsets, and with them the limb lengths, alone.
void Key(engine::Clip& clip, const std::vector<std::string>& paths, float time, const BonePose& pose) {
    for (int i = 0; i < kBoneCount; i++) clip.Rotate(paths[size_t(i)], time, pose.local[size_t(i)]);
    clip.Move(paths[size_t(+Bone::Hips)], time, pose.hips);
}

std::vector<std::string> AllPaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < kBoneCount; i++) paths.push_back(BonePath(Bone(i)));
    return paths;
}

}  // namespace

engine::ClipRef LoopClip(std::string name, const Figure& figure, const std::function<Pose(float)>& pose,
                         const LoopShape& loop) {
    auto clip = std::make_shared<engine::Clip>(std::move(name), loop.seconds, true);
    auto paths = AllPaths();
    int frames = std::max(loop.frames, 1);
    for (int i = 0; i <= frames; i++) {
        // The modulo sends the last key back to phase 0 while its time still reaches the end: with
        // 16 frames, key 16 has phase 0 at loop.seconds.
        float phase = float(i % frames) / float(frames), time = loop.seconds * float(i) / float(frames);
        Key(*clip, paths, time, ToBonePose(Solve(figure.body, pose(phase)), figure.body.Height));
    }
    if (loop.travel != engine::Vec3{0}) {
        clip->RootMove(0, engine::Vec3{0});
        clip->RootMove(loop.seconds, loop.travel);
    }
    return clip;
}

// Travel scales with height but time does not: Run takes 2.9 / 4.6, about 0.63 s, for any body,
// and one of Height 1.1 covers 3.19 m in it. The lambda can hold gait by reference because
// LoopClip samples every pose before it returns.
engine::ClipRef GaitClip(std::string name, const Figure& figure, const Gait& gait, int frames, float heading) {
    float h = figure.body.Height;
    LoopShape loop{CycleSeconds(gait, h), frames, GaitTravel(gait, heading) * h};  // same cadence every way
    return LoopClip(
        std::move(name), figure, [&gait, heading](float phase) { return GaitPose(gait, phase, heading); }, loop);
}

// IdlePose divides the time by the same period again, so seconds sets the pace of the breathing
// and not its poses.
engine::ClipRef IdleClip(std::string name, const Figure& figure, float seconds) {
    return LoopClip(std::move(name), figure, [seconds](float phase) { return IdlePose(phase * seconds, seconds); },
                    {seconds, 24, {}});
}

engine::ClipRef CrouchClip(std::string name, const Figure& figure, float seconds) {
    return LoopClip(std::move(name), figure, [seconds](float phase) { return CrouchPose(phase * seconds, seconds); },
                    {seconds, 12, {}});
}

// One frame still gives two keys, the same pose at 0 and at the end.
engine::ClipRef PoseClip(std::string name, const Figure& figure, const Pose& pose, float seconds) {
    return LoopClip(std::move(name), figure, [&pose](float) { return pose; }, {seconds, 1, {}});
}

// The length is read from the last key, so keys must come in time order; an empty list gives a
// clip of length 0 without keys.
engine::ClipRef SequenceClip(std::string name, const Figure& figure, const std::vector<TimedPose>& keys) {
    float length = keys.empty() ? 0 : keys.back().time;
    auto clip = std::make_shared<engine::Clip>(std::move(name), length, false);
    auto paths = AllPaths();
    for (const TimedPose& k : keys)
        Key(*clip, paths, k.time, ToBonePose(Solve(figure.body, k.pose), figure.body.Height));
    return clip;
}

// The last key sits at the header's constant, which makes that constant the clip's length; the
// keys before it must stay earlier than 1.7 s.
engine::ClipRef GetUpFromBackClip(std::string name, const Figure& figure) {
    return SequenceClip(std::move(name), figure,
                        {{0, KeyPoses::LyingOnBack()},
                         {0.55f, KeyPoses::SittingUp()},
                         {1.05f, CrouchPose(0)},
                         {kGetUpFromBackSeconds, Stand(Side::Right)}});
}

engine::ClipRef GetUpFromChestClip(std::string name, const Figure& figure) {
    return SequenceClip(std::move(name), figure,
                        {{0, KeyPoses::LyingOnChest()},
                         {0.5f, KeyPoses::Kneeling()},
                         {0.95f, CrouchPose(0)},
                         {kGetUpFromChestSeconds, Stand(Side::Right)}});
}

}  // namespace Content::Kit
