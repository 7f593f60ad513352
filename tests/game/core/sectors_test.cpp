// The sector grid, streaming of city objects and the staged level props.
#include <algorithm>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/core/level_objects.h"
#include "game/core/pseudo_dynamic_object.h"
#include "game/core/sector_manager.h"
#include "game/core/stash_manager.h"

using namespace Game::GlobalComponent;

namespace {

// The tests compare which sectors changed; the order within a notice is left open.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Keeps every notice as its own entry, so tests can count the calls as well as check their
// contents.
class Listener : public engine::Component {
public:
    std::vector<std::vector<int>> on, off;
    void On(const std::vector<int>& s) { on.push_back(Sorted(s)); }
    void Off(const std::vector<int>& s) { off.push_back(Sorted(s)); }
};

class Sectors : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cells are 100 wide and start at -500, ten to a row along x. For 50, 0, 50 both indices
        // are (50 + 500) / 100 = 5, so the sector is 5 * 10 + 5 = 55.
        viewer = &engine->CreateObject("Main Camera", {50, 10, 50});  // sector 55
        viewer->SetTag("MainCamera");
        viewer->Add<engine::Camera>();
        grid = &engine->CreateObject("SectorManager").Add<SectorManager>();
        listener = &engine->CreateObject("Listener").Add<Listener>();
        grid->AddOnActivateListener(*listener, &Listener::On);
        grid->AddOnDeactivateListener(*listener, &Listener::Off);
    }
    void Run(double seconds) {
        double end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) Frames(1);
    }
    engine::SceneObject* viewer = nullptr;
    SectorManager* grid = nullptr;
    Listener* listener = nullptr;
};

}  // namespace

TEST_F(Sectors, PositionsMapToSectorsAndNeighbours) {
    engine::Log::ResetCounts();
    // The outer border at 500 already gives -1 but logs nothing; one unit further out the same
    // answer comes with an error.
    struct {
        engine::Vec3 at;
        int sector;
        int errors;
    } cases[] = {{{-499, 0, -499}, 0, 0}, {{499, 7, 499}, 99, 0}, {{500, 0, 0}, -1, 0}, {{501, 0, 0}, -1, 1}};
    for (auto c : cases) {
        int before = engine::Log::ErrorCount();
        EXPECT_EQ(grid->GetSector(c.at), c.sector);
        EXPECT_EQ(engine::Log::ErrorCount() - before, c.errors);
    }
    // A corner sector has three neighbours and an edge sector five. The sector asked for comes
    // last in the list.
    EXPECT_EQ(grid->GetAroundSectors(0), (std::vector<int>{10, 1, 11, 0}));
    EXPECT_EQ(grid->GetAroundSectors(5), (std::vector<int>{4, 14, 15, 6, 16, 5}));
    EXPECT_EQ(grid->GetAroundSectors(55).size(), 9u);
    EXPECT_EQ(grid->GetAroundSectors(55).back(), 55);
    EXPECT_TRUE(grid->GetAroundSectors(-1).empty());
    EXPECT_TRUE(grid->GetAroundSectors(100).empty());
    // The fifth cell from -500 spans 0 to 100, so its middle is 50; the height is set to 0.
    EXPECT_EQ(grid->GetSectorCenter(55), (engine::Vec3{50, 0, 50}));
    // Sector 34 lies 4 columns and 3 rows from sector 0, and the root of 16 + 9 is 5.
    EXPECT_FLOAT_EQ(grid->DistanceInSectors(0, 34), 5);
}

TEST_F(Sectors, AStillViewerCausesNoChangeAndAReevaluationEveryTwoSeconds) {
    Run(5);
    // Five seconds take in re-evaluations, but only changes are announced, so an unchanged block
    // stays silent.
    EXPECT_TRUE(listener->on.empty());
    EXPECT_TRUE(listener->off.empty());
    EXPECT_FLOAT_EQ(grid->DynamicSectorSize(), 100);
    // 140, 0, 140 falls in sector 66, diagonally next to 55; 250, 0, 50 falls in 57, two columns
    // away.
    EXPECT_TRUE(grid->IsInActiveSector({140, 0, 140}));
    EXPECT_FALSE(grid->IsInActiveSector({250, 0, 50}));
}

TEST_F(Sectors, AFastViewerGetsTheBlockAhead) {
    Run(1);
    // 20 units per second along +x, from sector 55 into 56.
    for (int i = 0; i < 200 && grid->ViewerSector() == 55; ++i) {
        // From x = 50 the border at 100 is reached after about 75 frames; the limit of 200 in the
        // loop only stops a viewer that never arrives.
        viewer->Translate({20.0f / 30.0f, 0, 0}, true);
        Frames(1);
    }
    ASSERT_EQ(grid->ViewerSector(), 56);
    ASSERT_EQ(listener->on.size(), 1u);
    // At speed the active set joins the block around 56 with the one around 57, one sector ahead.
    // Compared with the old block around 55, columns 7 and 8 are new in each of the three rows.
    EXPECT_EQ(listener->on[0], (std::vector<int>{47, 48, 57, 58, 67, 68}));
    // Column 4 alone is dropped. 45, 55 and 65 are outside the block ahead but still border on 56.
    EXPECT_EQ(listener->off[0], (std::vector<int>{44, 54, 64}));
    EXPECT_FLOAT_EQ(grid->DynamicSectorSize(), 200);
}

