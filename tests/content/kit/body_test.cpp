/*
 * Exercises the kit's bodies from rig to clip: bone names, triangle budgets, detail switching,
 * inverse kinematics, gaits, ragdoll bodies and animation clips. Most checks take a cast figure,
 * turn a Pose into joint positions with Solve, and measure those joints against numbers written
 * here. The gait tests add the body's own travel to a foot's position to see whether it slides on
 * the ground. Tests that need scene objects start an engine, register and load an empty scene,
 * create their objects in it and shut the engine down at the end.
 */
#include <gtest/gtest.h>

#include "content/characters/cast.h"
#include "content/kit/body/cape.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/detail_switch.h"
#include "content/kit/body/dress.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/ragdoll.h"
#include "content/kit/body/skeleton.h"
#include "content/kit/body/stances.h"
#include "content/kit/mesh_checks.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace {

using namespace Content::Kit;
using Content::Characters::CastMember;
using engine::Vec3;

TEST(KitRig, SceneObjectsCarryTheRigNamesAndPlaceholders) {
    engine::Engine eng;
    eng.RegisterScene("Empty", [](engine::Scene&) {});
    eng.LoadScene("Empty");
    engine::SceneObject& person = eng.CreateObject("Person");
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    SkeletonObjects rig = BuildSkeleton(person, hero);
    // Paths are looked up from the person, so they begin at the rig's top node and break if any
    // bone between it and the leaf is renamed or moved to another parent.
    const char* paths[] = {
        "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/WeaponsPlaceholder",
        "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/HookPlaceholder",
        "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L/LeftWeaponsPlaceholder",
        "metarig/hips/spine/chest/neck/head",
        "metarig/hips/thigh.L/shin.L/foot.L/toe.L",
        "metarig/hips/thigh.R/shin.R/foot.R/toe.R",
    };
    for (const char* path : paths) EXPECT_NE(person.Find(path), nullptr) << path;
    int bones = 0;
    for (int i = 0; i < kBoneCount; i++) {
        // A bone's name must lead back to the same bone, which also fails if two bones share a
        // name.
        EXPECT_EQ(BoneNamed(BoneName(Bone(i))), Bone(i));
        bones += person.FindDeep(std::string(BoneName(Bone(i)))) != nullptr;
    }
    // The literal pins the rig's size while the loop follows kBoneCount, so a bone added to both
    // the enum and the skeleton still fails here until this number is raised.
    EXPECT_EQ(bones, 21);
    // The bind skeleton stands where the mesh does: the right hand's joint at the mesh's right wrist.
    Vec3 wrist = rig.Bone(Bone::HandR).LocalToWorld()[3];
    // A world position is compared directly with a joint of the figure, which works because the
    // person was created without a position or rotation of its own.
    EXPECT_NEAR(glm::distance(wrist, hero.joints[size_t(+Bone::HandR)]), 0, 1e-4f);
    EXPECT_GT(wrist.x, 0.1f);  // right is +x
    eng.Shutdown();
}

// Budgets are inclusive and apply to the near versions. The loop also checks what skinning and
// lighting rely on: bone indices in range, baked shading and normals that face with their
// triangles.
TEST(KitCast, StayWithinTheirTriangleBudgetsAndStandTheirHeight) {
    struct Budget {
        CastMember who;
        // Fewest and most triangles allowed, with the cape counted in.
        size_t lo, hi;
        float height;  ///< m, crown over the soles
    };
    const Budget budgets[] = {
        {CastMember::Hero, 1600, 2250, 1.9f},   {CastMember::Man, 760, 1090, 1.83f},
        {CastMember::Woman, 760, 1090, 1.74f},  {CastMember::Police, 760, 1090, 1.85f},
        {CastMember::Gang, 760, 1090, 1.83f},   {CastMember::Soldier, 760, 1090, 1.83f},
        {CastMember::Zombie, 760, 1090, 1.81f},
    };
    for (const Budget& b : budgets) {
        SCOPED_TRACE(int(b.who));
        const Figure& f = Content::Characters::Figure(b.who);
        size_t triangles = f.mesh.TriangleCount();
        // The cape is not part of the figure's mesh. It is built from a solved pose, so one is
        // made here just to count its triangles against the hero's budget.
        if (f.caped) {
            Mesh cape;
            Pose p = Stand(Side::Right);
            Cape(cape, f, Solve(f.body, p), p);
            triangles += cape.TriangleCount();
        }
        EXPECT_GE(triangles, b.lo);
        EXPECT_LE(triangles, b.hi);
        // The starting values hold for a figure with a corner above 0 m and one below 1 m, as a
        // standing person has.
        float top = 0, bottom = 1;
        bool baked = false;
        for (const Vertex& v : f.mesh.corners) {
            top = std::max(top, v.p.y), bottom = std::min(bottom, v.p.y);
            // One dark corner anywhere is enough; a mesh whose occlusion was left unbaked at full
            // light would keep this false.
            baked |= v.ao < 0.7f;
            // ASSERT leaves the test at the first bad index, so a broken mesh does not print a
            // failure for thousands of corners.
            ASSERT_LT(v.skin.a, kBoneCount);
            ASSERT_LT(v.skin.b, kBoneCount);
        }
        // Height is measured on the mesh itself. The hero may span 1.82 to 1.98 m, while his soles
        // must lie within 5 mm of the ground.
        EXPECT_NEAR(top - bottom, b.height, 0.08f);
        EXPECT_NEAR(bottom, 0, 0.005f);
        EXPECT_TRUE(baked);  // armpits and crotch are shaded
        // In a mesh of 1000 triangles, fewer than 90 of the 3000 corners may have a normal
        // pointing against their triangle.
        EXPECT_GT(KitTest::NormalsAgree(f.mesh), 0.97f);
    }
}

