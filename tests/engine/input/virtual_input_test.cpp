// The registry of named virtual axes and buttons.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/button_handler.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/scene_object.h"

using namespace engine;
using namespace engine::input;

// Every test starts with a loaded scene and one finished frame, so presses made in the test body
// belong to a frame of their own.
class VirtualInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("Empty", [](Scene&) {});
        engine.LoadScene("Empty");
        engine.Frame(1.0 / 30);
    }
    void TearDown() override { engine.Shutdown(); }
    Engine engine;
};

TEST_F(VirtualInputTest, ATakenAxisNameIsRefusedAndTheFirstStays) {
    auto first = std::make_unique<VirtualAxis>("Horizontal");
    first->Update(0.5f);
    // The error count is shared by the whole program, so the test compares against its value here
    // and not against zero.
    int errors = Log::ErrorCount();
    VirtualAxis second("Horizontal");
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_NE(Log::RecentLines(1).back().find("There is already a virtual axis named Horizontal registered."),
              std::string::npos);
    // A refused axis still keeps its own value. The -1 stays hidden behind the first axis and
    // shows as soon as this one is registered below.
    second.Update(-1);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.5f);
    EXPECT_FALSE(second.Registered());
    // Once the owner removes it, the name is free again.
    first.reset();
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(VirtualInput::RegisterAxis(second));
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), -1.0f);
    // An unknown name reads 0 and registers nothing.
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Nobody"), 0.0f);
    EXPECT_FALSE(VirtualInput::AxisExists("Nobody"));
}

TEST_F(VirtualInputTest, ButtonsAreHeldAndGoDownAndUpForOneFrame) {
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
    EXPECT_TRUE(VirtualInput::ButtonExists("Jump")) << "reading registers the name";
    VirtualInput::SetButtonDown("Jump");
    EXPECT_TRUE(VirtualInput::GetButtonDown("Jump"));
    EXPECT_TRUE(VirtualInput::GetButton("Jump"));
    // Down and up each last for the frame in which they were set, while the held state stays until
    // SetButtonUp.
    engine.Frame(1.0 / 30);
    EXPECT_FALSE(VirtualInput::GetButtonDown("Jump"));
    VirtualInput::SetButtonDown("Jump");  // already held: no new press
    EXPECT_FALSE(VirtualInput::GetButtonDown("Jump"));
    VirtualInput::SetButtonUp("Jump");
    EXPECT_TRUE(VirtualInput::GetButtonUp("Jump"));
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
    engine.Frame(1.0 / 30);
    EXPECT_FALSE(VirtualInput::GetButtonUp("Jump"));
}

TEST_F(VirtualInputTest, AButtonHandlerReleasesWhatItHoldsWhenDisabled) {
    auto& handler = engine.CreateObject("Fire").Add<ButtonHandler>();
    // The name must be set before the press, since it decides which virtual button the handler
    // drives.
    handler.Name = "Fire";
    handler.SetDownState();
    EXPECT_TRUE(VirtualInput::GetButton("Fire"));
    // Nothing sends an up here: disabling the handler is itself the release, so a button cannot
    // stay held by a handler that is switched off.
    handler.SetEnabled(false);
    EXPECT_FALSE(VirtualInput::GetButton("Fire"));
}
