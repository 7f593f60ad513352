// The city's stored road maps: the baked files hold the graphs exported from the plan and read back to the same
// points and links; a damaged file is refused with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/city/road_graph.h"
#include "content/traffic/road_map_files.h"
#include "game/traffic/road_map_text.h"

namespace {

namespace fs = std::filesystem;
using namespace Content::Traffic;
using Game::Traffic::RoadMapText;
using Game::Traffic::RoadPointList;

// The process id in the folder's name keeps test processes that run side by side out of each
// other's files. The folder is not created here; the tests hand its path to BakeRoadMaps.
struct BakedFolder : testing::Test {
    fs::path folder = fs::temp_directory_path() / ("road_maps_" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(folder); }
    std::string File(const char* name) const { return (folder / name).string(); }
};

// Compares by position in the list, so both graphs must hold their points and links in the same
// order. A failed ASSERT leaves only this helper, before an index could run past the shorter list.
void ExpectSameGraph(const RoadPointList& a, const RoadPointList& b) {
    ASSERT_EQ(a.Size(), b.Size());
    for (size_t i = 0; i < a.Size(); ++i) {
        ASSERT_EQ(a[i].Point, b[i].Point) << i;
        EXPECT_EQ(a[i].LineCount, b[i].LineCount) << i;
        EXPECT_EQ(a[i].SpeedLimit, b[i].SpeedLimit) << i;
        ASSERT_EQ(a[i].RoadLinks.size(), b[i].RoadLinks.size()) << i;
        for (size_t k = 0; k < a[i].RoadLinks.size(); ++k) {
            // Links point into their own list, so the pointers always differ between the two;
            // their indices can be compared.
            EXPECT_EQ(a.IndexOf(a[i].RoadLinks[k].Link), b.IndexOf(b[i].RoadLinks[k].Link)) << i << " link " << k;
            EXPECT_EQ(a[i].RoadLinks[k].SpacerLineWidth, b[i].RoadLinks[k].SpacerLineWidth) << i << " link " << k;
        }
    }
}

TEST_F(BakedFolder, TheBakedMapsReadBackToTheGraphsOfThePlan) {
    std::string message;
    ASSERT_TRUE(BakeRoadMaps(folder.string(), &message)) << message;
    for (auto [file, graph] :
         {std::pair{RoadMapFile, &Content::City::CityRoads()}, {SidewalkMapFile, &Content::City::CitySidewalks()}}) {
        const std::string stored = StoredRoadMap(File(file), *graph);
        std::string why;
        auto fromFile = RoadMapText::Read(stored, &why);
        auto exported = RoadMapText::Read(ExportRoadMap(*graph));
        ASSERT_TRUE(fromFile && exported) << file << ": " << why;
        EXPECT_GT(fromFile->Size(), graph->Nodes.size()) << "long streets are split";
        ExpectSameGraph(*fromFile, *exported);
    }
    // No file: the plan is exported in memory, the same text.
    EXPECT_EQ(StoredRoadMap(File("absent.json"), Content::City::CityRoads()), CityRoadMapText());
}

TEST_F(BakedFolder, ADamagedFileIsRefusedWithItsReason) {
    ASSERT_TRUE(BakeRoadMaps(folder.string(), nullptr));
    // Read before the loop, because every pass overwrites the file.
    const std::string whole = StoredRoadMap(File(RoadMapFile), Content::City::CityRoads());
    // Cut in half, empty, and not the format at all. An empty file still exists, so it must be
    // refused rather than replaced by the plan as an absent one is.
    const std::string damaged[] = {whole.substr(0, whole.size() / 2), "", "not a road map"};
    for (const std::string& text : damaged) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // StoredRoadMap opens the file.
        std::ofstream(File(RoadMapFile), std::ios::trunc) << text;
        std::string why;
        EXPECT_FALSE(RoadMapText::Read(StoredRoadMap(File(RoadMapFile), Content::City::CityRoads()), &why));
        EXPECT_FALSE(why.empty()) << "a reason for the log";
    }
}

}  // namespace