TEST(KitCast, CitizensVaryWithTheSeedAndRepeatForOne) {
    Figure a = Content::Characters::Citizen(7), b = Content::Characters::Citizen(7),
           c = Content::Characters::Citizen(8);
    // Must come before corner 100 is read below, and stops the test if the two builds from seed 7
    // differ in size.
    ASSERT_EQ(a.mesh.corners.size(), b.mesh.corners.size());
    EXPECT_EQ(a.mesh.corners[100].paint, b.mesh.corners[100].paint);
    int differ = 0;
    // Seeds 1 to 8 include 7, the seed of the figure compared with. That round adds nothing to the
    // count, so at least four of the other seven must wear a different top colour.
    for (uint32_t seed = 1; seed < 9; seed++) {
        Figure f = Content::Characters::Citizen(seed);
        EXPECT_LE(f.mesh.TriangleCount(), 1090u);
        EXPECT_GE(f.mesh.TriangleCount(), 700u);
        differ += f.outfit.Top != a.outfit.Top;
    }
    EXPECT_GE(differ, 4);
}

TEST(KitCast, FarVersionsHaveAboutHalfTheTrianglesOnTheSameFrame) {
    // Plates and prints keep more of the robot.
    for (auto [who, share] : {std::pair{CastMember::Hero, 0.6f},
                              {CastMember::Man, 0.7f},
                              {CastMember::Police, 0.7f},
                              {CastMember::Robot, 0.85f}}) {
        SCOPED_TRACE(int(who));
        const Figure& near = Content::Characters::Figure(who);
        const Figure& far = Content::Characters::FarFigure(who);
        // With a near mesh of 1000 triangles, the hero's far mesh must have more than 300 and
        // fewer than 600.
        EXPECT_LT(far.mesh.TriangleCount(), near.mesh.TriangleCount() * share);
        EXPECT_GT(far.mesh.TriangleCount(), near.mesh.TriangleCount() * 0.3f);
        // Joints are compared exactly, without a tolerance, because both meshes must fit one
        // skeleton when the detail switch exchanges them.
        for (int i = 0; i < kBoneCount; i++) EXPECT_EQ(far.joints[size_t(i)], near.joints[size_t(i)]);
        float top = 0;
        for (const Vertex& v : far.mesh.corners) top = std::max(top, v.p.y);
        // The far crown is held to a fixed 1.83 m scaled by the near figure's Height, with 12 cm
        // of slack for its coarser head.
        EXPECT_NEAR(top, 1.83f * near.body.Height, 0.12f);
    }
    EXPECT_LT(Content::Characters::FarCitizen(5).mesh.TriangleCount(),
              Content::Characters::Citizen(5).mesh.TriangleCount());
}

