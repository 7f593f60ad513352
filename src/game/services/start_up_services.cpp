/*
 * Runs the first scene's exchanges with the device services: push gifts, consent, notification
 * permission and the launch count. Push messages cross threads through a locked queue, which the
 * frame step empties; each gift then becomes a routine that waits and pays into the player's info.
 * Consent is a chain of callbacks in which each step starts the next. Callbacks that may outlive
 * their component hold a Ref and check it, while the push subscription holds a plain pointer and
 * has to be ended before the component goes.
 */
#include "game/services/start_up_services.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/routine.h"
#include "game/player/player_info_manager.h"
#include "game/services/firebase_initializer.h"

namespace Game {

using Tiverlund::FirebaseInitializer;
using Tiverlund::Services::DeviceServices;

namespace {

std::optional<int64_t> WholeNumber(std::string_view text) {
    int64_t value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12a" stops at the 'a' and gives nothing, as do an empty
    // text, a leading '+' or space, and a number too large for 64 bits. A leading '-' is accepted.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Adds in 64 bits and clamps, so a huge gift cannot wrap the counter.
void AddClamped(PlayerInfoType type, int64_t amount) {
    if (!PlayerInfoManager::Instance) return;
    auto& info = *PlayerInfoManager::Instance;
    int64_t sum = static_cast<int64_t>(info.GetInfoValue(type)) + amount;
    // A negative amount takes away, but not below zero: 300 held and -500 given sum to -200 and
    // store 0. The upper bound is the type's own maximum.
    info.SetInfoValue(type, static_cast<int>(std::clamp<int64_t>(sum, 0, info.GetMaxValue(type))));
}

// The arguments are taken by value because the routine outlives the message they were parsed from.
engine::Routine PayLater(float delaySeconds, PlayerInfoType type, int64_t amount) {
    co_await engine::Seconds(delaySeconds);  // game time: not while paused
    AddClamped(type, amount);
}

}  // namespace

// ----------------------------------------------------------------------------------------------- push

void FirebaseMessaging::OnStart() {
    if (m_inited) return;
    if (FirebaseInitializer::Instance().isInitialized()) {
        InitializeFirebase();
        return;
    }
    // The component may be destroyed before initialization completes; the Ref then yields null and
    // the callback does nothing.
    engine::Ref<FirebaseMessaging> self(this);
    FirebaseInitializer::OnFirebaseInitialize([self] {
        if (auto* live = self.TryGet()) live->InitializeFirebase();
    });
}

void FirebaseMessaging::InitializeFirebase() {
    if (m_inited) return;
    auto& push = DeviceServices::Push();
    push.EnableRegistration();
    // Both callbacks capture `this` directly, so the handle kept here must be given back before
    // the component is destroyed; OnDestroy does so through StopToReceiveMessage.
    m_subscription = push.Subscribe([this](const auto& message) { OnMessageReceived(message); },
                                    [this](const std::string& token) { OnTokenReceived(token); });
    m_inited = true;
}

void FirebaseMessaging::StopToReceiveMessage() {
    if (!m_subscription) return;
    // Must not be called with m_lock held: the delivery being waited for may itself need that lock
    // in OnMessageReceived. The handle is then zeroed, so a second call returns early. m_inited
    // stays set, so InitializeFirebase will not subscribe again.
    DeviceServices::Push().Unsubscribe(m_subscription);  // waits out a delivery in progress
    m_subscription = 0;
}

void FirebaseMessaging::OnMessageReceived(const Tiverlund::Services::DataMap& message) {
    std::lock_guard guard(m_lock);
    m_received.push_back(message);
}

void FirebaseMessaging::OnTokenReceived(const std::string& token) { DebugLog("Received Registration Token: " + token); }

void FirebaseMessaging::FrameStep() {
    std::vector<Tiverlund::Services::DataMap> received;
    {
        std::lock_guard guard(m_lock);
        // The swap keeps the lock short: messages are handled after it is released, in order of
        // arrival, and the delivering thread can queue more meanwhile.
        received.swap(m_received);
    }
    for (const auto& message : received) Handle(message);
}

// "500_60" splits at index 3 into amount 500 and delay 60; "500" has no split and pays with delay
// 0. "500_", "500_-5" and "500_6_0" are all refused, since everything after the first '_' must be
// one whole number of zero or more.
std::optional<FirebaseMessaging::Gift> FirebaseMessaging::ParseGift(const std::string& text) {
    std::string_view view(text);
    auto split = view.find('_');
    auto amount = WholeNumber(view.substr(0, split));
    if (!amount) return std::nullopt;
    Gift gift{*amount, 0};
    if (split != std::string_view::npos) {
        auto delay = WholeNumber(view.substr(split + 1));
        if (!delay || *delay < 0) return std::nullopt;
        gift.delaySeconds = static_cast<float>(*delay);
    }
    return gift;
}

void FirebaseMessaging::Handle(const Tiverlund::Services::DataMap& message) {
    // Each key is looked up by itself, so one message can grant both currencies, and a bad value
    // for one does not stop the other.
    auto grant = [&](const char* key, PlayerInfoType type) {
        auto it = message.find(key);
        if (it == message.end()) return;
        if (auto gift = ParseGift(it->second))
            StartRoutine(PayLater(gift->delaySeconds, type, gift->amount));
        else
            engine::Log::Warning("Push message: {} value '{}' is no amount; ignored", key, it->second);
    };
    grant("money", PlayerInfoType::Money);
    grant("gems", PlayerInfoType::Gems);
    if (auto it = message.find("link"); it != message.end()) DeviceServices::Phone().OpenLink(it->second);
}

void FirebaseMessaging::WaitAndAddMoney(float delaySeconds, int64_t amount) {
    StartRoutine(PayLater(delaySeconds, PlayerInfoType::Money, amount));
}
void FirebaseMessaging::WaitAndAddGems(float delaySeconds, int64_t amount) {
    StartRoutine(PayLater(delaySeconds, PlayerInfoType::Gems, amount));
}

// ----------------------------------------------------------------------------------------------- consent

void GDPRScript::OnStart() {
    Tiverlund::Services::ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    parameters.Geography = Tiverlund::Services::DebugGeography::EEA;
    parameters.TestDeviceHashedIds = {"965"};
    engine::Ref<GDPRScript> self(this);
    DeviceServices::Consent().Update(parameters, [self](Tiverlund::Services::Error error) {
        if (auto* live = self.TryGet()) live->OnConsentInfoUpdated(error);
    });
}

void GDPRScript::OnConsentInfoUpdated(Tiverlund::Services::Error error) {
    if (error) {
        engine::Log::Error("Consent update failed: {}", *error);
        return;
    }
    if (DeviceServices::Consent().IsFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
    engine::Ref<GDPRScript> self(this);
    DeviceServices::Consent().LoadForm([self](bool loaded, Tiverlund::Services::Error error) {
        if (auto* live = self.TryGet()) live->OnLoadConsentForm(loaded, error);
    });
}

void GDPRScript::OnLoadConsentForm(bool loaded, Tiverlund::Services::Error error) {
    if (error) {
        engine::Log::Error("Consent form failed to load: {}", *error);
        return;
    }
    m_consentForm = loaded;
    auto& consent = DeviceServices::Consent();
    // The loop of forms ends here: once the status is no longer Required, or when no form was
    // loaded, nothing more is shown.
    if (!m_consentForm || consent.Status() != Tiverlund::Services::ConsentStatus::Required) return;
    // Counted before the form is shown, so a form that then fails is included.
    ++m_formsShown;
    engine::Ref<GDPRScript> self(this);
    consent.ShowForm([self](Tiverlund::Services::Error dismissError) {
        if (auto* live = self.TryGet()) live->OnShowForm(dismissError);
    });
}

void GDPRScript::OnShowForm(Tiverlund::Services::Error error) {
    if (error) {
        engine::Log::Error("Consent form failed: {}", *error);
        return;
    }
    // Loading again leads back to OnLoadConsentForm, which reads the status anew and decides
    // whether another form follows. An error above breaks the chain instead.
    LoadConsentForm();  // shown again while consent is still required
}

// ----------------------------------------------------------------------------------------------- permission

bool NotificationPermission::AndroidVersionCheck(const std::string& operatingSystem) {
    for (const char* version : {"Android OS 13", "Android OS 14", "Android OS 15"})
        if (operatingSystem.rfind(version, 0) == 0) return true;
    return false;
}

bool NotificationPermission::AndroidVersionCheck() const {
    return AndroidVersionCheck(DeviceServices::Phone().OperatingSystem());
}

void NotificationPermission::RequestNotificationPermission() {
    auto& phone = DeviceServices::Phone();
    if (phone.CheckNotificationPermission() != Tiverlund::Services::IPhoneBridge::PermissionGranted)
        phone.RequestNotificationPermission();
}

void NotificationPermission::OnStart() {
    if (AndroidVersionCheck()) RequestNotificationPermission();
}

// ----------------------------------------------------------------------------------------------- launches

void UseOfRemoteConfig::OnStart() {
    auto* platform = engine::Platform::TryCurrent();
    if (!platform) return;
    auto& settings = platform->Settings();
    // A missing key reads as 0, so the first launch counts as 1. Without a platform the count
    // stays 0 and nothing is stored.
    appLaunchCount = static_cast<int>(settings.GetInt(LaunchCountKey, 0)) + 1;
    settings.SetInt(LaunchCountKey, appLaunchCount);
    settings.Commit();
}

}  // namespace Game
