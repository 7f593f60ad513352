/*
 * Runs ImGui as one painter of the game's interface, so debug windows are drawn through the same
 * batch. The painter is created on first need and holds the ImGui context, the font texture and
 * the registered windows. Each Paint feeds in the frame's input, runs every window's body and
 * turns ImGui's draw data into batch triangles. The static widget functions act on the window
 * being built, so they belong inside a body. An engine static reset drops the painter with all its
 * windows.
 */
#include "engine/render/debug_gui.h"

#include <imgui.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/ui_batch.h"

namespace engine {
namespace {

constexpr int kPaintOrder = 1000;  ///< over the game's interface
// Only pointer events with this id reach ImGui.
constexpr int64_t kMousePointer = -1;

struct Window {
    int id;
    std::string title;
    std::function<void()> body;
};

/// New windows stack in columns below the ones before them, so none opens over another; once placed, a window
/// stays where the developer drags it.
class Layout {
public:
    explicit Layout(float height) : m_height(height) {}
    bool Started() const { return m_started; }
    /// Where a window of `size` goes: under the last one, or at the top of a new column when it would not fit.
    ImVec2 Slot(const ImVec2& size) {
        // With height 720 and top 60, a 300-pixel window due at y = 500 would end at 800, so it
        // starts a new column at y = 60. The second test stops a window taller than the screen
        // from skipping on when it is already at the top.
        if (m_below.y + size.y > m_height && m_below.y > m_top) m_below = ImVec2(m_right + kGap, m_top);
        return m_below;
    }
    void Took(const ImVec2& pos, const ImVec2& size) {
        // The first window fixes where every column starts.
        if (!m_started) m_top = pos.y, m_right = 0, m_started = true;
        m_below = ImVec2(pos.x, pos.y + size.y + kGap);
        // The rightmost edge of all windows so far, so a new column clears even the widest one. A
        // window at (60, 60) sized 200 x 100 gives right 260 and the next slot at y = 168.
        m_right = std::max(m_right, pos.x + size.x);
    }

private:
    static constexpr float kGap = 8;  ///< pixels between windows
    float m_height;
    bool m_started = false;
    float m_top = 0, m_right = 0;
    ImVec2 m_below{0, 0};
};

// ImGui draws through the interface batch, so it needs no GL code of its own.
class DebugGuiPainter final : public UiPainter {
public:
    DebugGuiPainter() {
        IMGUI_CHECKVERSION();
        m_context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // the game keeps no files of its tools
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        // Copies the pixels, because ImGui's font atlas owns the originals.
        std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
        m_font = Texture::FromPixels("DebugGui font", width, height, std::move(rgba),
                                     {TextureFilter::Linear, TextureWrap::Clamp, 0});
        io.Fonts->SetTexID(static_cast<ImTextureID>(m_font.get()));
    }
    ~DebugGuiPainter() override { ImGui::DestroyContext(m_context); }

    void Paint(UiBatch& batch) override {
        if (!visible || windows.empty()) return;
        ImGui::SetCurrentContext(m_context);
        const Vec2i size = batch.TargetSize();
        Feed(size);
        ImGui::NewFrame();
        Layout layout(static_cast<float>(size.y));
        // The loop walks a copy, since a body that adds a window may make `windows` reallocate.
        for (const Window& w : std::vector<Window>(windows)) {
            Placement& place = placements[w.id];
            // The size is known only after a first frame, so the move happens on the second and
            // never again, leaving later drags alone. The first window in the list stays where
            // ImGui puts it.
            if (place.framesShown == 1 && layout.Started()) ImGui::SetNextWindowPos(layout.Slot(place.size));
            // Begin returns false for a collapsed window; the body is then skipped, but End must
            // still follow.
            if (ImGui::Begin(w.title.c_str())) w.body();
            place.size = ImGui::GetWindowSize();
            layout.Took(ImGui::GetWindowPos(), place.size);
            ++place.framesShown;
            ImGui::End();
        }
        ImGui::Render();
        Draw(*ImGui::GetDrawData(), batch, static_cast<float>(size.y));
        // Read after the bodies ran, so WantsPointer answers from the latest painted frame.
        wantsPointer = ImGui::GetIO().WantCaptureMouse;
    }