TEST(KitCast, TheDetailSwitchShowsTheFarVersionOnlyWhenFar) {
    engine::Engine eng;
    eng.RegisterScene("Empty", [](engine::Scene&) {});
    eng.LoadScene("Empty");
    auto& eye = eng.CreateObject("Camera", {0, 1.7f, -5});
    // Nothing hands this camera to the switch; the tag is what marks it as the main one.
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
    const Figure& man = Content::Characters::Figure(CastMember::Man);
    Model near = FigureModel(man, "man"), far = FigureModel(Content::Characters::FarFigure(CastMember::Man), "man far");
    auto& person = eng.CreateObject("Man");
    // Passing the far model is what asks for a detail switch. It goes in by address, so it stays
    // in a local through the frames below.
    DressedFigure dressed = Dress(person, man, near, &far);
    auto* swap = person.Get<FigureDetailSwitch>();
    ASSERT_NE(swap, nullptr);
    // The steps share one switch and their order matters, because the state carries over. At 21 m
    // the answer is far when coming from 30 m but near when coming from 19 m, which is the band
    // that stops flicker at a single threshold.
    struct Step {
        float z;
        bool far;
    };
    // Out past 22 m it turns far; it comes back only inside 20 m.
    for (Step s : {Step{-5, false}, {30, true}, {21, true}, {19, false}, {21, false}}) {
        eye.SetPosition({0, 1.7f, s.z});
        // A frame has to run after the eye moves, since the renderer's mesh is changed during it.
        eng.Frame(1.0 / 30);
        EXPECT_EQ(dressed.renderer->Mesh() == far.mesh, s.far) << s.z;
    }
    eng.Shutdown();
}

TEST(KitPose, IkReachesItsTargetsAndLocalRotationsRebuildThePose) {
    const Figure& f = Content::Characters::Figure(CastMember::Man);
    Pose p = Stand(Side::Left);
    // The first vector is where the wrist goes, measured from the shoulder; the second is the
    // direction the elbow points.
    p.Arm(Side::Right) = {{0.1f, -0.2f, 0.35f}, {1, -1, 0}};
    SolvedPose s = Solve(f.body, p);
    Vec3 shoulder = s.at[size_t(+Bone::UpperArmR)];
    // Arm targets are offsets from the shoulder, while the ankle target on the next line is
    // compared as a position in the figure's own space.
    EXPECT_NEAR(glm::distance(s.at[size_t(+Bone::HandR)], shoulder + p.Arm(Side::Right).wrist), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(s.at[size_t(+Bone::FootL)], p.Leg(Side::Left).ankle), 0, 1e-4f);
    EXPECT_GT(s.at[size_t(+Bone::ForearmR)].x, shoulder.x);  // the elbow went where it was pointed
    // Out of reach: the arm goes straight towards the target, keeping its length.
    SolvedPose far = s;
    // The target lies 3 m ahead of the shoulder. Working on a copy leaves the first solved pose
    // untouched for the round trip below.
    TwoBoneIk(far, Bone::UpperArmR, RigSize::UpperArm, RigSize::Forearm, shoulder + Vec3{0, 0, 3}, {0, -1, 0}, -1);
    EXPECT_NEAR(glm::distance(far.at[size_t(+Bone::HandR)], shoulder), RigSize::UpperArm + RigSize::Forearm, 2e-3f);

    // Takes the solved pose to bone-local rotations and back. Agreement within 0.1 mm means clips
    // and skeletons, which hold the local form, show the same pose that Solve produced.
    SolvedPose back = FromBonePose(ToBonePose(s, f.body.Height), f);
    for (int i = 0; i < kBoneCount; i++) {
        EXPECT_NEAR(glm::distance(back.at[size_t(i)], s.at[size_t(i)]), 0, 1e-4f) << BoneName(Bone(i));
        // The dot product is taken without its sign, because a quaternion and its negative are the
        // same rotation.
        EXPECT_NEAR(std::abs(glm::dot(back.turn[size_t(i)], s.turn[size_t(i)])), 1, 1e-5f) << BoneName(Bone(i));
    }
}

