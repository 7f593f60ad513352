// The test and editing aids: a hit through the helper, transforms copied between namesake hierarchies, points
// filled and cleared, road links made and taken back, and the shown-object stepper.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/core/object_respawner.h"
#include "game/player/hit_entity.h"
#include "game/services/helpful_ads.h"
#include "game/tools/free_cameras.h"
#include "game/tools/road_graph_aids.h"
#include "game/tools/test_aids.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

// Searches the 20 newest log lines only, so call it soon after the action. An equal line from a
// little earlier would match as well.
bool Logged(const std::string& text) {
    const auto lines = engine::Log::RecentLines(20);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class AidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.RegisterScene("Empty", [](engine::Scene&) {});
        e.LoadScene("Empty");
    }
    void TearDown() override { e.Shutdown(); }
    // Without a parent the engine makes a top-level object. With one, `at` is measured from the
    // parent: the tweaker test reads it back as the local position.
    SceneObject& Make(const char* name, SceneObject* parent = nullptr, Vec3 at = Vec3{0}) {
        return parent ? parent->AddChild(name, at) : e.CreateObject(name, at);
    }
    engine::Engine e;
};

TEST_F(AidsTest, TheHelperHitsItsEntityAndSaysWhenItHasNone) {
    auto& target = Make("Target").Add<Game::HitEntity>();
    target.Health.Setup(150, 150);
    auto& helper = Make("Helper").Add<Game::Tools::TestsHelper>();
    helper.CurrentHitEntity = target;
    helper.SetDamage();
    // SetDamage takes off 100: 150 - 100 = 50.
    EXPECT_FLOAT_EQ(target.Health.Current, 50);

    helper.CurrentHitEntity = nullptr;
    helper.SetDamage();
    EXPECT_TRUE(Logged("Don't have hit entity for set damage"));
    // An entity is set again, so the message expected next is about the ragdoll and not about a
    // missing entity.
    helper.CurrentHitEntity = target;
    helper.ChangeOnRagdoll();
    EXPECT_TRUE(Logged("Can't change on ragdoll"));

    // The offers of help wait no longer between one and the next.
    auto& help = Make("Help").Add<Game::GlobalComponent::HelpfulAds::HelpfullAdsManager>();
    help.HelpTimerLength = 120;
    helper.HelpfulAds();
    EXPECT_FLOAT_EQ(help.HelpTimerLength, 0);
}

TEST_F(AidsTest, TheTweakerCopiesNamesakesOnlyAsDeepAsItIsAllowed) {
    // from: A { B { C }, X }   to: A { B { C }, Y }
    SceneObject& from = Make("A", nullptr, {1, 2, 3});
    SceneObject& fromB = Make("B", &from, {4, 0, 0});
    Make("C", &fromB, {7, 0, 0});
    Make("X", &from, {9, 0, 0});
    SceneObject& to = Make("A");
    SceneObject& toB = Make("B", &to);
    SceneObject& toC = Make("C", &toB);
    SceneObject& toY = Make("Y", &to);
    auto& tweaker = Make("Tweaker").Add<Game::Tools::TransformTweaker>();
    tweaker.TargetTransform = from;
    tweaker.ChangeableTransform = to;
    // Local values are compared below, so a parent's move can't pass for a copied child.
    tweaker.copyLocalValue = true;

    // howDeep counts the levels below the direct children: 0 reaches B, 1 reaches C as well. With
    // recursive off it has no effect, which is why the first case can give 5 and still expect the
    // root alone to be copied.
    struct Case {
        bool recursive;
        int howDeep;
        bool childCopied, grandchildCopied;
    };
    for (const Case c : {Case{false, 5, false, false}, Case{true, 0, true, false}, Case{true, 1, true, true}}) {
        // Clears what the case before has copied, so a value found afterwards comes from this
        // Tweak.
        for (SceneObject* o : {&to, &toB, &toC, &toY}) o->SetLocalPosition(Vec3{0});
        tweaker.recursive = c.recursive;
        tweaker.howDeep = c.howDeep;
        tweaker.Tweak();
        // The two roots are paired by the fields and not by name, and are copied in every case.
        EXPECT_EQ(to.LocalPosition(), (Vec3{1, 2, 3}));
        EXPECT_EQ(toB.LocalPosition().x, c.childCopied ? 4 : 0) << c.recursive << c.howDeep;
        EXPECT_EQ(toC.LocalPosition().x, c.grandchildCopied ? 7 : 0) << c.recursive << c.howDeep;
        EXPECT_EQ(toY.LocalPosition(), Vec3{0}) << "no namesake: skipped";
    }

    // With nothing chosen to copy, Tweak answers with a message.
    tweaker.copyPosition = tweaker.copyRotation = tweaker.copyScale = false;
    tweaker.Tweak();
    EXPECT_TRUE(Logged("At least one option should be selected in 'what to copy'"));
}

