#pragma once
// The remote-configuration service as the adapter sees it. The game opens no socket: its service reads an
// optional file of parameters in the data folder, so the defaults stand unless the player provides one.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Tiverlund::RemoteData {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Throttled, Error, Other };

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
    /// Fetches and activates; `done` runs when both have ended, whatever the outcome.
    virtual void FetchAndActivate(std::function<void()> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual FetchFailure LastFailure() const = 0;
    /// When throttled, the time until which, as text.
    virtual std::string ThrottledEndTime() const = 0;
    virtual std::map<std::string, std::string> AllValues() const = 0;
    /// The fetched text, else the default given; nothing when neither exists.
    virtual std::optional<std::string> Text(const std::string& key) const = 0;
};

/// Reads "remote_parameters.json" (an object of keys to values) from the data folder at each fetch; no file
/// is a successful fetch of nothing, so the defaults stand. The completion comes at the next frame step.
class LocalRemoteConfigService : public IRemoteConfigService {
public:
    static constexpr const char* FileName = "remote_parameters.json";
    explicit LocalRemoteConfigService(std::string path) : m_path(std::move(path)) {}

    void SetDefaults(std::map<std::string, std::string> defaults) override { m_defaults = std::move(defaults); }
    void FetchAndActivate(std::function<void()> done) override;
    FetchStatus LastFetchStatus() const override { return m_status; }
    FetchFailure LastFailure() const override { return m_failure; }
    std::string ThrottledEndTime() const override { return {}; }  // a file is never throttled
    std::map<std::string, std::string> AllValues() const override;
    std::optional<std::string> Text(const std::string& key) const override;

private:
    std::string m_path;
    std::map<std::string, std::string> m_defaults, m_values;
    FetchStatus m_status = FetchStatus::Pending;
    FetchFailure m_failure = FetchFailure::None;
};

}  // namespace Tiverlund::RemoteData
