#pragma once
// Small components of the first scene that connect the game to the device's services: push gifts, the
// consent form, the notification permission, the launch counter and an empty crash-log front.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/services/device_services.h"

namespace Game {

/// Grants money and gems and opens links sent as push messages. Messages arrive on the service's thread and
/// are handled on the main thread at the next frame step, also while paused.
class FirebaseMessaging : public engine::Component {
public:
    void InitializeFirebase();
    /// Any thread: queues the message for the main thread.
    void OnMessageReceived(const Tiverlund::Services::DataMap& message);
    void OnTokenReceived(const std::string& token);
    void WaitAndAddMoney(float delaySeconds, int64_t amount);
    void WaitAndAddGems(float delaySeconds, int64_t amount);
    void StopToReceiveMessage();
    void DebugLog(const std::string&) {}
    bool Inited() const { return m_inited; }

    /// "500" or "500_60": an amount and an optional delay in seconds; none when either part is no number.
    struct Gift {
        int64_t amount = 0;
        float delaySeconds = 0;
    };
    static std::optional<Gift> ParseGift(const std::string& text);

protected:
    void OnStart() override;
    void FrameStep() override;
    void OnDestroy() override { StopToReceiveMessage(); }

private:
    void Handle(const Tiverlund::Services::DataMap& message);
    std::mutex m_lock;
    std::vector<Tiverlund::Services::DataMap> m_received;
    int m_subscription = 0;
    bool m_inited = false;
};

/// Asks the consent service for the player's consent and shows its form for as long as it is required.
class GDPRScript : public engine::Component {
public:
    void OnConsentInfoUpdated(Tiverlund::Services::Error error);
    void LoadConsentForm();
    void OnLoadConsentForm(bool loaded, Tiverlund::Services::Error error);
    void OnShowForm(Tiverlund::Services::Error error);
    int FormsShown() const { return m_formsShown; }

protected:
    void OnStart() override;

private:
    bool m_consentForm = false;
    int m_formsShown = 0;
};

/// Asks for the permission to notify on the phone versions that require it.
class NotificationPermission : public engine::Component {
public:
    static bool AndroidVersionCheck(const std::string& operatingSystem);
    bool AndroidVersionCheck() const;
    void RequestNotificationPermission();

protected:
    void OnStart() override;
};

/// Counts the launches in the engine's stored settings.
class UseOfRemoteConfig : public engine::Component {
public:
    static constexpr const char* LaunchCountKey = "appLaunchCount";
    int appLaunchCount = 0;
    void showRateUs() {}

protected:
    void OnStart() override;
};

/// An empty marker of the service family's start.
class FbInisializer : public engine::Component {};

}  // namespace Game

namespace Tiverlund::Firebase {

/// The crash-log front: nothing is collected.
class CrashlyticsLogs {
public:
    static void Log(const std::string&) {}
    static void Log(const std::exception&) {}
};

}  // namespace Tiverlund::Firebase
