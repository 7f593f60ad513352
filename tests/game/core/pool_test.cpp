// Object pools: hand-out order, background refill, the maximum, returns and before-return callbacks.
#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/core/initable.h"
#include "game/core/pool_manager.h"

using Game::GlobalComponent::IInitable;
using Game::GlobalComponent::PoolManager;

namespace {

// Counts the pool's calls, so a test can tell a repeated Init or DeInit from a single one.
class Counted : public engine::Component, public IInitable {
public:
    int inits = 0, deinits = 0;
    void Init() override { ++inits; }
    void DeInit() override { ++deinits; }
};

class Holder : public engine::Component {
public:
    std::vector<std::string> dropped;
    // The number is the count of entries before this one is added, so it records the place in the
    // order: the first call writes #0, a call after one other entry #1.
    void Drop(engine::SceneObject& o) { dropped.push_back(o.Name() + "#" + std::to_string(dropped.size())); }
    void DropAgain(engine::SceneObject&) { dropped.push_back("again"); }
};

class Pools : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pools = &engine->CreateObject("PoolManager").Add<PoolManager>();
    }
    /// Frames until that much game time has passed.
    void Run(double seconds) {
        // Ends on the first frame at or past the target, so timed checks need some slack around
        // the pool's intervals.
        double end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) Frames(1);
    }
    // Each copy carries a Counted on its root, where the tests look for it.
    engine::Template crate{"Crate", [](engine::SceneObject& root) { root.Add<Counted>(); }};
    PoolManager* pools = nullptr;
};

}  // namespace

