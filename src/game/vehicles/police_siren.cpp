/*
 * Runs a police car's siren, roof lights and map marks while a driver is present. Init schedules
 * InitDummyDriver, which starts everything only if it finds a seated driver. The lights then
 * change on the physics step and the marks in a frame routine. DeInit switches all of it off; it
 * also sets the dark state at creation and answers the driver's exit event.
 */
#include "game/vehicles/police_siren.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/dummy_driver.h"

namespace Game::Vehicle {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (auto* o = object.TryGet()) o->SetActive(on);
}

}  // namespace

void PoliceSiren::OnCreate() {
    lightTicker = GlobalComponent::SlowUpdateProc([this] { ChangeLight(); }, ChangeLightTime);
    DeInit();
}

void PoliceSiren::Init() {
    if (SirenSound)
        if (auto* source = SirenAudioSource.TryGet()) source->SetClip(SirenSound);
    // Drops a lookup still pending from an earlier Init, so that two do not start the siren twice.
    CancelInvoke(driverLookup);
    // The traffic seats the officer after the hand-out: look for him a little later.
    driverLookup = Invoke([this] { InitDummyDriver(); }, DriverLookupDelay);
}

void PoliceSiren::InitDummyDriver() {
    currentDummyDriver = Owner().GetInChildren<DummyDriver>(true);
    auto* driver = currentDummyDriver.TryGet();
    if (!driver || !driver->HaveDriver()) {
        currentDummyDriver = nullptr;
        return;
    }
    driver->DummyExitEvent.Add(*this, &PoliceSiren::DeInit);
    if (auto* source = SirenAudioSource.TryGet()) source->Play();
    StartRoutine(ChangeMarker());
    // A new ticker picks up the present value of ChangeLightTime.
    lightTicker = GlobalComponent::SlowUpdateProc([this] { ChangeLight(); }, ChangeLightTime);
    working = true;
}

void PoliceSiren::PhysicsStep() {
    if (working) lightTicker.ProceedOnFixedUpdate();
}

void PoliceSiren::ChangeLight() {
    activeRedLight = !activeRedLight;
    Show(RedLight, activeRedLight);
    Show(BlueLight, !activeRedLight);
}

engine::Routine PoliceSiren::ChangeMarker() {
    // The loop has no end of its own; StopAllRoutines in DeInit ends it. At 60 frames a second the
    // marks swap every quarter second.
    while (true) {
        activeRedMark = !activeRedMark;
        Show(RedMark, activeRedMark);
        Show(BlueMark, !activeRedMark);
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame) co_await engine::FrameEnd();
    }
}

void PoliceSiren::DeInit() {
    if (auto* source = SirenAudioSource.TryGet()) {
        source->Stop();
        source->SetClip(nullptr);
    }
    for (auto* light : {&BlueLight, &RedLight, &BlueMark, &RedMark}) Show(*light, false);
    // The handler has to be removed before the reference is cleared, since the driver is reached
    // through it.
    if (auto* driver = currentDummyDriver.TryGet()) driver->DummyExitEvent.Remove(*this, &PoliceSiren::DeInit);
    currentDummyDriver = nullptr;
    working = false;
    activeRedLight = false;
    activeRedMark = false;
    StopAllRoutines();
    CancelInvoke(driverLookup);
}

}  // namespace Game::Vehicle
