/*
 * Turns a quality level into render settings, fog, camera draw distance and traffic caps, and
 * keeps each choice in the save store. Changes of preset meet in SetQuality, which applies them if
 * asked, stores them and then raises UpdateQuality, on which the buttons and the slider read the
 * stored values back. Moving the draw distance takes a shorter path that raises no event. While
 * the game is paused, applying is handed to the waiting panel, which counts frames in a routine
 * and runs the callback at the end. The registered manager, the panel and the wait ids are
 * file-wide state, emptied by an engine reset.
 */
#include "game/core/quality_manager.h"

#include <climits>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "game/core/base_profile.h"
#include "game/core/gameplay_utils.h"

namespace Game {

namespace {
engine::Ref<QualityManager> g_instance;
engine::Ref<WaitingPanelController> g_waiting;
// Last wait id handed out, shared by all panels; the first id is INT_MIN + 1.
int g_lastId = INT_MIN;

constexpr const char* kQualityLevel = "QualityLevel";
constexpr const char* kFarClipPlane = "FarClipPlane";
constexpr const char* kMaxCountVehicles = "MaxCountVehicles";
constexpr const char* kMaxCountPedestrians = "MaxCountPedestrians";

// Both the manager and the waiting panel call this from OnCreate, so the flag keeps the reset hook
// from being added twice. The hook also drops the event's listeners and the traffic sink, which
// would otherwise outlive the objects they point to.
void RegisterReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::RegisterStaticReset([] {
        g_instance = nullptr;
        g_waiting = nullptr;
        g_lastId = INT_MIN;
        QualityManager::UpdateQuality().Clear();
        QualityManager::TrafficCapsSink() = nullptr;
    });
}

void SetGameCameraFarClip(float farClip) {
    if (auto* camera = engine::Camera::Main()) camera->FarClip = farClip;
}
}  // namespace

QualityManager& QualityManager::Instance() {
    if (auto* m = g_instance.TryGet()) return *m;
    throw std::runtime_error("QualityManager is not initialized");
}

engine::Event<>& QualityManager::UpdateQuality() {
    static engine::Event<> e;
    return e;
}

std::function<void(int, int)>& QualityManager::TrafficCapsSink() {
    static std::function<void(int, int)> sink;
    return sink;
}

int QualityManager::QualityLevel() { return BaseProfile::ResolveValue<int32_t>(kQualityLevel, LowQualityLevelIndex); }
void QualityManager::SetQualityLevel(int level) { BaseProfile::StoreValue(int32_t{level}, kQualityLevel); }
int QualityManager::FarClipPlane() { return BaseProfile::ResolveValue<int32_t>(kFarClipPlane, MinFarClipPlane); }
void QualityManager::SetFarClipPlane(int farClip) { BaseProfile::StoreValue(int32_t{farClip}, kFarClipPlane); }
int QualityManager::CountVehicles() { return BaseProfile::ResolveValue<int32_t>(kMaxCountVehicles, 4); }
int QualityManager::CountPedestrians() { return BaseProfile::ResolveValue<int32_t>(kMaxCountPedestrians, 4); }

// A stored level outside 7 to 9 counts as Low, so a button is always matched to one of the four
// tiers.
QualityLvls QualityManager::QualityLvl() {
    switch (QualityLevel()) {
        case MidQualityLevelIndex:
            return QualityLvls::Mid;
        case HighQualityLevelIndex:
            return QualityLvls::High;
        case UltraQualityLevelIndex:
            return QualityLvls::Ultra;
        default:
            return QualityLvls::Low;
    }
}

void QualityManager::ChangeQuality(QualityLvls tier, bool apply) {
    switch (tier) {
        case QualityLvls::Low:
            return SetQuality(6, 100, apply);
        case QualityLvls::Mid:
            return SetQuality(7, 170, apply);
        case QualityLvls::High:
            return SetQuality(8, 250, apply);
        case QualityLvls::Ultra:
            return SetQuality(9, 450, apply);
    }
}

// Same presets by raw level; a number other than 7, 8 or 9 ends up as level 6 with a far clip of
// 100.
void QualityManager::ChangeQuality(int level, bool apply) {
    switch (level) {
        case 7:
            return SetQuality(7, 170, apply);
        case 8:
            return SetQuality(8, 250, apply);
        case 9:
            return SetQuality(9, 450, apply);
        default:
            return SetQuality(6, 100, apply);
    }
}