// The ball of a planted foot stays put on the ground while the body travels.
TEST(KitGait, PlantedFeetDoNotSlideAndTheCyclesKeepTheirShape) {
    struct Row {
        const char* name;
        const Gait& gait;
    };
    const Row rows[] = {
        {"walk", Gaits::Walk}, {"run", Gaits::Run}, {"sprint", Gaits::Sprint}, {"crouch", Gaits::CrouchWalk}};
    // Default proportions, so distances can be compared with the gait's numbers without scaling by
    // a height.
    Proportions body;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Gait& g = r.gait;
        // The range starts inside out, so the first sample sets both ends.
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i <= 20; i++) {
            // Runs from 5 % to 45 % of the stance. For the run, whose stance is 0.28 of a cycle,
            // that is phase 0.014 to 0.126.
            float phase = g.Stance * (0.05f + 0.4f * float(i) / 20);  // early stance: the whole sole is down
            SolvedPose s = Solve(body, GaitPose(g, phase));
            // The pose is solved in place, so the distance the body has covered is added to get
            // the toe's spot on the ground. Over the run's samples the body moves 0.112 of 2.9 m,
            // and the toe must go back about 0.325 m to cancel it.
            float world = s.at[size_t(+Bone::ToeR)].z + phase * g.CycleLength;
            lo = std::min(lo, world), hi = std::max(hi, world);
            EXPECT_LT(s.at[size_t(+Bone::ToeR)].y, 0.04f);
        }
        EXPECT_LT(hi - lo, 0.01f);
        // In the air: the right foot swings clear at mid-swing.
        SolvedPose swing = Solve(body, GaitPose(g, (1 + g.Stance) / 2));
        // The middle of the swing lies halfway between the end of the stance and the end of the
        // cycle: (1 + 0.28) / 2 = 0.64 for the run.
        EXPECT_GT(swing.at[size_t(+Bone::FootR)].y, 0.12f);
        // Mid-stance: a run sinks onto the leg, a walk rides over it.
        float mid = GaitPose(g, g.Stance / 2).hips.y, off = GaitPose(g, g.Stance / 2 + 0.25f).hips.y;
        // Hip height at mid-stance is compared with the height a quarter cycle later, at phases
        // 0.14 and 0.39 for the run. Gaits with a flight phase must be lower at the first, the
        // others higher.
        if (g.Flight)
            EXPECT_LT(mid, off);
        else
            EXPECT_GT(mid, off);
    }
    // The run's numbers: 28 % down, 2.9 m a cycle, heel up to 58 degrees at toe-off.
    EXPECT_FLOAT_EQ(Gaits::Run.Stance, 0.28f);
    // Sampled just short of 0.28, the last moment at which the right foot is still in its stance.
    EXPECT_NEAR(GaitPose(Gaits::Run, 0.2799f).Leg(Side::Right).pitch, 58, 0.5f);
    // The distance is one and a half cycles for a body of height 1.05, so the phase wraps and
    // gives 0.5.
    EXPECT_FLOAT_EQ(GaitPhase(Gaits::Run, 2.9f * 1.05f * 1.5f, 1.05f), 0.5f);
}

// Strafes and back-pedalling keep the planted foot still too, along their own travel.
TEST(KitGait, EveryHeadingPlantsItsFeet) {
    Proportions body;
    for (float heading : {45.0f, 90.0f, -90.0f, 180.0f, -135.0f}) {
        SCOPED_TRACE(heading);
        const Gait& g = Gaits::Run;
        // The vector the body covers in one cycle, pointing along the heading.
        Vec3 travel = GaitTravel(g, heading);
        // Headings of exactly 90 degrees either way still count as forward. For the run, forward
        // headings are sampled from phase 0.014 to 0.126 and backward ones from 0.874 to 0.986.
        bool back = std::abs(heading) > 90;
        // Which part of the cycle has the right foot down: reversed cycles see its stance at the end.
        float from = back ? 1 - g.Stance * 0.45f : g.Stance * 0.05f,
              to = back ? 1 - g.Stance * 0.05f : g.Stance * 0.45f;
        Vec3 lo{1e9f}, hi{-1e9f};
        for (int i = 0; i <= 20; i++) {
            float phase = glm::mix(from, to, float(i) / 20);
            Vec3 world = Solve(body, GaitPose(g, phase, heading)).at[size_t(+Bone::ToeR)] + travel * phase;
            lo = glm::min(lo, world), hi = glm::max(hi, world);
        }
        // Measures the diagonal of the box around the toe's positions, so sliding sideways or
        // lifting counts as much as sliding along the heading.
        EXPECT_LT(glm::length(hi - lo), 0.015f);
    }
    // A sideways cycle covers half the distance, 1.45 m, while the straight backward one below
    // keeps the full 2.9 m.
    EXPECT_NEAR(GaitTravel(Gaits::Run, 90).x, 2.9f * 0.5f, 1e-4f);  // shorter steps sideways
    EXPECT_NEAR(GaitTravel(Gaits::Run, 180).z, -2.9f, 1e-4f);
}

TEST(KitRagdoll, ElevenBodiesFromRootOutwardsSharingTheMass) {
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    RagdollDescription d = DescribeRagdoll(hero, 70);
    ASSERT_EQ(d.parts.size(), 11u);
    float mass = 0;
    for (size_t i = 0; i < d.parts.size(); i++) {
        const RagdollPart& p = d.parts[i];
        mass += p.mass;
        EXPECT_GT(p.radius, 0.03f);
        // A height under two radii would be too short for the part's two round ends.
        EXPECT_GE(p.height, 2 * p.radius);
        EXPECT_LE(p.bendMin, p.bendMax);
        // Bone::Count stands for having no parent. Any other parent must belong to an earlier
        // part, so the bodies can be made and joined in one pass through the list.
        bool parentFirst = p.parent == Bone::Count;
        for (size_t k = 0; k < i; k++) parentFirst |= d.parts[k].bone == p.parent;
        EXPECT_TRUE(parentFirst) << BoneName(p.bone);
    }
    EXPECT_NEAR(mass, 70, 1e-3f);
    EXPECT_EQ(d.parts[0].bone, Bone::Hips);
}