    std::vector<Window> windows;
    int nextId = 1;
    /// How far each window has come: a new window takes its size on its first frame and its place on the next.
    struct Placement {
        int framesShown = 0;
        ImVec2 size{0, 0};
    };
    std::map<int, Placement> placements;
    bool visible = true;
    bool wantsPointer = false;

private:
    void Feed(Vec2i size) {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
        // ImGui requires a positive time step, while the engine's may be zero.
        io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
        Platform* platform = Platform::TryCurrent();
        if (!platform) return;
        const FrameInput& input = platform->Input();
        // Window pixels have their origin at the bottom; ImGui's at the top.
        io.MousePos = ImVec2(input.mousePosition.x, static_cast<float>(size.y) - input.mousePosition.y);
        for (const PointerEvent& e : input.pointers) {
            if (e.id != kMousePointer) continue;
            io.MousePos = ImVec2(e.position.x, static_cast<float>(size.y) - e.position.y);
            if (e.phase == PointerPhase::Down) io.MouseDown[0] = true;
            // The release is only noted here, because a quick click can bring Down and Up in one
            // frame.
            if (e.phase == PointerPhase::Up) m_releaseNext = true;
        }
        // With both in one frame, the button stays down for that frame and is let go in the next
        // one without a Down. Releasing at once would hide the click from ImGui. An Up arriving
        // alone takes effect immediately.
        if (m_releaseNext && !HasDown(input)) {
            io.MouseDown[0] = false;
            m_releaseNext = false;
        }
        io.MouseWheel = input.wheel;
    }
    static bool HasDown(const FrameInput& input) {
        return std::any_of(input.pointers.begin(), input.pointers.end(), [](const PointerEvent& e) {
            return e.id == kMousePointer && e.phase == PointerPhase::Down;
        });
    }

    void Draw(const ImDrawData& data, UiBatch& batch, float height) {
        std::vector<UiVertex> triangles;
        for (int l = 0; l < data.CmdListsCount; ++l) {
            const ImDrawList& list = *data.CmdLists[l];
            for (const ImDrawCmd& cmd : list.CmdBuffer) {
                // Callback commands carry no triangles to draw.
                if (cmd.UserCallback) continue;
                triangles.clear();
                for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                    // The batch takes plain triangles, so each index is expanded to a full vertex.
                    // Both offsets are needed because commands share the list's buffers.
                    const ImDrawVert& v = list.VtxBuffer[list.IdxBuffer[cmd.IdxOffset + i] + cmd.VtxOffset];
                    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
                    // ImGui's texture rows run top first like our pixels, but v = 0 is our bottom.
                    triangles.push_back({{v.pos.x, height - v.pos.y}, {v.uv.x, 1.0f - v.uv.y}, {c.x, c.y, c.z, c.w}});
                }
                const ImVec4 clip = cmd.ClipRect;
                // ImGui's clip is left, top, right, bottom from the top; the batch wants x, y,
                // width, height from the bottom. At height 720, (10, 20, 110, 70) becomes (10,
                // 650, 100, 50).
                batch.PushClip({clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
                batch.Triangles(triangles, m_font);
                batch.PopClip();
            }
        }
    }

    ImGuiContext* m_context = nullptr;
    std::shared_ptr<Texture> m_font;
    bool m_releaseNext = false;
};

std::unique_ptr<DebugGuiPainter>& Painter() {
    static std::unique_ptr<DebugGuiPainter> painter;
    return painter;
}

DebugGuiPainter& Ensure() {
    auto& p = Painter();
    if (!p) {
        p = std::make_unique<DebugGuiPainter>();
        AddUiPainter(*p, kPaintOrder);
    }
    return *p;
}

const bool g_resetRegistered = [] {
    // Destroys the ImGui context too. The next use builds a new painter whose ids start at 1
    // again, so ids from before a reset must not be kept.
    Engine::RegisterStaticReset([] { Painter().reset(); });
    return true;
}();

}  // namespace

int DebugGui::AddWindow(std::string title, std::function<void()> body) {
    DebugGuiPainter& p = Ensure();
    p.windows.push_back({p.nextId, std::move(title), std::move(body)});
    return p.nextId++;
}

void DebugGui::RemoveWindow(int id) {
    // Uses Painter rather than Ensure, so removing a window does not create a painter. An unknown
    // id changes nothing.
    auto& p = Painter();
    if (!p) return;
    p->windows.erase(std::remove_if(p->windows.begin(), p->windows.end(), [id](const Window& w) { return w.id == id; }),
                     p->windows.end());
    p->placements.erase(id);
}

// Creates the painter if needed, so that hiding the windows before any is added is remembered.
void DebugGui::SetVisible(bool visible) { Ensure().visible = visible; }
bool DebugGui::Visible() { return Painter() && Painter()->visible; }
bool DebugGui::WantsPointer() { return Painter() && Painter()->visible && Painter()->wantsPointer; }

// The end pointer is passed because a string_view need not end in a zero. Percent signs print as
// they are.
void DebugGui::Text(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }
// ImGui needs a zero-terminated label, hence the copy. The label also identifies the widget, so
// labels within one window should differ.
bool DebugGui::Button(std::string_view label) { return ImGui::Button(std::string(label).c_str()); }
bool DebugGui::Checkbox(std::string_view label, bool& value) {
    return ImGui::Checkbox(std::string(label).c_str(), &value);
}
bool DebugGui::Slider(std::string_view label, float& value, float min, float max) {
    return ImGui::SliderFloat(std::string(label).c_str(), &value, min, max);
}
bool DebugGui::Slider(std::string_view label, int& value, int min, int max) {
    return ImGui::SliderInt(std::string(label).c_str(), &value, min, max);
}
void DebugGui::SameLine() { ImGui::SameLine(); }
void DebugGui::Separator() { ImGui::Separator(); }

}  // namespace engine
