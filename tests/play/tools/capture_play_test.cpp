// The capture tools in the development tools scene: the map capture, the minimap snapshot and the numbered
// screenshots in each format write pictures that open, and a deleted screenshot never gets another overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/platform.h"
#include "game/tools/capture_tools.h"
#include "play/harness/play.h"

using Game::Tools::Ulbar;
using play::Play;
namespace fs = std::filesystem;

namespace {

// Read in binary, so no newline translation changes the length that the PPM and RAW checks compare
// to the byte. A file that does not open gives an empty vector, which fails each check made on it.
std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The width and height a PNG file's header gives; zero when the file is no PNG.
engine::Vec2i PngSize(const fs::path& path) {
    const std::vector<uint8_t> b = Bytes(path);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The two sizes are the last fields read, at bytes 16 to 19 and 20 to 23, so 24 bytes must be
    // there. The length is tested first, as the signature comparison reads eight bytes without a
    // bound of its own.
    if (b.size() < 24 || !std::equal(std::begin(signature), std::end(signature), b.begin())) return {0, 0};
    // PNG stores its numbers with the highest byte first: 00 00 04 00 gives 4 << 8 = 1024.
    auto be = [&](size_t at) { return int(b[at]) << 24 | int(b[at + 1]) << 16 | int(b[at + 2]) << 8 | int(b[at + 3]); };
    return {be(16), be(20)};
}

// The window's 640x360 differs from every picture size expected below, so a tool that merely saved
// the window at its own size would fail.
play::PlayOptions ToolsScene() {
    play::PlayOptions o = play::InGame();
    o.scene = "Tools";
    o.draws = true;
    o.size = {640, 360};
    return o;
}

TEST(CapturePlay, TheMapToolsWritePicturesOfTheirSize) {
    Play p(ToolsScene());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Tools"); }));
    p.Frames(2);
    const fs::path data = engine::Platform::Current().DataDir();
    p.Press(engine::Key::Space);
    p.Frames(1);
    EXPECT_EQ(PngSize(data / "MapCapture.png"), (engine::Vec2i{1024, 1024}));

    auto* snapshot = p.Engine().FindObjectOfType<Game::Tools::SnapShotForMiniMap>();
    ASSERT_NE(snapshot, nullptr);
    ASSERT_TRUE(snapshot->TakeSnapshot());
    EXPECT_EQ(PngSize(snapshot->ImagePath()), (engine::Vec2i{1024, 1024}));
    std::string bare;
    const std::string path = Game::Tools::SnapShotForMiniMap::SnapshotName(800, 600, bare);
    // Only the start of the name is fixed here; whatever follows the last underscore is left open.
    // The full path is then checked against that same bare name.
    EXPECT_EQ(bare.rfind("MapSnapshot_Tools_800x600_", 0), 0u) << bare;
    EXPECT_EQ(path, data.string() + Game::Tools::SnapShotForMiniMap::folderPath + bare + ".png");
}

TEST(CapturePlay, ScreenshotsOpenInEachFormatAndNoneIsOverwritten) {
    Play p(ToolsScene());
    ASSERT_TRUE(p.Until(5, [&] { return p.SceneIs("Tools"); }));
    auto* shots = p.Engine().FindObjectOfType<Ulbar>();
    ASSERT_NE(shots, nullptr);
    shots->captureWidth = 160;
    shots->captureHeight = 90;
    // Three bytes a pixel: 160 * 90 * 3 = 43200. RAW must be just that long, and PPM 14 bytes
    // longer for its header, 43214.
    const size_t rgb = 160 * 90 * 3;
    struct Case {
        Ulbar::Format format;
        std::function<bool(const std::vector<uint8_t>&)> opens;
    };
    const std::string ppmHeader = "P6\n160 90\n255\n";
    const Case cases[] = {
        {Ulbar::Format::PPM,
         [&](const auto& b) {
             return b.size() == ppmHeader.size() + rgb && std::equal(ppmHeader.begin(), ppmHeader.end(), b.begin());
         }},
        {Ulbar::Format::RAW, [&](const auto& b) { return b.size() == rgb; }},
        {Ulbar::Format::JPG, [](const auto& b) { return b.size() > 4 && b[0] == 0xff && b[1] == 0xd8; }},
        {Ulbar::Format::PNG, [](const auto& b) { return b.size() > 8 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G'; }},
    };
    const fs::path folder = fs::path(engine::Platform::Current().DataDir()) / "screenshots";
    for (const Case& c : cases) {
        shots->format = c.format;
        shots->folder.clear();  // counts this format's files again
        p.Press(Ulbar::kShotKey);
        p.Frames(1);
        // The picture may still be on its way to disk after the frame, so the writers are joined
        // before the file is looked for.
        shots->JoinWriters();
        const std::string ext = Ulbar::Extension(c.format);
        const fs::path file = folder / ("screen_160x90_0." + ext);
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_TRUE(c.opens(Bytes(file))) << ext;
    }

    // Two PPM shots, the first deleted: the count of files names the second, which must be kept.
    shots->format = Ulbar::Format::PPM;
    shots->CaptureScreenshot();
    p.Frames(1);
    shots->JoinWriters();
    ASSERT_TRUE(fs::exists(folder / "screen_160x90_1.ppm"));
    fs::remove(folder / "screen_160x90_0.ppm");
    const auto kept = fs::last_write_time(folder / "screen_160x90_1.ppm");
    // Forces a new count with one PPM left. That count alone would give 1, the name of the
    // surviving file, so the expected answer is 2.
    shots->folder.clear();
    EXPECT_EQ(shots->uniqueFilename(160, 90), (folder / "screen_160x90_2.ppm").string());
    EXPECT_EQ(fs::last_write_time(folder / "screen_160x90_1.ppm"), kept);
}

}  // namespace
