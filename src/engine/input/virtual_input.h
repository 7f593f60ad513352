#pragma once
// Named virtual axes and buttons: on-screen controls write them, gameplay reads them by name.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::input {

/// An axis registered under its name for as long as the object lives or until removed.
/// A second axis with a taken name is refused (logged) and stays unregistered: its writes are not seen.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name);
    ~VirtualAxis();
    VirtualAxis(const VirtualAxis&) = delete;
    VirtualAxis& operator=(const VirtualAxis&) = delete;

    const std::string& Name() const { return m_name; }
    void Update(float value) { m_value = value; }
    float Value() const { return m_value; }
    /// True while this object holds its name in the registry.
    bool Registered() const;
    /// Unregisters the name (when this object holds it).
    void Remove();

private:
    std::string m_name;
    float m_value = 0;
};

/// The registry. Class-wide, reset with the engine so that tests start clean.
class VirtualInput {
public:
    /// Registers `axis` under its name; false (and the logged line) when the name is taken.
    static bool RegisterAxis(VirtualAxis& axis);
    static void UnregisterAxis(std::string_view name);
    static bool AxisExists(std::string_view name);
    static VirtualAxis* FindAxis(std::string_view name);
    /// 0 for a name nobody registered; reading registers nothing.
    static float GetAxis(std::string_view name);
    /// The same value; kept apart for readers that must never see a platform axis.
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    /// A name not yet known is registered on first use (unpressed).
    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);
    static bool GetButton(std::string_view name);      ///< held
    static bool GetButtonDown(std::string_view name);  ///< pressed in this frame
    static bool GetButtonUp(std::string_view name);    ///< released in this frame
    static bool ButtonExists(std::string_view name);

    /// Forgets every axis and button (engine reset).
    static void Reset();

private:
    struct Button {
        bool held = false;
        int64_t downFrame = -1;
        int64_t upFrame = -1;
    };
    struct State;
    static State& Get();
    static Button& ButtonNamed(std::string_view name);
};

}  // namespace engine::input
