/*
 * Opens and closes the one current Platform and carries data folder, stores, picture and input
 * between the game and the system. Open acquires its resources in a fixed order and returns at the
 * first failure, leaving the destructor to release what was acquired so far. Drawing goes to a
 * window through SDL or to a framebuffer object through EGL, and later methods branch on which
 * handle is set. PumpEvents drains SDL's queue once a frame into the FrameInput; PostPointer and
 * PostKey push into that same queue, so injected input takes the path of real input.
 */
#include "engine/platform/platform.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fcntl.h>
#include <stb_image_write.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Set at the end of a successful Open and cleared by the destructor. It does not own the object;
// the caller of Open does, through the result.
Platform* g_platform = nullptr;

constexpr float kPictureAspect = 16.0f / 9.0f;
constexpr const char* kStoreFile = "skywarden.db";
constexpr const char* kLockFile = "skywarden.lock";
constexpr const char* kLogFile = "skywarden.log";

class SystemClock : public Clock {
public:
    // The steady clock has an arbitrary starting point, so only differences between two readings
    // mean anything. It does not jump when the system time is changed, unlike UnixMillis.
    double Seconds() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    int64_t UnixMillis() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

// An environment variable that is set but empty counts as unset. With neither variable the folder
// is relative to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/skywarden";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/skywarden";
    return "skywarden-data";
}

// Tests by really creating a file, since the folder may exist and still refuse writes. It creates
// missing parent folders on the way and fills error only when it returns false.
bool Writable(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "The data folder " + dir + " cannot be created: " + ec.message();
        return false;
    }
    std::string probe = dir + "/.write-test";
    {
        // The inner scope closes the probe before it is removed.
        std::ofstream f(probe);
        if (!f || !(f << "ok") || !f.flush()) {
            error = "The data folder " + dir + " cannot be written.";
            return false;
        }
    }
    // The error code form does not throw, and a probe that cannot be removed does not count as a
    // failure.
    fs::remove(probe, ec);
    return true;
}
}  // namespace

bool FrameInput::IsHeld(KeyCode k) const { return std::find(held.begin(), held.end(), k) != held.end(); }
// Looks at this frame's events, not at held, and skips the repeats that a held key produces. A
// quick tap within one frame makes both WentDown and WentUp true while IsHeld is false.
bool FrameInput::WentDown(KeyCode k) const {
    return std::any_of(keys.begin(), keys.end(), [k](const KeyEvent& e) { return e.key == k && e.down && !e.repeat; });
}
bool FrameInput::WentUp(KeyCode k) const {
    return std::any_of(keys.begin(), keys.end(), [k](const KeyEvent& e) { return e.key == k && !e.down; });
}

// Throws when nothing is open; TryCurrent returns null instead, for callers that can do without a
// platform.
Platform& Platform::Current() {
    if (!g_platform) throw std::logic_error("no Platform is open");
    return *g_platform;
}
Platform* Platform::TryCurrent() { return g_platform; }

