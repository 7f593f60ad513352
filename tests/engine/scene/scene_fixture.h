/*
 * Runs a real engine for each test, with an empty scene loaded before the body and a shutdown
 * after it. A test creates objects, adds components and moves time on by whole frames; nothing
 * steps between those calls. Recorder components write their callbacks to the fixture's journal,
 * which the test compares with the expected order. Caught exceptions are compared with the
 * expected count at the end, so a failure inside a callback cannot pass unnoticed.
 */
#pragma once
// A bare engine with one empty scene, stepped at 30 frames a second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace test {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("Empty", [](engine::Scene&) {});
        engine.LoadScene("Empty");
    }
    void TearDown() override {
        // Shut down before counting, so that exceptions caught during the shutdown are included.
        engine.Shutdown();
        EXPECT_EQ(engine.CaughtExceptions(), expectedExceptions);
    }
    void Frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) engine.Frame(seconds);
    }
    engine::SceneObject& Object(const std::string& name = "Object") { return engine.CreateObject(name); }

    engine::Engine engine;
    int expectedExceptions = 0;
    std::vector<std::string> j;  ///< the journal; a member so that it outlives the engine's shutdown
};

/// Records its callbacks in a shared journal.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* journal, std::string tag = {})
        : m_journal(journal), m_tag(std::move(tag)) {}
    void Note(const std::string& what) { m_journal->push_back(m_tag + what); }
    // Steps are counted and not noted, which keeps the journal free of one entry per frame.
    int frames = 0, physics = 0, late = 0;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note(Owner().ActiveInHierarchy() ? "enable" : "enable-inactive?"); }
    void OnStart() override { Note("start"); }
    // Asks the hierarchy at the moment of the call, which tells a disabled component from an
    // object gone inactive.
    void OnDisable() override { Note(Owner().ActiveInHierarchy() ? "disable(component)" : "disable(object)"); }
    void OnDestroy() override { Note("destroy"); }
    void FrameStep() override { ++frames; }
    void PhysicsStep() override { ++physics; }
    void LateFrameStep() override { ++late; }

private:
    std::vector<std::string>* m_journal;
    std::string m_tag;
};

}  // namespace test
