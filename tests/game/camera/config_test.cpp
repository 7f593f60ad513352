// Parameter sets: the blend curve, switching mid-blend, and parameter files that add, override or are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/camera/camera_utils.h"
#include "game/camera/config.h"

using namespace Game::Character;
using Config::ThirdPersonConfig;

namespace {
// Switches, blends and reloads camera parameter sets, and reads the values back by key.
// SetCameraMode picks a set, an engine frame moves the clock, and Update then carries the shown
// values toward that set, so the tests call the two in that order. A read with one name gives the
// shown, possibly blended value; a read with two names gives what the named set stores.
// Deserialize merges a file into the built-in sets or leaves them as they were.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("Empty", [](engine::Scene&) {});
        engine.LoadScene("Empty");
    }
    ThirdPersonConfig& Make() { return engine.CreateObject("Camera").Add<ThirdPersonConfig>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 40);  // 0.025 s a frame
    }
    engine::Engine engine;
};
}  // namespace

TEST(CameraCurves, BlendCurvesHitTheirMidpoints) {
    EXPECT_FLOAT_EQ(Utils::Interpolation::LerpS(0, 10, 0.5f), 5);
    // Halfway in time this curve has covered 0.625 of the way and the next one 0.375, so they lead
    // and lag the symmetric one by the same amount.
    EXPECT_FLOAT_EQ(Utils::Interpolation::LerpS2(0, 10, 0.5f), 6.25f);
    EXPECT_FLOAT_EQ(Utils::Interpolation::LerpS3(0, 10, 0.5f), 3.75f);
    EXPECT_EQ(Utils::Math::VectorXZ({0, 5, 0}), engine::Vec3{0});
}

TEST_F(ConfigTest, AimBlendsTheFieldOfViewFrom60To40InAQuarterSecond) {
    auto& c = Make();
    EXPECT_EQ(c.GetCurrentMode(), "Default");
    EXPECT_FLOAT_EQ(c.GetFloat("FOV"), 60);
    EXPECT_TRUE(c.SetCameraMode("Aim"));
    // False means that no switch took place: the set is already current, or, in the next line,
    // unknown. Neither call disturbs the running blend, as the values below show.
    EXPECT_FALSE(c.SetCameraMode("Aim"));
    EXPECT_FALSE(c.SetCameraMode("NoSuchSet"));
    for (int i = 0; i < 5; ++i) {  // 0.125 s: t = 0.5
        engine.Frame(1.0 / 40);
        c.Update();
    }
    // At half time the curve has covered 0.625 of the way: 60 - 0.625 * 20 = 47.5.
    EXPECT_NEAR(c.GetFloat("FOV"), 47.5f, 0.05f);
    EXPECT_FLOAT_EQ(c.GetFloat("FollowCoef"), 1 - 0.625f);
    for (int i = 0; i < 5; ++i) {
        engine.Frame(1.0 / 40);
        c.Update();
    }
    EXPECT_FLOAT_EQ(c.GetFloat("FOV"), 40);
}

TEST_F(ConfigTest, ASwitchMidBlendStartsFromTheValuesShown) {
    auto& c = Make();
    c.SetCameraMode("Aim");
    for (int i = 0; i < 5; ++i) {
        engine.Frame(1.0 / 40);
        c.Update();
    }
    float shown = c.GetFloat("FOV");
    c.SetCameraMode("Default");
    engine.Frame(1.0 / 40);
    c.Update();
    // One frame into the way back the value has to rise from the one shown, and the next check
    // rules out a jump straight to 60.
    EXPECT_GT(c.GetFloat("FOV"), shown);
    EXPECT_LT(c.GetFloat("FOV"), 60 - 1);
}

TEST_F(ConfigTest, NamedSetReadsAndWritesFollowTheirRules) {
    auto& c = Make();
    // An unknown set answers -1, whereas an unknown key in the current set throws, as the last
    // check here shows.
    EXPECT_FLOAT_EQ(c.GetFloat("NoSet", "FOV"), -1);
    EXPECT_FLOAT_EQ(c.GetFloat("SuperFlyNearWalls", "RotationYMax"), 50);
    for (int i = 0; i < 12; ++i) {  // past the first blend's quarter second
        engine.Frame(1.0 / 40);
        c.Update();
    }
    // This writes the stored set; the shown value follows at the next Update.
    c.SetFloat("Default", "FOV", 70);
    c.Update();
    EXPECT_FLOAT_EQ(c.GetFloat("FOV"), 70);  // a blend that has ended copies the stored set at once
    EXPECT_FALSE(c.GetBool("Orthographic"));
    EXPECT_THROW(c.GetFloat("NoKey"), std::out_of_range);
}

namespace {
void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anyone reads it.
    std::ofstream(path) << text;
}
}  // namespace

TEST_F(ConfigTest, AFileOverridesDefaultAndAddsASetWithItsTransition) {
    std::string dir = testing::TempDir() + "/camera-config-file/";
    std::string path = dir + "ThirdPersonConfig.json";
    // "Default" exists already and may list only the keys it changes. "Close" is new and lists a
    // full set; a new set with FOV alone is refused in the next test.
    WriteFile(path, R"({"Default":{"Distance":["Range",4,0,10],"TargetOffset":["Vector3",0.5,2,0]},
        "Close":{"FOV":["Range",50,20,100],"Distance":["Range",1,0,10],"RotationSpeedX":["Range",8,0,10],
        "RotationSpeedY":["Range",5,0,10],"RotationYMax":["Range",80,0,80],"RotationYMin":["Range",-80,-80,0],
        "TargetOffset":["Vector3",0,0,0],"FollowCoef":["Range",1,0,10],"Spring":["Range",0,0,1],
        "DefaultYRotation":["Range",0,-80,80],"AutoYRotation":["Range",0,0,1],"DeadZone":["Vector2",0,0],
        "Orthographic":["Bool",false]},
        "Transitions":{"Close":0.5}})");
    auto& c = Make();
    c.Deserialize(path);
    EXPECT_FLOAT_EQ(c.GetFloat("Default", "Distance"), 4);
    EXPECT_EQ(c.GetVector3("Default", "TargetOffset"), engine::Vec3(0.5f, 2, 0));
    EXPECT_FLOAT_EQ(c.GetFloat("Aim", "FOV"), 40);  // the other built-in sets stay
    EXPECT_TRUE(c.SetCameraMode("Close"));
    EXPECT_FLOAT_EQ(c.GetTransitionTime("Close"), 0);
}

TEST_F(ConfigTest, ADamagedFileLeavesTheBuiltInSetsAndSaysSoOnce) {
    std::string path = testing::TempDir() + "/camera-config-bad/ThirdPersonConfig.json";
    // In turn: text where a number belongs, the wrong type for a known key, a new set lacking most
    // keys, text that is not JSON, and a number too large for a double.
    for (const char* bad :
         {R"({"Default":{"FOV":["Range","sixty",20,100]}})", R"({"Default":{"FOV":["Bool",true]}})",
          R"({"New":{"FOV":["Range",50,20,100]}})", "{not json", R"({"Default":{"FOV":["Range",1e999,0,1]}})"}) {
        WriteFile(path, bad);
        // A fresh component for each text, so that nothing from one round can hide a failure in
        // the next.
        auto& c = Make();
        c.Deserialize(path);
        EXPECT_FLOAT_EQ(c.GetFloat("Default", "FOV"), 60) << bad;
        EXPECT_FALSE(c.Params.ContainsKey("New")) << bad;
        EXPECT_NE(engine::Log::RecentLines(1).back().find("are ignored"), std::string::npos) << bad;
    }
}