Platform::OpenResult Platform::Open(const PlatformSettings& settings) {
    OpenResult result;
    // This test comes before the object is constructed: destroying a second Platform would run
    // SDL_Quit under the one in use.
    if (g_platform) {
        result.error = "The platform is already open.";
        return result;
    }
    std::unique_ptr<Platform> p(new Platform());
    p->m_settings = settings;
    p->m_clock = std::make_unique<SystemClock>();
    p->m_dataDir = settings.dataDir.empty() ? DefaultDataDir() : settings.dataDir;
    // The folder has to exist before the lock file, the log and the database can be placed in it.
    if (!Writable(p->m_dataDir, result.error)) return result;

    std::string lockPath = p->m_dataDir + "/" + kLockFile;
    // O_CLOEXEC keeps programs launched from this process from inheriting the descriptor that
    // carries the lock.
    p->m_lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // LOCK_NB makes a second start fail at once rather than wait for the first to end. The kernel
    // drops the lock when its process dies, so a lock file left over from a crash does not block
    // the next start.
    if (p->m_lockFd < 0 || ::flock(p->m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        result.error = "Skywarden is already running with the data folder " + p->m_dataDir + ".";
        return result;
    }
    // Opened only once the lock is held, so a refused second start does not touch the log of the
    // running game.
    Log::OpenFile(p->m_dataDir + "/" + kLogFile);

    auto opened = Database::Open(p->m_dataDir + "/" + kStoreFile);
    if (!opened.db) {
        result.error = "The saved data in " + p->m_dataDir + " cannot be opened: " + opened.error;
        return result;
    }
    // Damaged data is a notice and not an error: opening goes on with the new database, and the
    // caller can show the text to the player.
    if (!opened.setAside.empty()) {
        result.notice = "The saved data was damaged. It was kept as " + fs::path(opened.setAside).filename().string() +
                        " and the game starts afresh.";
        Log::Warning("{}", result.notice);
    }
    p->m_db = opened.db;
    p->m_settingsStore = std::make_unique<Store>(p->m_db, "settings");
    p->m_preferences = std::make_unique<Store>(p->m_db, "preferences");

    // A value of 0 keeps SDL's own signal handlers, so an interrupt or terminate signal arrives as
    // SDL_QUIT and PumpEvents can report it. SDL reads the hint while initialising, so it has to
    // be set before SDL_Init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    // Video is asked for only with a window, so the other modes can start on a machine without a
    // display.
    Uint32 flags = SDL_INIT_EVENTS | (settings.mode == DrawMode::Window ? SDL_INIT_VIDEO : 0);
    if (SDL_Init(flags) != 0) {
        result.error = std::string("No display is available: ") + SDL_GetError();
        return result;
    }
    if (settings.mode == DrawMode::Window && !p->OpenWindow(result.error)) return result;
    if (settings.mode == DrawMode::Offscreen && !p->OpenOffscreen(result.error)) return result;
    // Published last, so a failed Open leaves no pointer to an object that is about to be
    // destroyed.
    g_platform = p.get();
    result.platform = std::move(p);
    return result;
}

// Also runs for an object that Open gave up on halfway, hence the tests on the handles. The stores
// are committed first and let go before the database handle, and the lock is released near the end
// so that another start cannot open the data while this one is still closing it.
Platform::~Platform() {
    CommitStores();
    if (m_eglDisplay) {
        // The context is detached first, because EGL puts off destroying one that is still
        // current.
        eglMakeCurrent(m_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_eglContext) eglDestroyContext(m_eglDisplay, m_eglContext);
        eglTerminate(m_eglDisplay);
    }
    if (m_glContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_glContext));
    if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
    SDL_Quit();
    m_settingsStore.reset();
    m_preferences.reset();
    m_db.reset();
    Log::CloseFile();
    if (m_lockFd >= 0) {
        ::flock(m_lockFd, LOCK_UN);
        ::close(m_lockFd);
    }
    if (g_platform == this) g_platform = nullptr;
}

// The GL attributes have to be set before the window is created, since SDL picks the pixel format
// from them. Handles are stored as soon as they exist, so the destructor frees them when a later
// step fails.
bool Platform::OpenWindow(std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto* window = SDL_CreateWindow(m_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    m_settings.size.x, m_settings.size.y, flags);
    if (!window) {
        error = std::string("No display is available: ") + SDL_GetError();
        return false;
    }
    m_window = window;
    // SDL can fall back to a driver that shows nothing, where creating a window still succeeds.
    // That is reported as a missing display.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        error = "No display is available (DISPLAY and WAYLAND_DISPLAY are not set).";
        return false;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(window);
    if (!ctx) {
        error = std::string("OpenGL ES 3 is not available: ") + SDL_GetError();
        return false;
    }
    m_glContext = ctx;
    // Present does not wait for the display's refresh, so it does not limit the frame rate.
    SDL_GL_SetSwapInterval(0);
    SDL_SetWindowMinimumSize(window, 1, 1);
    return true;
}

