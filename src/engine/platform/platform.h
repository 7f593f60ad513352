#pragma once
// The machine as the game sees it: window or off-screen picture, input, clocks, data folder, stores, links.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/platform/input_events.h"
#include "engine/platform/store.h"

namespace engine {

enum class DrawMode {
    Window,     ///< a resizable window; the picture keeps 16:9
    Offscreen,  ///< draws into an off-screen picture (tests that write pictures)
    None,       ///< no drawing at all
};

struct PlatformSettings {
    DrawMode mode = DrawMode::Window;
    Vec2i size{1280, 720};  ///< window or picture pixels
    bool fullscreen = false;
    std::string dataDir;  ///< empty: $XDG_DATA_HOME/skywarden
    std::string title = "Skywarden";
};

/// Steady seconds and wall-clock time; tests set them by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() = 0;      ///< steady, since an arbitrary start
    virtual int64_t UnixMillis() = 0;  ///< wall clock, UTC
};

class ManualClock : public Clock {
public:
    double Seconds() override { return seconds; }
    int64_t UnixMillis() override { return unixMillis; }
    double seconds = 0;
    int64_t unixMillis = 1'767'225'600'000;  ///< 2026-01-01
};

class Platform {
public:
    struct OpenResult {
        std::unique_ptr<Platform> platform;
        std::string error;   ///< one line for the user; the caller exits 1
        std::string notice;  ///< something the game should tell the player (a damaged store set aside)
    };
    static OpenResult Open(const PlatformSettings& settings);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& Current();
    static Platform* TryCurrent();

    DrawMode Mode() const { return m_settings.mode; }
    bool Draws() const { return m_settings.mode != DrawMode::None; }
    /// Drawable pixels of the window or picture.
    Vec2i DrawableSize() const;
    /// Dots per inch of the window's display; 0 without a window or when the display does not say.
    float DisplayDpi() const;
    /// The 16:9 picture inside the drawable area: x, y, width, height (bottom-left origin).
    Vec4 PictureRect() const;
    /// GL framebuffer to draw the final picture into (0 for a window).
    uint32_t Framebuffer() const { return m_fbo; }
    void MakeCurrent();
    void Present();
    /// Reads the picture back as top-first RGBA rows.
    std::vector<uint8_t> ReadPicture(Vec2i& size) const;
    bool WritePng(const std::string& path) const;

    /// Collects this frame's input; false once the user asked to quit (window closed, SIGINT, SIGTERM).
    bool PumpEvents();
    const FrameInput& Input() const { return m_input; }
    bool Minimized() const { return m_minimized; }
    std::function<void(bool)> onMinimized;  ///< true when minimised, false when restored
    void SetPointerCaptured(bool captured);
    /// Puts a pointer or key event into the window system's queue, as a real device would (used by plays).
    void PostPointer(const PointerEvent& e);
    void PostKey(KeyCode key, bool down);
    bool PointerCaptured() const { return m_captured; }

    Clock& GetClock() { return *m_clock; }
    void SetClock(std::unique_ptr<Clock> clock) { m_clock = std::move(clock); }

    const std::string& DataDir() const { return m_dataDir; }
    /// The engine's stored settings.
    Store& Settings() { return *m_settingsStore; }
    /// The device's preferences store.
    Store& Preferences() { return *m_preferences; }
    /// Writes both stores; on quit and on demand.
    void CommitStores();

    /// Opens an http or https address in the user's browser; anything else is refused.
    static bool IsWebAddress(const std::string& url);
    bool OpenUrl(const std::string& url);
    std::vector<std::string> openedUrls;  ///< every address handed to the browser, for tests

    /// The country of the user's preferred locales, the first that names one, as lower-case letters ("de");
    /// empty when none does.
    std::string LocaleCountry() const;

    int64_t SystemMemoryMB() const;
    int64_t AvailableMemoryMB() const;

private:
    Platform() = default;
    bool OpenWindow(std::string& error);
    bool OpenOffscreen(std::string& error);

    PlatformSettings m_settings;
    std::string m_dataDir;
    int m_lockFd = -1;
    std::unique_ptr<Clock> m_clock;
    std::shared_ptr<Database> m_db;
    std::unique_ptr<Store> m_settingsStore;
    std::unique_ptr<Store> m_preferences;
    FrameInput m_input;
    bool m_minimized = false;
    bool m_captured = false;
    bool m_quit = false;
    Vec2i m_postedMouse{0};  ///< window point of the last posted mouse event, for the next one's motion

    void* m_window = nullptr;     // SDL_Window
    void* m_glContext = nullptr;  // SDL_GLContext
    void* m_eglDisplay = nullptr;
    void* m_eglContext = nullptr;
    uint32_t m_fbo = 0, m_colorRb = 0, m_depthRb = 0;
};

}  // namespace engine