TEST_F(Pools, AFirstHandOutMakesTwoAndADrainedPoolRefillsOneEvery600ms) {
    // The pool does not exist yet; this call creates it with two copies, hands out one and keeps
    // the other.
    auto& a = pools->GetFromPool(crate, {1, 2, 3});
    EXPECT_EQ(pools->VacantCount("Crate"), 1);
    EXPECT_EQ(pools->PendingFillRequests(), 0);
    EXPECT_EQ(pools->TotalItemsCount, 2);
    EXPECT_TRUE(a.ActiveInHierarchy());
    // Vacant copies hang under the pool's wrapper object; one in use is detached from it.
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(a.Position(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(a.Get<Counted>()->inits, 1);
    EXPECT_EQ(pools->Config("Crate")->Wrapper->Name(), "Crate_Pool");

    // Takes the last vacant copy, which is what queues the refill.
    pools->GetFromPool(crate);
    EXPECT_EQ(pools->VacantCount("Crate"), 0);
    EXPECT_EQ(pools->PendingFillRequests(), 1);
    Run(0.1);  // the ticker fires at its first step
    EXPECT_EQ(pools->VacantCount("Crate"), 1);
    // Each further 0.6 s lets the ticker fire once more. The request is finished at three vacant
    // copies, while the two handed out remain in use.
    Run(0.6);
    EXPECT_EQ(pools->VacantCount("Crate"), 2);
    Run(0.6);
    EXPECT_EQ(pools->VacantCount("Crate"), 3);
    EXPECT_EQ(pools->PendingFillRequests(), 0);
    EXPECT_EQ(pools->ItemInUseCount, 2);
}

TEST_F(Pools, AFullPoolWarnsAndRefuses) {
    pools->InitPoolingPrefab(crate, 0);
    // Takes copies by pool name until the maximum is reached; nothing is returned, so the next
    // request can neither reuse a copy nor make one.
    for (int i = 0; i < PoolManager::kDefaultMaximumCount; ++i) pools->GetFromPoolNotInitable("Crate", {}, {});
    engine::Log::ResetCounts();
    try {
        pools->GetFromPool(crate);
        FAIL() << "handed out past the maximum";
    } catch (const std::runtime_error& e) {
        // The exception has the same wording as for an unknown pool, so only the logged warning
        // tells that the pool is full.
        EXPECT_STREQ(e.what(), "No such pool named Crate");
    }
    auto last = engine::Log::RecentLines(1).back();
    EXPECT_NE(last.find("PoolManager: pool, named Crate exceed maximum object count 100"), std::string::npos);
    EXPECT_THROW(pools->GetFromPoolNotInitable("Nothing", {}, {}), std::runtime_error);
    // Copies get the suffix (Clone) in their name, so a template named like this is taken for a
    // copy and refused.
    engine::Template clone{"Crate(Clone)", [](engine::SceneObject&) {}};
    try {
        pools->InitPoolingPrefab(clone);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Crate(Clone) _Prefab based objects are only allowed");
    }
}

TEST_F(Pools, ReturnsAreIdempotentAndForeignObjectsAreLeftAlone) {
    auto& a = pools->GetFromPool(crate, {5, 0, 0});
    EXPECT_TRUE(pools->ReturnToPool(&a));
    EXPECT_FALSE(a.ActiveSelf());
    // A return undoes the hand-out: the copy is switched off, put under the wrapper and moved back
    // to the origin.
    EXPECT_EQ(a.Parent(), pools->Config("Crate")->Wrapper.TryGet());
    EXPECT_EQ(a.Position(), engine::Vec3{0});
    EXPECT_EQ(a.Get<Counted>()->deinits, 1);
    // Returning a vacant copy still reports success but does not repeat DeInit.
    EXPECT_TRUE(pools->ReturnToPool(&a));  // already vacant
    EXPECT_EQ(a.Get<Counted>()->deinits, 1);
    auto& stranger = engine->CreateObject("Stranger");
    // The pool never handed this object out, so it reports false and leaves it active.
    EXPECT_FALSE(pools->ReturnToPool(&stranger));
    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_FALSE(pools->ReturnToPool(nullptr));
    // The template is known only while a copy is in use.
    EXPECT_EQ(pools->PrefabOf(a), nullptr);
}

TEST_F(Pools, BeforeReturnCallbacksRunLastFirstOncePerRegistration) {
    auto& holder = engine->CreateObject("Owner").Add<Holder>();
    auto& a = pools->GetFromPool(crate);
    EXPECT_TRUE(pools->AddBeforeReturnEvent(&a, holder, &Holder::Drop));
    // Registering the same method of the same owner again reports success without adding a second
    // call.
    EXPECT_TRUE(pools->AddBeforeReturnEvent(&a, holder, &Holder::Drop));  // merged
    EXPECT_TRUE(pools->AddBeforeReturnEvent(&a, holder, &Holder::DropAgain));
    // Registered last and so run first; its exception must not keep the earlier callbacks from
    // running.
    pools->AddBeforeReturnEvent(&a, holder, [](engine::SceneObject&) { throw std::runtime_error("owner failed"); });
    EXPECT_EQ(pools->PrefabOf(a)->Name(), "Crate");
    pools->ReturnToPool(&a);
    // After the failing callback comes DropAgain, then Drop. Drop finds one entry already there
    // and writes #1; without the merge there would be a third entry.
    EXPECT_EQ(holder.dropped, (std::vector<std::string>{"again", "Crate(Clone)#1"}));
    auto& b = pools->GetFromPool(crate);
    // Vacant copies go out last in, first out, so this is the same object. The rest of the test
    // depends on that, hence the assert.
    ASSERT_EQ(&b, &a);
    pools->ReturnToPool(&b);
    EXPECT_EQ(holder.dropped.size(), 2u);                                  // not run again
    EXPECT_FALSE(pools->AddBeforeReturnEvent(&a, holder, &Holder::Drop));  // not in use
}

TEST_F(Pools, ADelayedReturnAppliesOnlyToItsOwnHandOut) {
    auto& a = pools->GetFromPool(crate);
    // This timer belongs to the first hand-out, which ends early on the next line while the timer
    // is still pending.
    EXPECT_TRUE(pools->ReturnToPoolWithDelay(&a, 0.5f));
    pools->ReturnToPool(&a);
    auto& again = pools->GetFromPool(crate);
    ASSERT_EQ(&again, &a);  // the last vacant goes out first
    // Past the 0.5 s of the old timer. If it went by the object alone, it would take the copy from
    // its new owner.
    Run(0.7);
    EXPECT_TRUE(again.ActiveSelf());  // the new owner keeps it

    EXPECT_TRUE(pools->ReturnToPoolWithDelay(&again, 0.5f));
    // 0.3 s is short of the delay; the second 0.3 s brings the total to 0.6 s, past it.
    Run(0.3);
    EXPECT_TRUE(again.ActiveSelf());
    Run(0.3);
    EXPECT_FALSE(again.ActiveSelf());
    EXPECT_FALSE(pools->ReturnToPoolWithDelay(&again, 1));
}

TEST_F(Pools, CopiesInUseAreListedInHandOutOrder) {
    auto& a = pools->GetFromPool(crate);
    auto& b = pools->GetFromPool(crate);
    // In use as well, but without a Counted, so the listing has to pass over it.
    pools->GetFromPool(engine::Template{"Empty", [](engine::SceneObject&) {}});
    Counted* out[4] = {};
    // The array limits the result: two matches fit into four slots, while the array of one below
    // stops the listing after the first.
    EXPECT_EQ(pools->GetItemInUse<Counted>(out), 2);
    EXPECT_EQ(out[0], a.Get<Counted>());
    EXPECT_EQ(out[1], b.Get<Counted>());
    Counted* one[1] = {};
    EXPECT_EQ(pools->GetItemInUse<Counted>(one), 1);
}