// Makes a GL context without a window. There is no default framebuffer then, so a framebuffer
// object of the configured size takes its place.
bool Platform::OpenOffscreen(std::string& error) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay dpy = EGL_NO_DISPLAY;
    // The surfaceless platform needs no display server. It is an extension, so its entry point is
    // looked up at run time, with the default display as the fallback.
    if (getPlatformDisplay) dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (dpy == EGL_NO_DISPLAY) dpy = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, nullptr, nullptr)) {
        error = "OpenGL ES 3 is not available for off-screen drawing (no EGL display).";
        return false;
    }
    // Stored right after eglInitialize succeeds, so each later failure still reaches eglTerminate
    // in the destructor.
    m_eglDisplay = dpy;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES3_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_DEPTH_SIZE,
                                    24,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(dpy, configAttribs, &config, 1, &count) || count == 0) {
        // Surfaceless displays may offer no configs; a context without one still works.
        config = nullptr;
    }
    const EGLint ctxAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, config ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ctxAttribs);
    if (ctx == EGL_NO_CONTEXT || !eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) {
        error = "OpenGL ES 3 is not available for off-screen drawing.";
        return false;
    }
    m_eglContext = ctx;
    glGenFramebuffers(1, &m_fbo);
    glGenRenderbuffers(1, &m_colorRb);
    glGenRenderbuffers(1, &m_depthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colorRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_settings.size.x, m_settings.size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_settings.size.x, m_settings.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorRb);
    // One renderbuffer with a packed format serves as both depth and stencil.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthRb);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "The off-screen picture cannot be made.";
        return false;
    }
    return true;
}

void Platform::MakeCurrent() {
    if (m_window)
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window), static_cast<SDL_GLContext>(m_glContext));
    else if (m_eglDisplay)
        eglMakeCurrent(m_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(m_eglContext));
}

// The size in pixels, which on a high-density display can exceed the window size in points. A
// window's result is at least 1 by 1, so PictureRect and PostPointer can divide by it.
Vec2i Platform::DrawableSize() const {
    if (m_window) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &w, &h);
        return {std::max(w, 1), std::max(h, 1)};
    }
    return m_settings.size;
}

// Returns 0 when the density is unknown or there is no window; callers have to treat 0 as no
// answer.
float Platform::DisplayDpi() const {
    if (!m_window) return 0;
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(m_window));
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0;
    return dpi;
}

// Fits the largest 16:9 picture into the drawable and centres it, as x, y, width, height in whole
// pixels. At 2000x1000 the ratio 2 is too wide, giving x 111 and width 1777; at 1000x1000 bars go
// above and below, giving y 218 and height 562.
Vec4 Platform::PictureRect() const {
    Vec2i s = DrawableSize();
    float w = static_cast<float>(s.x), h = static_cast<float>(s.y);
    if (w / h > kPictureAspect) {
        float pw = h * kPictureAspect;
        return {std::floor((w - pw) / 2), 0, std::floor(pw), h};
    }
    float ph = w / kPictureAspect;
    return {0, std::floor((h - ph) / 2), w, std::floor(ph)};
}

void Platform::Present() {
    if (m_window)
        SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window));
    else if (m_eglDisplay)
        glFlush();
}

// Sets size even when nothing is drawn; the pixels are then all zero. Otherwise it returns tightly
// packed RGBA rows, and leaves m_fbo bound and the pack alignment at 1.
std::vector<uint8_t> Platform::ReadPicture(Vec2i& size) const {
    size = DrawableSize();
    std::vector<uint8_t> rows(static_cast<size_t>(size.x) * size.y * 4);
    if (!Draws()) return rows;
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; pictures are top first.
    size_t stride = static_cast<size_t>(size.x) * 4;
    // Swapping stops at half the height: with 5 rows, 0 and 1 trade places with 4 and 3, and row 2
    // stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(rows.begin() + y * stride, rows.begin() + (y + 1) * stride,
                         rows.begin() + (size.y - 1 - y) * stride);
    // Alpha left over from blending would make a saved picture partly transparent.
    for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    return rows;
}