TEST(KitClips, GaitClipsTravelTheirCycleAndKeyBonesThatExist) {
    engine::Engine eng;
    eng.RegisterScene("Empty", [](engine::Scene&) {});
    eng.LoadScene("Empty");
    const Figure& hero = Content::Characters::Figure(CastMember::Hero);
    engine::SceneObject& person = eng.CreateObject("Hero");
    // Gives the person the rig's objects, so that the clips' track paths can be looked up on it
    // below.
    BuildSkeleton(person, hero);
    engine::SkeletonRef skeleton = RigSkeleton(hero);
    EXPECT_TRUE(skeleton->IsHuman());
    EXPECT_EQ(skeleton->BoneCount(), kBoneCount);
    for (const auto& [name, gait] :
         {std::pair{"run", &Gaits::Run}, {"walk", &Gaits::Walk}, {"sprint", &Gaits::Sprint}}) {
        SCOPED_TRACE(name);
        engine::ClipRef clip = GaitClip(name, hero, *gait);
        EXPECT_TRUE(clip->Loop());
        // Ground speed from root motion alone: the cycle length over the clip's length.
        float speed = clip->RootPosition(clip->Length()).z / clip->Length();
        // Distance and speed both scale with Height, so the clip's length comes out as the cycle
        // length over the gait's speed whatever the figure's size.
        EXPECT_NEAR(speed, gait->Speed * hero.body.Height, 1e-3f);
        EXPECT_NEAR(clip->RootPosition(clip->Length()).z, gait->CycleLength * hero.body.Height, 1e-4f);
        ASSERT_EQ(clip->Tracks().size(), size_t(kBoneCount));
        for (const auto& track : clip->Tracks()) {
            EXPECT_NE(person.Find(track.path), nullptr) << track.path;
            // The loop closes: the last key is the first.
            EXPECT_NEAR(std::abs(glm::dot(track.rotations.front().value, track.rotations.back().value)), 1, 1e-5f);
        }
    }
    // Standing loops wrap smoothly: the step into the repeated first key is no bigger than the steps inside.
    for (engine::ClipRef clip : {IdleClip("idle", hero), CrouchClip("crouch", hero, 3)})
        for (const auto& track : clip->Tracks()) {
            const auto& keys = track.rotations;
            float inside = 0;
            // Stops before the last step, which is the seam. With five keys the steps 0-1, 1-2 and
            // 2-3 count as inside, and 3-4 is compared with them.
            for (size_t k = 1; k + 1 < keys.size(); k++)
                inside = std::max(inside, engine::Angle(keys[k - 1].value, keys[k].value));
            float seam = engine::Angle(keys[keys.size() - 2].value, keys.back().value);
            // The added constant leaves room for bones that hardly move, whose largest inside step
            // is near zero.
            EXPECT_LE(seam, inside * 1.5f + 0.05f) << clip->Name() << " " << track.path;
        }
    // Getting up starts low and ends standing, in the clip's stated length.
    for (auto [clip, seconds] : {std::pair{GetUpFromBackClip("back", hero), kGetUpFromBackSeconds},
                                 {GetUpFromChestClip("chest", hero), kGetUpFromChestSeconds}}) {
        EXPECT_FALSE(clip->Loop());
        EXPECT_FLOAT_EQ(clip->Length(), seconds);
        const std::string hipsPath = BonePath(Bone::Hips);
        const auto& tracks = clip->Tracks();
        const auto& hips =
            *std::find_if(tracks.begin(), tracks.end(), [&](const auto& t) { return t.path == hipsPath; });
        // For a figure of Height 1, the hips start below 0.2 m and end within 1 cm of 0.958 m.
        EXPECT_LT(hips.SamplePosition(0).y, 0.2f * hero.body.Height);
        EXPECT_NEAR(hips.SamplePosition(seconds).y, 0.958f * hero.body.Height, 0.01f);
    }
    // The kit and the engine each build bone paths; tracks find their bones only while the two
    // agree.
    EXPECT_EQ(BonePath(Bone::HandR), skeleton->PathOf(skeleton->FindBone("hand.R")));
    eng.Shutdown();
}

}  // namespace