// Fog begins at a quarter of the draw distance and is full at the far clip, so geometry fades out
// before it is cut. The quarter is an integer division: 170 gives a start of 42 and an end of 170.
// The lowest level runs without fog.
void QualityManager::Apply(int level, int farClip) {
    engine::RenderSettings::SetQualityLevel(level);
    auto& fog = engine::RenderSettings::Fog();
    fog.enabled = level != LowQualityLevelIndex;
    fog.start = static_cast<float>(farClip / 4);
    fog.end = static_cast<float>(farClip);
    SetGameCameraFarClip(static_cast<float>(farClip));
}

// With apply false the choice is stored and announced, but render settings, fog and camera stay as
// they are. When paused behind the panel, the store and the event still come at once and just
// Apply is late, so listeners may see the new level before the picture changes.
void QualityManager::SetQuality(int level, int farClip, bool apply) {
    if (apply) {
        auto* waiting = WaitingPanelController::Instance();
        // Without a waiting panel a paused change applies at once.
        if (GameplayUtils::OnPause() && waiting)
            waiting->StartWaiting([level, farClip] { Apply(level, farClip); }, kPausedApplyFrames);
        else
            Apply(level, farClip);
    }
    ChangeTrafficDensity(level);
    SetQualityLevel(level);
    SetFarClipPlane(farClip);
    // Raised last, because the listeners take no arguments and read the level and far clip from
    // the store.
    UpdateQuality().Raise();
}

// Rebuilds the fog range from the stored level and far clip, so it can be called after something
// else has altered the fog. It leaves the colour alone.
void QualityManager::ChangeFog(bool disable) {
    auto& fog = engine::RenderSettings::Fog();
    if (QualityLevel() == LowQualityLevelIndex || disable) {
        fog.enabled = false;
        return;
    }
    int farClip = FarClipPlane();
    fog.enabled = true;
    fog.start = static_cast<float>(farClip / 4);
    fog.end = static_cast<float>(farClip);
}

// The lowest level overwrites both stored caps with 3. Other levels send the stored caps again, so
// going up from the lowest level keeps 3 until a cap is set anew.
void QualityManager::ChangeTrafficDensity(int level) {
    if (level == LowQualityLevelIndex) {
        SetCountPedestrians(3);
        SetCountVehicles(3);
    } else {
        SetCountPedestrians(CountPedestrians());
        SetCountVehicles(CountVehicles());
    }
}

void QualityManager::SetCountPedestrians(int value) {
    BaseProfile::StoreValue(int32_t{std::clamp(value, MinCountPedestrians, MaxCountPedestrians)}, kMaxCountPedestrians);
    // The sink takes both caps in one call; -1 stands in the place of the one not being set. It
    // gets the raw value: 12 is stored as 10 but passed on as 12.
    if (auto& sink = TrafficCapsSink()) sink(-1, value);
}

void QualityManager::SetCountVehicles(int value) {
    BaseProfile::StoreValue(int32_t{std::clamp(value, MinCountVehicles, MaxCountVehicles)}, kMaxCountVehicles);
    if (auto& sink = TrafficCapsSink()) sink(value, -1);
}

// The value is cut to a whole number first so that camera, store and fog agree: 312.7 becomes 312
// for all three. The store must be written before ChangeFog, which reads the far clip from there.
void QualityManager::ChangeCameraCliping(float farClip) {
    int clip = static_cast<int>(farClip);
    SetGameCameraFarClip(static_cast<float>(clip));
    SetFarClipPlane(clip);
    ChangeFog(false);
}

void QualityManager::OnCreate() {
    RegisterReset();
    g_instance = this;
}

// Puts the saved settings into effect at scene start and, through the event, brings the controls
// in line with them.
void QualityManager::OnStart() { SetQuality(QualityLevel(), FarClipPlane(), true); }

void QualityManager::OnDestroy() {
    // Clears the registration just if it is its own, so a newer manager that has already taken the
    // place stays registered.
    if (g_instance == this) g_instance = nullptr;
}

// ------------------------------------------------------------------------------------------------ controls

void QualityButton::OnCreate() { QualityManager::UpdateQuality().Add(*this, &QualityButton::UpdateState); }

void QualityButton::UpdateState() {
    bool current = QualityManager::QualityLvl() == QualityLvl;
    if (auto* on = OnStateObject.TryGet()) on->SetActive(current);
    if (auto* off = OffStateObject.TryGet()) off->SetActive(!current);
}