bool Platform::WritePng(const std::string& path) const {
    Vec2i size;
    auto rows = ReadPicture(size);
    return stbi_write_png(path.c_str(), size.x, size.y, 4, rows.data(), size.x * 4) != 0;
}

// The flag is kept without a window too, so posted mouse motion still adds to mouseDelta in
// PumpEvents.
void Platform::SetPointerCaptured(bool captured) {
    m_captured = captured;
    if (m_window) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

// The inverse of the conversion in PumpEvents. With a 2560x1440 drawable on a 1280x720 window,
// position (640, 1080) becomes the window point (320, 180), and PumpEvents turns that back into
// (640, 1080).
void Platform::PostPointer(const PointerEvent& p) {
    Vec2i drawable = DrawableSize();
    Vec2i size = m_settings.size;
    if (m_window) SDL_GetWindowSize(static_cast<SDL_Window*>(m_window), &size.x, &size.y);
    float sx = float(size.x) / float(drawable.x), sy = float(size.y) / float(drawable.y);
    float x = p.position.x * sx, y = (float(drawable.y) - p.position.y) * sy;  // to top-left window points
    SDL_Event e{};
    if (p.id < 0) {
        Uint8 button = p.id == -1 ? SDL_BUTTON_LEFT : p.id == -2 ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
        const Vec2i at{static_cast<int>(x), static_cast<int>(y)};
        if (p.phase == PointerPhase::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.x = at.x;
            e.motion.y = at.y;
            // A captured mouse is read by its motion alone.
            e.motion.xrel = at.x - m_postedMouse.x;
            e.motion.yrel = at.y - m_postedMouse.y;
            // PumpEvents derives its Move entries from this mask; without a button in it the
            // motion would add no pointer event.
            e.motion.state = SDL_BUTTON(button);
        } else {
            e.type = p.phase == PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = button;
            e.button.state = p.phase == PointerPhase::Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(x);
            e.button.y = static_cast<Sint32>(y);
        }
        // Updated by presses and releases as well, so the next move is measured from the latest
        // posted mouse position: 100 to 130 gives an xrel of 30.
        m_postedMouse = at;
    } else {
        e.type = p.phase == PointerPhase::Down ? SDL_FINGERDOWN
                 : p.phase == PointerPhase::Up ? SDL_FINGERUP
                                               : SDL_FINGERMOTION;
        e.tfinger.fingerId = p.id;
        // SDL gives finger positions as fractions of the window, and PumpEvents multiplies them by
        // the window size again.
        e.tfinger.x = x / float(size.x);
        e.tfinger.y = y / float(size.y);
        e.tfinger.pressure = 1;
    }
    SDL_PushEvent(&e);
}

// The event's repeat field stays zero, so a posted press counts for WentDown.
void Platform::PostKey(KeyCode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

// Starts a new frame of input. The event lists, mouse delta and wheel are cleared, while held and
// mousePosition carry over, because SDL reports only changes. Returns false once a quit has been
// seen, and m_quit is not reset here.
bool Platform::PumpEvents() {
    FrameInput& in = m_input;
    in.pointers.clear();
    in.keys.clear();
    in.mouseDelta = Vec2{0};
    in.wheel = 0;
    Vec2i size = m_window ? Vec2i{0, 0} : m_settings.size;
    if (m_window) SDL_GetWindowSize(static_cast<SDL_Window*>(m_window), &size.x, &size.y);
    Vec2i drawable = DrawableSize();
    // A window size of zero falls back to a scale of 1 instead of dividing by zero.
    Vec2 toPixels{size.x > 0 ? float(drawable.x) / float(size.x) : 1.0f,
                  size.y > 0 ? float(drawable.y) / float(size.y) : 1.0f};
    auto windowPoint = [&](float x, float y) { return Vec2{x * toPixels.x, float(drawable.y) - y * toPixels.y}; };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                m_quit = true;
                break;
            case SDL_WINDOWEVENT:
                // m_minimized filters the events so that the callback runs only on a change; SHOWN
                // and RESTORED may both arrive for one return.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimized) {
                    m_minimized = true;
                    if (onMinimized) onMinimized(true);
                } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                           m_minimized) {
                    m_minimized = false;
                    if (onMinimized) onMinimized(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger itself is reported
                // Buttons other than left and right share the id -3.
                int64_t id = e.button.button == SDL_BUTTON_LEFT ? -1 : e.button.button == SDL_BUTTON_RIGHT ? -2 : -3;
                in.pointers.push_back({id, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                       windowPoint(float(e.button.x), float(e.button.y))});
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                in.mousePosition = windowPoint(float(e.motion.x), float(e.motion.y));
                // SDL counts y downwards, so the vertical motion is negated to match the
                // bottom-left origin.
                if (m_captured) in.mouseDelta += Vec2{float(e.motion.xrel), float(-e.motion.yrel)};
                Uint32 buttons = e.motion.state;
                // One motion gives one Move for each of these buttons that is held, so a mouse
                // moving with none pressed changes only the position and delta.
                for (auto [mask, id] :
                     {std::pair{SDL_BUTTON_LMASK, -1}, {SDL_BUTTON_RMASK, -2}, {SDL_BUTTON_MMASK, -3}})
                    if (buttons & mask) in.pointers.push_back({id, PointerPhase::Move, in.mousePosition});
                break;
            }
            case SDL_MOUSEWHEEL:
                in.wheel += float(e.wheel.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                     : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
                in.pointers.push_back({static_cast<int64_t>(e.tfinger.fingerId), phase,
                                       windowPoint(e.tfinger.x * float(size.x), e.tfinger.y * float(size.y))});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                KeyCode k = e.key.keysym.sym;
                bool down = e.type == SDL_KEYDOWN;
                in.keys.push_back({k, down, e.key.repeat != 0});
                // Repeats arrive as further key-down events, so the search keeps each key in held
                // once and a single release removes it.
                auto it = std::find(in.held.begin(), in.held.end(), k);
                if (down && it == in.held.end()) in.held.push_back(k);
                if (!down && it != in.held.end()) in.held.erase(it);
                break;
            }
            default:
                break;
        }
    }
    return !m_quit;
}