TEST_F(Sectors, LeavingTheGridDeactivatesEverything) {
    viewer->SetPosition({560, 10, 50});
    // Longer than the two seconds between evaluations, so at least one falls after the jump.
    Run(2.5);
    ASSERT_EQ(listener->off.size(), 1u);
    EXPECT_EQ(listener->off[0].size(), 9u);
    EXPECT_FALSE(grid->IsInActiveSector({50, 0, 50}));
    // With the viewer off the grid, a position that is off it too counts as active.
    EXPECT_TRUE(grid->IsInActiveSector({700, 0, 0}));
}

TEST_F(Sectors, TheStashShowsOnlyObjectsOfActiveSectors) {
    auto& city = engine->CreateObject("City");
    auto& nearProp = city.AddChild("Bin", {60, 0, 60});
    nearProp.Add<PseudoDynamicObject>();
    auto& farProp = city.AddChild("Bench", {350, 0, 50});  // sector 58
    farProp.Add<PseudoDynamicObject>();
    auto& stash = engine->CreateObject("Stash").Add<StashManager>();
    stash.rootCity = city;
    stash.UpdateObjects();
    // The repeated call must recognise props it has already collected, hence the count of 2 below.
    stash.UpdateObjects();  // nothing listed twice
    EXPECT_EQ(stash.ObjectsToManage.size(), 2u);
    Frames(1);
    EXPECT_TRUE(nearProp.ActiveSelf());
    EXPECT_FALSE(farProp.ActiveSelf());
    EXPECT_EQ(stash.FiledCount(), 2);
    // Sector 58 borders on 57, so the far prop is switched on.
    viewer->SetPosition({250, 10, 50});  // sector 57: 58 comes in, 55 stays around
    Run(2.5);
    EXPECT_TRUE(farProp.ActiveSelf());
    // Sector 99 in the far corner, whose block reaches neither prop.
    viewer->SetPosition({450, 10, 450});
    Run(2.5);
    EXPECT_FALSE(farProp.ActiveSelf());
    EXPECT_FALSE(nearProp.ActiveSelf());
}

TEST_F(Sectors, LevelPropsAreMadeOncePerHandlerThenFiled) {
    auto data = std::make_shared<LevelObjectsData>();
    data->list = {{{40, 0, 40}, {2, 2, 2}, {1, 0, 0, 0}, "cone", "Cone A"},
                  {{200, 0, 10}, {1, 1, 1}, {1, 0, 0, 0}, "cone", "Cone B"},
                  {{0, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}, "unknown", "Skipped"}};
    // The name cone links the template to the entries in the list; the third entry names a prefab
    // that no template carries.
    engine::Template cone{"Cone", [](engine::SceneObject& root) { root.Add<RunTimeGenObj>().prefabName = "cone"; }};
    auto& handlerObject = engine->CreateObject("Props");
    auto& handler = handlerObject.Add<LevelObjectsHandler>();
    handler.listData = data;
    handler.prefabsToGenerate = {cone};
    handler.AvailableRamMb = 0;
    auto& manager = engine->CreateObject("LevelObjects").Add<LevelObjectsManager>();
    manager.levelObjectsHandlers = {handler};
    engine->CreateObject("Stash").Add<StashManager>();
    Run(1);
    EXPECT_EQ(handlerObject.ChildCount(), 2);
    EXPECT_EQ(handlerObject.Child(0).Name(), "Cone A");
    EXPECT_EQ(handlerObject.Child(0).LocalScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_FALSE(manager.Owner().ActiveSelf());  // done, switched off
    // Calling the generator directly shows that the handler itself remembers its work, apart from
    // the manager that has switched off.
    handler.generateObjects(true);
    EXPECT_EQ(handlerObject.ChildCount(), 2);  // made already

    auto& appear = engine->CreateObject("Appearance").Add<ObjAppearanceManager>();
    appear.player = *viewer;
    // Nothing was handed over by the test: the props made earlier have been filed with the
    // appearance manager.
    EXPECT_EQ(appear.Count(), 2);
    Run(1);
    // Cone A at 40, 40 is about 14 units from the viewer on the ground.
    EXPECT_TRUE(handlerObject.Child(0).ActiveSelf());
    EXPECT_FALSE(handlerObject.Child(1).ActiveSelf());  // 150 units from the viewer
}