void QualitySlider::OnCreate() {
    m_slider = Owner().GetInChildren<engine::ui::Slider>(true);
    if (auto* s = m_slider.TryGet()) {
        // The range clamps the slider's start value up to its low end and reports that as a change, which would
        // store the shortest draw distance over the player's at every start; the stored one is put back.
        int stored = QualityManager::FarClipPlane();
        s->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
        s->SetValue(static_cast<float>(stored));
    }
    QualityManager::UpdateQuality().Add(*this, &QualitySlider::UpdateState);
}

void QualitySlider::UpdateState() {
    if (auto* s = m_slider.TryGet()) s->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
}

// Without ApplyNow the distance is merely stored; camera and fog keep their old range until the
// settings are next applied. With it, a registered manager is required, as Instance throws
// otherwise.
void QualitySlider::ChangeValue(float value) {
    if (ApplyNow)
        QualityManager::Instance().ChangeCameraCliping(value);
    else
        QualityManager::SetFarClipPlane(static_cast<int>(value));
}

// ------------------------------------------------------------------------------------------------ waiting panel

WaitingPanelController* WaitingPanelController::Instance() {
    // Searches the scene when no panel is registered and remembers the find; the result is null if
    // there is no engine or no panel.
    if (auto* w = g_waiting.TryGet()) return w;
    if (auto* engine = engine::Engine::TryCurrent()) g_waiting = engine->FindObjectOfType<WaitingPanelController>();
    return g_waiting.TryGet();
}

void WaitingPanelController::OnCreate() {
    RegisterReset();
    g_waiting = this;
}

void WaitingPanelController::OnDestroy() {
    if (g_waiting == this) g_waiting = nullptr;
}

bool WaitingPanelController::IsActivate() const {
    auto* panel = PanelWaiting.TryGet();
    return panel && panel->ActiveSelf();
}

int WaitingPanelController::NextId() {
    int id = g_lastId + 1;
    // Wraps before the next increment could overflow: after INT_MAX is handed out, the next id is
    // INT_MIN + 1.
    g_lastId = id == INT_MAX ? INT_MIN : id;
    return id;
}

void WaitingPanelController::StartWaiting(std::function<void()> callback, int frameCount) {
    if (auto* panel = PanelWaiting.TryGet()) panel->SetActive(true);
    int id = NextId();
    // The id is entered with an empty handle before the routine starts, so RemoveId finds it
    // however early the wait ends. The handle is filled in afterwards only if the entry still
    // exists, or a finished wait would be put back and hold the panel open.
    m_waits[id] = engine::RoutineHandle{};
    auto handle = StartRoutine(WaitFrames(id, std::move(callback), frameCount));
    if (m_waits.count(id)) m_waits[id] = handle;
}

void WaitingPanelController::StartWaiting(std::function<void()> callback, std::function<bool()> checkFunction) {
    if (auto* panel = PanelWaiting.TryGet()) panel->SetActive(true);
    int id = NextId();
    m_waits[id] = engine::RoutineHandle{};
    auto handle = StartRoutine(WaitCondition(id, std::move(callback), std::move(checkFunction)));
    if (m_waits.count(id)) m_waits[id] = handle;
}

engine::Routine WaitingPanelController::WaitFrames(int id, std::function<void()> callback, int frameCount) {
    int64_t target = engine::Time::FrameCount() + frameCount;
    for (;;) {
        co_await engine::FrameEnd();
        // The test follows the await, so even a count of 0 lets one frame end before the callback.
        if (frameCount == 0 || engine::Time::FrameCount() >= target) break;
    }
    RemoveId(id);
    if (callback) callback();
}

engine::Routine WaitingPanelController::WaitCondition(int id, std::function<void()> callback,
                                                      std::function<bool()> check) {
    for (;;) {
        co_await engine::FrameEnd();
        // An empty check function counts as fulfilled after one frame.
        if (!check || check()) break;
    }
    // The wait is removed before the callback runs, so a callback that starts another wait shows
    // the panel again.
    RemoveId(id);
    if (callback) callback();
}

void WaitingPanelController::RemoveId(int id) {
    if (!m_waits.erase(id)) return;
    // Also sweeps out other waits whose routine has ended. Empty handles are kept, since they
    // belong to waits still being started. The panel is hidden once no wait is left, so
    // overlapping waits share it.
    std::erase_if(m_waits, [](const auto& w) { return w.second.Done() && w.second; });
    if (m_waits.empty())
        if (auto* panel = PanelWaiting.TryGet()) panel->SetActive(false);
}

}  // namespace Game
