#include "content/screens/screen_kit.h"
#include "content/services/ads_objects.h"
#include "content/sounds/sound_bank.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/main_thread_executer.h"
#include "game/core/point_sound_manager.h"
#include "game/core/start_up.h"
#include "game/player/player_info_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/close_on_idle.h"
#include "game/services/start_up_services.h"

namespace Content {

namespace {

namespace S = Screens;
using engine::Vec2;

constexpr const char* kPolicyText =
    "Skywarden keeps your progress and settings on this device only. It sends nothing anywhere and shows only "
    "its own in-game offers. Read the full policy, or accept to start playing.";
// The game has no web page: the whole policy is read here, in the game.
constexpr const char* kFullPolicyText =
    "What is kept: your progress, your purchases with in-game money, your settings and a play log, all in the "
    "game's data folder on this computer. Delete that folder and they are gone.\n\n"
    "What is sent: nothing. The game opens no network connection, and its offers and videos are its own screens, "
    "made and shown inside the game.\n\n"
    "What is bought: nothing with real money. Coins and gems are earned in play.";

engine::SceneObject& BuildLoadingScreen(engine::SceneObject& canvas) {
    auto& screen = S::FullPanel(canvas, "LoadingScreen", S::Colors::Backdrop);
    S::Label(screen, "Title", "SKYWARDEN", Vec2{0, 120}, Vec2{1400, 200}, 150, engine::ui::TextAnchor::MiddleCenter,
             true);
    S::Label(screen, "LoadingText", "Loading...", Vec2{0, -160}, Vec2{800, 80}, 48).Color = S::Colors::Muted;
    screen.Add<Game::GlobalComponent::LoadingScreen>();
    screen.SetActive(false);  // the privacy panel starts it
    return screen;
}

/// The full policy, in place of the question while it is read.
engine::SceneObject& BuildPolicyBox(engine::SceneObject& holder) {
    auto& box = S::Panel(holder, "PolicyBox", Vec2{0, 0}, Vec2{1400, 860});
    S::Label(box, "PolicyTitle", "Privacy policy", Vec2{0, 340}, Vec2{1200, 90}, 64,
             engine::ui::TextAnchor::MiddleCenter, true);
    S::Label(box, "PolicyText", kFullPolicyText, Vec2{0, 20}, Vec2{1240, 500}, 36, engine::ui::TextAnchor::UpperLeft);
    box.SetActive(false);
    return box;
}

void BuildPrivacyPanel(engine::SceneObject& canvas, engine::SceneObject& loadingScreen) {
    auto& holder = S::FullPanel(canvas, "PrivacyPanel", S::Colors::Backdrop);
    auto& group = holder.Add<engine::ui::CanvasGroup>();
    auto& box = S::Panel(holder, "PrivacyBox", Vec2{0, 0}, Vec2{1200, 640});
    S::Label(box, "PrivacyTitle", "Your privacy", Vec2{0, 220}, Vec2{1000, 90}, 64,
             engine::ui::TextAnchor::MiddleCenter, true);
    S::Label(box, "PrivacyText", kPolicyText, Vec2{0, 40}, Vec2{1000, 240}, 38, engine::ui::TextAnchor::UpperCenter);
    auto& link =
        S::MakeButton(box, "PrivacyLink", "Read the policy", Vec2{-260, -210}, Vec2{440, 110}, S::Colors::Navy);
    auto& accept = S::MakeButton(box, "AcceptButton", "Accept", Vec2{260, -210}, Vec2{440, 110});

    auto& privacy = holder.Add<Game::GlobalComponent::PrivacyViewController>();
    privacy.m_CanvasGroup = group;
    privacy.loadingScreen = loadingScreen;
    privacy.m_AcceptSound = Sounds::AcceptChime();
    accept.OnClick.AddAuthored(privacy, &Game::GlobalComponent::PrivacyViewController::Confirm);

    engine::Ref<engine::SceneObject> policy = BuildPolicyBox(holder);
    engine::Ref<engine::SceneObject> question = box;
    link.OnClick.AddAuthored(privacy, [policy, question] {
        question->SetActive(false);
        policy->SetActive(true);
    });
    S::MakeButton(*policy, "PolicyBack", "Back", Vec2{0, -300}, Vec2{440, 110})
        .OnClick.AddAuthored(privacy, [policy, question] {
            policy->SetActive(false);
            question->SetActive(true);
        });
}

/// The device's services: push gifts (on a persistent object, so gifts reach the city), consent, the notification
/// permission, the idle quit and its plugin bridge, the launch counter and analytics. The service gate is made by
/// its first user, the loading screen's remote parameters, so the start keeps its timing.
void BuildStartUpServices(engine::Scene& scene) {
    auto& services = scene.CreateRoot("StartUpServices");
    services.Add<Game::FbInisializer>();
    services.Add<Game::GDPRScript>();
    services.Add<Game::NotificationPermission>();
    services.Add<Game::UseOfRemoteConfig>();
    auto& persistent = scene.CreateRoot("DeviceServices");
    persistent.Add<Game::FirebaseMessaging>();
    persistent.Add<Game::CloseOnIdle>();
    persistent.Add<Tiverlund::UseOfPrefListner>();
    // Lives with the first scene, which lasts until the gate opens.
    auto& analytics = scene.CreateRoot("AnalyticsManager");
    analytics.Add<Tiverlund::Analytics::Adapter::FirebaseAnalyticsAdapter>();
    analytics.Add<Tiverlund::Analytics::Adapter::FacebookAnalyticsAdapter>();
    analytics.Add<Tiverlund::Analytics::Adapter::EngineAnalyticsAdapter>();
    analytics.Add<Tiverlund::Analytics::AnalyticsManager>();
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
    scene.CreateRoot("SplashRoot");
    // Rewarded answers reach the game through this queue; it is never made on demand.
    scene.CreateRoot("MainThreadExecuter").Add<Game::GlobalComponent::MainThreadExecuter>();
    // The player's counters live from the first scene on and keep their object across loads.
    scene.CreateRoot("PlayerInfoManager").Add<Game::PlayerInfoManager>();

    // The menu's music lives from here on; it plays only in the menu once the benchmark has run.
    auto& music = scene.CreateRoot("BackgroundMusic");
    music.Add<engine::AudioSource>();
    auto& background = music.Add<Game::BackgroundMusic>();
    background.Clips = Sounds::MenuTracks();
    background.TimeQuestClip = Sounds::TimeQuestTrack();

    BuildStartUpServices(scene);
    Services::BuildAdsObjects(scene);
    Services::BuildOpenAppAd(scene);

    auto& canvas = S::MakeCanvas(scene, "SplashCanvas");
    auto& loading = BuildLoadingScreen(canvas);
    BuildPrivacyPanel(canvas, loading);
}

}  // namespace Content