TEST_F(AidsTest, HoldersAreFilledWithTheirRespawnersTemplateFirstAndCleared) {
    engine::Template crate("Crate", [](SceneObject&) {});
    engine::Template barrel("Barrel", [](SceneObject&) {});
    SceneObject& plain = Make("Plain", nullptr, {5, 0, 0});
    SceneObject& respawning = Make("Respawning", nullptr, {-5, 0, 0});
    // This holder names its own template, which wins over the setuper's Prefab; the plain holder
    // gets the crate.
    respawning.Add<Game::GlobalComponent::ObjectRespawner>().ObjectPrefab = barrel;
    auto& setuper = Make("Setuper").Add<Game::PrefabsSetuper>();
    setuper.Prefab = crate;
    setuper.Holders = {plain, respawning};
    setuper.SetMeUp();
    // lastCreated keeps the order of Holders, and the checks below index it, so a wrong size ends
    // the test here.
    ASSERT_EQ(setuper.lastCreated.size(), 2u);
    EXPECT_EQ(setuper.lastCreated[0]->Name(), "Crate(Clone)");
    EXPECT_EQ(setuper.lastCreated[1]->Name(), "Barrel(Clone)");
    EXPECT_EQ(setuper.lastCreated[0]->Parent(), &plain);
    // The clone stands at its holder's place in the world.
    EXPECT_EQ(setuper.lastCreated[1]->Position(), (Vec3{-5, 0, 0}));
    setuper.DeleteLastCreated();
    EXPECT_TRUE(setuper.lastCreated.empty());
    // No frame runs in between: the clone has left its holder as soon as the call returns.
    EXPECT_EQ(plain.ChildCount(), 0);
}

TEST_F(AidsTest, RoadLinksAreMadeAndTakenBackAndAnEmptyNodeSaysSo) {
    auto& a = Make("NodeA").Add<Game::RoadNodeHolder>();
    auto& b = Make("NodeB").Add<Game::RoadNodeHolder>();
    auto& click = Make("Click").Add<Game::TrafficNodeClick>();
    click.SetSource(a);
    // The source has no links yet, so this only logs. The source stays selected, and CreateLink
    // below uses it without another SetSource.
    click.DeleteLink();
    EXPECT_TRUE(Logged("NodeA don't have links."));
    EXPECT_TRUE(a.node.NodeLinks.empty());
    click.SetLinked(b);
    click.CreateLink();
    ASSERT_EQ(a.node.NodeLinks.size(), 1u);
    // The link points at the node inside the other holder, not at a copy of it.
    EXPECT_EQ(a.node.NodeLinks[0].Link, &b.node);
    EXPECT_FALSE(click.sourceNodeIsSet) << "the selection is cleared";
    // Making the link cleared the selection, so the source has to be chosen again before its link
    // can be deleted.
    click.SetSource(a);
    click.DeleteLink();
    EXPECT_TRUE(a.node.NodeLinks.empty());
    EXPECT_TRUE(Logged("Last link in: NodeAwas been deleted."));
}

TEST_F(AidsTest, TakingBackAPointMakesThePointBeforeItCurrentAgain) {
    SceneObject& cars = Make(Game::TrafficPointClick::kVehicleParent);
    SceneObject& people = Make(Game::TrafficPointClick::kPedestrianParent);
    auto& points = Make("Points").Add<Game::TrafficPointClick>();
    // Both calls must put up with an empty history.
    points.CtrlZ();  // nothing laid yet: nothing happens
    points.ClearLastLinks();
    SceneObject& first = points.AddPoint(cars, {0, 0, 0});
    points.AddPoint(people, {0, 0, 5});
    SceneObject& third = points.AddPoint(cars, {0, 0, 10});
    // The parent given to AddPoint decides a point's kind. The car point at 0 is linked to the one
    // at 10, past the pedestrian point laid between them at 5.
    ASSERT_EQ(first.Get<Game::RoadNodeHolder>()->node.NodeLinks.size(), 1u) << "joined to the next of its kind";
    EXPECT_EQ(points.CarsNode.TryGet(), &third);
    // Points are taken back newest first, whatever their kind: here the third, a car point. Its
    // link in the first point has to go with it, or that would refer to a freed node.
    points.CtrlZ();
    EXPECT_EQ(cars.ChildCount(), 1);
    EXPECT_TRUE(first.Get<Game::RoadNodeHolder>()->node.NodeLinks.empty()) << "no link to the freed point";
    // Taking back a car point leaves the current pedestrian point as it was.
    EXPECT_EQ(points.PedestrainNode.TryGet(), people.Children().at(0));
    // Now the pedestrian point goes, and the car side stays at its first point.
    points.CtrlZ();
    EXPECT_EQ(points.CarsNode.TryGet(), &first);
    EXPECT_EQ(Game::TrafficPointClick::Instance(), &points);
}

TEST_F(AidsTest, TheStepperShowsOneObjectAtATimeAndWraps) {
    auto& stepper = Make("Stepper").Add<Game::UIButton_ShowNext>();
    std::vector<SceneObject*> shown{&Make("One"), &Make("Two"), &Make("Three")};
    // The stepper only refers to the objects; the scene owns them.
    for (SceneObject* o : shown) stepper.objects.push_back(*o);
    stepper.Show(0);
    // From index 0 of three, Previous wraps to 2, and Next then wraps from 2 back to 0.
    stepper.Previous();
    EXPECT_EQ(stepper.current, 2);
    EXPECT_TRUE(shown[2]->ActiveSelf());
    EXPECT_FALSE(shown[0]->ActiveSelf());
    stepper.Next();
    EXPECT_EQ(stepper.current, 0);
    EXPECT_TRUE(shown[0]->ActiveSelf());
}

}  // namespace
