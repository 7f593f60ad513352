/*
 * Loads a flat JSON object into text values that lie over a set of defaults. A fetch sets the
 * status, replaces the fetched values when the file parses, then hands the completion on to be run
 * later. Lookups read both maps and prefer the fetched one, so defaults can be set before or after
 * a fetch.
 */
#include "game/services/remote_config_service.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/json_value.h"
#include "game/core/on_0_time_scale_handler.h"

namespace Tiverlund::RemoteData {

void LocalRemoteConfigService::FetchAndActivate(std::function<void()> done) {
    m_failure = FetchFailure::None;
    m_status = FetchStatus::Success;
    std::ifstream in(m_path, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = Game::GlobalComponent::ParseJson(text.str());
        // The old values are cleared only past this check, so a malformed file leaves those of the
        // last good fetch in place.
        if (!parsed || !parsed->IsObject()) {
            m_status = FetchStatus::Failure;
            m_failure = FetchFailure::Error;
        } else {
            m_values.clear();
            for (const auto& [key, value] : parsed->Members()) {
                std::string t;
                switch (value.GetKind()) {
                    case Game::GlobalComponent::JsonValue::Kind::String:
                        t = value.AsString();
                        break;
                    case Game::GlobalComponent::JsonValue::Kind::Bool:
                        t = value.AsBool() ? "true" : "false";
                        break;
                    case Game::GlobalComponent::JsonValue::Kind::Integer:
                        t = std::to_string(value.AsInteger());
                        break;
                    case Game::GlobalComponent::JsonValue::Kind::Number:
                        Game::GlobalComponent::WriteJsonDouble(t, value.AsDouble());
                        break;
                    default:
                        // Goes on with the next member, not just out of the switch: a null, array
                        // or object is not stored, and its key falls back to the default.
                        continue;
                }
                m_values[key] = t;
            }
        }
    }
    if (done) Tiverlund::Quality::On0TimeScaleHandler::Instance().Run(std::move(done));
}

std::map<std::string, std::string> LocalRemoteConfigService::AllValues() const {
    auto all = m_defaults;
    // Fetched values overwrite defaults of the same key; keys found only in the file are added.
    for (const auto& [k, v] : m_values) all[k] = v;
    return all;
}

std::optional<std::string> LocalRemoteConfigService::Text(const std::string& key) const {
    // A fetched empty string still counts as found and hides the default.
    if (auto it = m_values.find(key); it != m_values.end()) return it->second;
    if (auto it = m_defaults.find(key); it != m_defaults.end()) return it->second;
    return std::nullopt;
}

}  // namespace Tiverlund::RemoteData
