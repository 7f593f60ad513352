// The privacy panel's switches, the start preset and the loading screen's single load.
#include "game/core/start_up.h"
#include "core_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "game/core/base_profile.h"
#include "game/core/sound_manager.h"
#include "game/hud/menu_panels.h"

using namespace Game;
using Game::Managers::SoundManager;

namespace {
// Builds small scenes by hand for the privacy panel, the start presets and the tagged object list,
// and checks which objects end up active and which global switches change. Panel() makes the
// privacy panel and leaves its canvas group and loading screen in the fixture's pointers for the
// test to inspect. A stored acceptance has to be written before Panel() is called, because the
// panel is switched on inside it.
class StartUp : public test::EngineFixture {
protected:
    // Creates the panel inactive, wires its fields and only then switches it on, so its start-up
    // code finds the canvas group and loading screen set. Each call points group and loading at
    // new objects.
    GlobalComponent::PrivacyViewController& Panel() {
        auto& o = engine->CreateObject("Privacy");
        o.SetActive(false);
        group = &o.Add<engine::ui::CanvasGroup>();
        loading = &engine->CreateObject("Loading");
        // Starts inactive, so a later ActiveSelf() of true shows that the panel opened it.
        loading->SetActive(false);
        auto& p = o.Add<GlobalComponent::PrivacyViewController>();
        p.m_CanvasGroup = *group;
        p.loadingScreen = *loading;
        o.SetActive(true);
        return p;
    }
    engine::ui::CanvasGroup* group = nullptr;
    engine::SceneObject* loading = nullptr;
};
}  // namespace

TEST_F(StartUp, AnEarlierAcceptanceSkipsThePanelWithoutMutingAnything) {
    BaseProfile::StoreValue(true, "PPConfirmed");
    auto& p = Panel();
    Frames(1);
    EXPECT_FALSE(p.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha, 0);
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_FALSE(SoundManager::MusicMuted());
}

TEST_F(StartUp, LeavingDuringTheAcceptWaitRestoresMusicAndTheBackKey) {
    auto& p = Panel();
    Frames(1);
    EXPECT_FLOAT_EQ(group->Alpha, 1);
    EXPECT_TRUE(SoundManager::MusicMuted());
    EXPECT_FALSE(BackButton::BackButtonsActive());
    p.Confirm();
    EXPECT_TRUE(BaseProfile::ResolveValue<bool>("PPConfirmed", false));
    EXPECT_TRUE(loading->ActiveSelf());
    engine->Destroy(p.Owner());  // the menu loaded before the accept clip ended
    // A frame passes after the destruction before the checks, so the clean-up that goes with it
    // has had its turn.
    Frames(1);
    EXPECT_FALSE(SoundManager::MusicMuted());
    EXPECT_TRUE(BackButton::BackButtonsActive());
}

TEST_F(StartUp, TheStartPresetNeedsAValidIndex) {
    auto& o = engine->CreateObject("Presets");
    o.SetActive(false);
    auto& settings = o.Add<GlobalComponent::InisialGameSettings>();
    auto& shown = engine->CreateObject("Shown");
    shown.SetActive(false);
    auto& env = engine->CreateObject("Env");
    env.SetActive(false);
    settings.Env = env;
    // Three presets make 0 to 2 the valid indices, and just the first one lists an object to show.
    settings.inisialSettings = {{nullptr, {shown}, {}}, {nullptr, {}, {}}, {nullptr, {}, {}}};
    o.SetActive(true);  // the default index 4 has no preset
    // The environment is switched on even though no preset was applied.
    EXPECT_TRUE(env.ActiveSelf());
    EXPECT_FALSE(shown.ActiveSelf());
    // Below the range, the call changes nothing; index 0 then shows that the same preset does
    // work.
    settings.ApplySettings(-1);
    EXPECT_FALSE(shown.ActiveSelf());
    settings.ApplySettings(0);
    EXPECT_TRUE(shown.ActiveSelf());
}

#include "game/core/tag_object.h"

namespace {
class TagListener : public engine::Component {
public:
    // One entry per notification: the length of the list passed, and whether it was a removal.
    std::vector<std::pair<size_t, bool>> changes;
    void Changed(const std::string&, const std::vector<engine::SceneObject*>& list, bool removal) {
        changes.emplace_back(list.size(), removal);
    }
};
}  // namespace

TEST_F(StartUp, TaggedObjectsAreListedOnceAndListenersHearEveryChange) {
    using Tiverlund::Quality::TagObjectHandler;
    auto& a = engine->CreateObject("A");
    a.SetTag("Lamp");
    a.Add<Tiverlund::Quality::TagObject>();
    auto& listener = engine->CreateObject("Listener").Add<TagListener>();
    auto& handler = TagObjectHandler::Instance();
    handler.RegisterChangeListener(listener, &TagListener::Changed, "Lamp");
    handler.AddObject(a, "Lamp");  // already listed
    a.SetActive(false);
    // Exactly two notifications come out of the three calls: one with a single listed object, then
    // a removal that leaves none. A second listing of the same object would have given a length of
    // 2.
    EXPECT_EQ(listener.changes, (std::vector<std::pair<size_t, bool>>{{1, false}, {0, true}}));
}
