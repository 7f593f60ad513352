// The interface's batch: window pixels from the bottom left, clipping, and batching by texture.
#include <gtest/gtest.h>

#include "engine/render/debug_gui.h"
#include "engine/render/ui_batch.h"
#include "scene_kit.h"

using namespace engine;
using test_render::World;

namespace {

TEST(UiBatch, ATextureOrClipChangeStartsABatchAndClipsNest) {
    UiBatch batch;
    batch.Begin({100, 50}, {0, 0, 100, 50});
    auto a = Texture::FromPixels("a", 1, 1, {255, 0, 0, 255});
    batch.Rect({0, 0, 10, 10}, Vec4{1}, a);
    batch.Rect({10, 0, 10, 10}, Vec4{1}, a);
    batch.Rect({20, 0, 10, 10}, Vec4{1});
    batch.PushClip({5, 5, 50, 50});
    batch.PushClip({0, 0, 20, 20});
    EXPECT_EQ(batch.CurrentClip(), (Vec4{5, 5, 15, 15}));
    batch.Rect({0, 0, 10, 10}, Vec4{1});
    batch.PopClip();
    batch.PopClip();
    EXPECT_EQ(batch.CurrentClip(), (Vec4{0, 0, 100, 50}));
    ASSERT_EQ(batch.Batches().size(), 3u);
    EXPECT_EQ(batch.Batches()[0].vertexCount, 12u);
    EXPECT_EQ(batch.Batches()[2].clip, (Vec4{5, 5, 15, 15}));
}

struct Painter : UiPainter {
    std::function<void(UiBatch&)> paint;
    void Paint(UiBatch& b) override { paint(b); }
};

TEST(UiBatch, PaintsInWindowPixelsFromTheBottomLeftAndHonoursTheClip) {
    World world(DrawMode::Offscreen, {64, 36});
    Painter painter;
    painter.paint = [](UiBatch& b) {
        b.Rect({0, 0, 8, 8}, {1, 0, 0, 1});  // bottom-left corner
        b.PushClip({40, 0, 24, 36});
        b.Rect({32, 20, 32, 16}, {0, 1, 0, 1});  // only its right part survives the clip
        b.PopClip();
    };
    AddUiPainter(painter);
    world.Frame();
    EXPECT_GT(world.Pixel(2, 33).x, 0.9f) << "bottom-left square, read from the top-first picture";
    EXPECT_LT(world.Pixel(2, 2).x, 0.1f);
    EXPECT_GT(world.Pixel(50, 5).y, 0.9f);
    EXPECT_LT(world.Pixel(35, 5).y, 0.1f) << "clipped away";
    RemoveUiPainter(painter);
    world.Frame();
    EXPECT_LT(world.Pixel(2, 33).x, 0.1f);
}

}  // namespace

namespace {

TEST(UiBatch, DebugWindowsPaintOverThePictureUntilRemoved) {
    World world(DrawMode::Offscreen, {320, 180});
    bool ran = false;
    const int id = DebugGui::AddWindow("Tuning", [&] {
        ran = true;
        DebugGui::Text("frame");
    });
    world.Frame();
    world.Frame();  // a new window takes its size on its second frame
    world.Keep("debug_gui");
    EXPECT_TRUE(ran);
    EXPECT_GT(test_render::Luma(world.Pixel(70, 70)), 0.05f) << "the window's body where it opens";
    DebugGui::RemoveWindow(id);
    world.Frame();
    EXPECT_LT(test_render::Luma(world.Pixel(70, 70)), 0.01f);
}

TEST(UiBatch, ASecondDebugWindowOpensBelowTheFirstNotOverIt) {
    World world(DrawMode::Offscreen, {320, 180});
    const int first = DebugGui::AddWindow("First", [] { DebugGui::Text("one"); });
    world.Frame();
    world.Frame();
    EXPECT_LT(test_render::Luma(world.Pixel(70, 140)), 0.01f) << "the first window reaches down to the test spot";
    const int second = DebugGui::AddWindow("Second", [] { DebugGui::Text("two"); });
    for (int i = 0; i < 3; ++i) world.Frame();  // its size on the first frame, its place on the next
    world.Keep("debug_gui_two");
    EXPECT_GT(test_render::Luma(world.Pixel(70, 70)), 0.05f) << "the first window stays where it opened";
    EXPECT_GT(test_render::Luma(world.Pixel(70, 140)), 0.05f) << "the second window is not below the first";
    DebugGui::RemoveWindow(first);
    DebugGui::RemoveWindow(second);
}

}  // namespace
