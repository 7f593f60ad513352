#pragma once
// An engine with the input and UI services, one 1920x1080 canvas on a 1280x720 screen, and fingers.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input_module.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"

namespace test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.AddModule<engine::input::InputModule>();
        engine.AddModule<engine::ui::UiModule>();
        engine.RegisterScene("Empty", [](engine::Scene&) {});
        engine.LoadScene("Empty");
        engine.Frame(1.0 / 30);
        engine::ui::Screen::Set({1280, 720});
        canvas = &engine.CreateObject("Canvas").Add<engine::ui::Canvas>();
    }
    void TearDown() override {
        engine.Shutdown();
        EXPECT_EQ(engine.CaughtExceptions(), 0);
    }

    /// A child rectangle of `parent` (the canvas by default), centred on `pos` (canvas units from the centre).
    engine::SceneObject& Panel(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                               engine::SceneObject* parent = nullptr) {
        auto& o = (parent ? *parent : canvas->Owner()).AddChild(name);
        auto& rt = engine::ui::RectOf(o);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return o;
    }

    /// Runs one frame with these pointer events and keys.
    void Frame(std::vector<engine::PointerEvent> pointers = {}, std::vector<engine::KeyEvent> keys = {},
               float wheel = 0) {
        for (auto& k : keys) {
            auto it = std::find(input.held.begin(), input.held.end(), k.key);
            if (k.down && it == input.held.end()) input.held.push_back(k.key);
            if (!k.down && it != input.held.end()) input.held.erase(it);
        }
        input.pointers = std::move(pointers);
        input.keys = std::move(keys);
        input.wheel = wheel;
        engine.GetModule<engine::input::InputModule>()->Feed(input, captured);
        engine.Frame(1.0 / 30);
    }
    static engine::PointerEvent Down(int64_t id, engine::Vec2 p) { return {id, engine::PointerPhase::Down, p}; }
    static engine::PointerEvent Move(int64_t id, engine::Vec2 p) { return {id, engine::PointerPhase::Move, p}; }
    static engine::PointerEvent Up(int64_t id, engine::Vec2 p) { return {id, engine::PointerPhase::Up, p}; }
    void Tap(engine::Vec2 p) {
        Frame({Down(1, p)});
        Frame({Up(1, p)});
    }

    engine::Engine engine;
    engine::FrameInput input;
    bool captured = false;  ///< the mouse is captured for looking around
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace test