// The destructor calls this even when Open failed before the stores existed, hence the null tests.
void Platform::CommitStores() {
    if (m_settingsStore) m_settingsStore->Commit();
    if (m_preferences) m_preferences->Commit();
}

bool Platform::IsWebAddress(const std::string& url) {
    auto startsWith = [&](const char* p) {
        size_t n = std::char_traits<char>::length(p);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x21; });
}

bool Platform::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("refused to open a link that is not a web address");
        return false;
    }
    // Recorded before the window test, so openedUrls also lists addresses accepted without a
    // window.
    openedUrls.push_back(url);
    if (!m_window) return true;  // nothing to show it in without a window
    return SDL_OpenURL(url.c_str()) == 0;
}

// The cast comes before the multiplication so that it is done in 64 bits: 4194304 pages of 4096
// bytes give 16384. Returns 0 when sysconf has no answer.
int64_t Platform::SystemMemoryMB() const {
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? static_cast<int64_t>(pages) * pageSize / (1024 * 1024) : 0;
}

std::string Platform::LocaleCountry() const {
    std::string country;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL lists locales in order of preference and ends with an entry whose language is null.
        // The first one with a country wins, so en followed by en_GB gives gb; with no country at
        // all the result is empty.
        for (const SDL_Locale* l = locales; l->language && country.empty(); ++l)
            if (l->country) country = l->country;
        SDL_free(locales);
    }
    for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return country;
}

// Reads name, number and unit in turn until the MemAvailable entry, whose kB value is divided
// down: 8192000 gives 8000. If the file or the entry is not there, total memory stands in.
int64_t Platform::AvailableMemoryMB() const {
    std::ifstream f("/proc/meminfo");
    std::string key;
    int64_t kb = 0;
    std::string unit;
    while (f >> key >> kb >> unit)
        if (key == "MemAvailable:") return kb / 1024;
    return SystemMemoryMB();
}

}  // namespace engine
