/*
 * Takes pictures of the game and writes them to disk, in three tools that share DrawInto.
 * MapCapture saves its map camera's view on the space key, SnapShotForMiniMap offers a debug
 * window to place a camera over the city and save what it sees, and Ulbar saves screenshots on a
 * key, on request or continuously. Ulbar encodes on the calling thread and leaves the file writing
 * to threads of its own, which must be joined before it goes away.
 */
#include "game/tools/capture_tools.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

#include <fmt/core.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_module.h"
#include "engine/platform/platform.h"
#include "engine/platform/png_file.h"
#include "engine/render/debug_gui.h"
#include "engine/scene/scene.h"
#include "game/hud/mini_map.h"

namespace Game::Tools {
namespace fs = std::filesystem;
using engine::Camera;
using engine::RenderTexture;

namespace {

fs::path DataFolder() { return fs::path(engine::Platform::Current().DataDir()); }

/// Draws `camera` into `target` and reads it back; the camera's own target and viewport are put back.
std::vector<uint8_t> DrawInto(Camera& camera, const std::shared_ptr<RenderTexture>& target) {
    const auto previous = camera.TargetTexture;
    camera.TargetTexture = target;
    const bool drawn = camera.Render();
    // Put back before the pixels are read, and also when nothing was drawn.
    camera.TargetTexture = previous;
    // An empty result is the sign of failure that all three tools test for.
    return drawn ? target->ReadPixels() : std::vector<uint8_t>{};
}

std::vector<uint8_t> ToRgb(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> rgb;
    rgb.reserve(rgba.size() / 4 * 3);
    // Drops the alpha byte of each pixel, so 8 bytes become 6. The bound i + 3 leaves out an
    // incomplete pixel at the end.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return rgb;
}

std::string LocalTime(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The formatted text and its terminator must fit in here, because strftime leaves the buffer
    // unspecified otherwise. The stamp used for snapshots takes 19 characters.
    char text[64];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

}  // namespace

// --- MapCapture

void MapCapture::OnStart() {
    // Starts as a zeroed image of the final size, four bytes a pixel, so the texture can be shown
    // before the first capture.
    mapTexture =
        engine::Texture::FromPixels("MapCapture", kSize, kSize, std::vector<uint8_t>(size_t(kSize) * kSize * 4));
}

void MapCapture::FrameStep() {
    if (engine::input::Keyboard::GetKeyDown(engine::Key::Space)) Capture();
}

// Returns the path of the written file, or an empty string if there is no camera, nothing was
// drawn or the file could not be written.
std::string MapCapture::Capture() {
    if (!mapCamera) return {};
    mapCamera->Viewport = {0, 0, 1, 1};
    auto target = RenderTexture::Create("MapCaptureTarget", kSize, kSize, true);
    std::vector<uint8_t> pixels = DrawInto(*mapCamera, target);
    // DrawInto has put back whatever target the camera had; this clears it, so the camera always
    // ends without one.
    mapCamera->TargetTexture = nullptr;
    mapCamera->Viewport = {0, 0, 1, 1};
    if (pixels.empty()) {
        engine::Log::Warning("Map not captured: nothing draws");
        return {};
    }
    // Capture is public to callers that may come before OnStart, so the texture is made here if
    // need be.
    if (!mapTexture) OnStart();
    // Replaced before the file is written, so the texture shows the new picture even when saving
    // fails.
    mapTexture->Replace(kSize, kSize, pixels);
    const std::string path = (DataFolder() / "MapCapture.png").string();
    if (!engine::WritePngFile(path, kSize, kSize, pixels)) {
        engine::Log::Error("Map not captured: cannot write {}", path);
        return {};
    }
    engine::Log::Info("Map captured and saved as MapCapture.png");
    return path;
}

// --- SnapShotForMiniMap

void SnapShotForMiniMap::OnEnable() {
    // The window's callback holds a Ref and tests it, so it does nothing once this component is
    // gone.
    engine::Ref<SnapShotForMiniMap> self = *this;
    m_window = engine::DebugGui::AddWindow("Minimap snapshot", [self] {
        if (!self) return;
        if (engine::DebugGui::Button("Set camera")) self->CreateNewMinimapSnapshot();
        if (engine::DebugGui::Button("Get Image")) self->TakeSnapshot();
    });
}

void SnapShotForMiniMap::OnDisable() {
    if (m_window >= 0) engine::DebugGui::RemoveWindow(m_window);
    // -1 stands for no window, which makes a second disable harmless.
    m_window = -1;
}

void SnapShotForMiniMap::CreateNewMinimapSnapshot() {
    auto* world = engine::Engine::Current().FindObjectOfType<WorldSpaceForMiniMap>(true);
    auto* camera = Owner().Get<Camera>();
    if (!world || !camera) {
        engine::Log::Error("Not find world space!");
        return;
    }
    // Under the flat rectangle, whose forward points down: high over the city it stands for, looking straight
    // down with north up, and past the map plane's own layer.
    constexpr float kHeight = 500;  ///< m above the ground
    Owner().SetParent(&world->Owner());
    // Forward points down, so a negative z lifts the camera. With the centre at y = 20 the offset
    // is -480: 480 above the rectangle and 500 above the ground.
    Owner().SetLocalPosition({0, 0, -(kHeight - world->Centre().y)});
    Owner().SetLocalRotation(engine::kIdentity);
    camera->Orthographic = true;
    // The orthographic size is a half extent: a world 1000 wide gives 500. The image made in
    // TakeSnapshot is square, so Size.x settles both directions.
    camera->OrthographicSize = world->Size.x / 2;
    // Twice the height reaches well past the ground, so low-lying parts of the city are not cut
    // off.
    camera->FarClip = kHeight * 2;
    camera->CullingMask = engine::LayerMask::Everything() & ~engine::LayerMask::Of(MarkForMiniMap::MMLayer);
}

fs::path SnapShotForMiniMap::ImagePath() const { return DataFolder() / "Assets" / "newMap.png"; }

bool SnapShotForMiniMap::TakeSnapshot() {
    auto* camera = Owner().Get<Camera>();
    if (!camera) return false;
    // Made on the first snapshot and then left on the camera for the next ones. A target that was
    // already set is used as it is, which is why the file takes its size from the target and not
    // from kImageSize.
    if (!camera->TargetTexture) camera->TargetTexture = RenderTexture::Create("MapSnapshot", kImageSize, kImageSize);
    const auto target = camera->TargetTexture;
    const std::vector<uint8_t> pixels = DrawInto(*camera, target);
    if (pixels.empty()) {
        engine::Log::Warning("No snapshot: nothing draws");
        return false;
    }
    std::error_code ec;
    // With an error code the call does not throw; if the folder cannot be made, the write below
    // fails and reports it.
    fs::create_directories(ImagePath().parent_path(), ec);
    if (!engine::WritePngFile(ImagePath().string(), target->Width(), target->Height(), pixels)) {
        engine::Log::Error("No snapshot: cannot write {}", ImagePath().string());
        return false;
    }
    return true;
}

std::string SnapShotForMiniMap::SnapshotName(int width, int height, std::string& bareName) {
    engine::Engine* e = engine::Engine::TryCurrent();
    const std::string scene = e ? e->ActiveScene().Name() : std::string();
    bareName = fmt::format("MapSnapshot_{}_{}x{}_{}", scene, width, height, LocalTime("%Y-%m-%d_%H-%M-%S"));
    // Joined as plain text, so folderPath has to bring its own separators at both ends.
    return DataFolder().string() + folderPath + bareName + ".png";
}

// --- Ulbar

const char* Ulbar::Extension(Format f) {
    switch (f) {
        case Format::RAW:
            return "raw";
        case Format::JPG:
            return "jpg";
        case Format::PNG:
            return "png";
        case Format::PPM:
            return "ppm";
    }
    // Reached only by a value outside the enum; Encode falls back to raw bytes in the same way.
    return "raw";
}

std::string Ulbar::uniqueFilename(int width, int height) {
    const std::string ext = Extension(format);
    // The folder is created and counted once, on the first shot; later calls only move the counter
    // on.
    if (folder.empty()) {
        folder = (DataFolder() / "screenshots").string();
        std::error_code ec;
        fs::create_directories(folder, ec);
        const std::string prefix = fmt::format("screen_{}x{}", width, height);
        counter = 0;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            // extension() includes the dot, hence the one put before ext. Three matching files
            // make the first number tried 3, as numbering starts at 0.
            if (entry.is_regular_file() && name.starts_with(prefix) && entry.path().extension() == "." + ext) ++counter;
        }
    }
    // The count of files is only a guess at the next number: after a deletion it names a file that exists.
    std::string path;
    do {
        // The counter moves on with every try, so two shots whose files are still being written
        // cannot get the same name.
        path = fmt::format("{}/screen_{}x{}_{}.{}", folder, width, height, counter++, ext);
    } while (fs::exists(path));
    return path;
}

// Returns a text header and the bytes that follow it. The header is empty except for PPM, since
// PNG and JPG data carry their own and RAW has none.
std::pair<std::string, std::vector<uint8_t>> Ulbar::Encode(Format f, int width, int height,
                                                           const std::vector<uint8_t>& rgb) {
    switch (f) {
        case Format::PNG:
            return {{}, engine::EncodePng(width, height, 3, rgb)};
        case Format::JPG:
            return {{}, engine::EncodeJpg(width, height, 3, rgb)};
        case Format::PPM:
            // For 1920 by 1080 the header is "P6", "1920 1080" and "255" on three lines, and the
            // RGB bytes follow directly.
            return {fmt::format("P6\n{} {}\n255\n", width, height), rgb};
        case Format::RAW:
            return {{}, rgb};
    }
    return {{}, rgb};
}

void Ulbar::FrameStep() {
    captureVideo = engine::input::Keyboard::GetKey(kVideoKey);
    // The shot key counts once per press, while the video key takes a picture on every frame it is
    // held.
    const bool due = engine::input::Keyboard::GetKeyDown(kShotKey) || captureScreenshot || captureVideo;
    // Finished writers are joined as we go, so a held "v" does not pile up threads.
    std::erase_if(m_writers, [](Writer& w) {
        // Tested before the join, so the frame does not wait for a writer that is still busy.
        if (!w.done->load()) return false;
        w.thread.join();
        return true;
    });
    if (due) Capture();
}

void Ulbar::Capture() {
    // Cleared before anything can fail, so a request without a camera is dropped and not repeated
    // every frame.
    captureScreenshot = false;
    if (!cameraSource) cameraSource = Camera::Main();
    if (!cameraSource) return;
    if (hideObject) hideObject->SetActive(false);
    if (!renderTexture) {
        rect = {0, 0, float(captureWidth), float(captureHeight)};
        renderTexture = RenderTexture::Create("Screenshot", captureWidth, captureHeight, true);
        screenShot.assign(size_t(captureWidth) * size_t(captureHeight) * 3, 0);
    }
    const std::vector<uint8_t> pixels = DrawInto(*cameraSource, renderTexture);
    // Follows the draw directly, ahead of the test, so the object comes back even when nothing was
    // drawn.
    if (hideObject) hideObject->SetActive(true);
    if (pixels.empty()) {
        engine::Log::Warning("No screenshot: nothing draws");
    } else {
        screenShot = ToRgb(pixels);
        auto [header, data] = Encode(format, captureWidth, captureHeight, screenShot);
        Write(uniqueFilename(captureWidth, captureHeight), std::move(header), std::move(data));
    }
    // Keeping the texture and the buffer spares their creation for each picture, at the price of
    // the memory they hold between shots.
    if (!optimizeForManyScreenshots) {
        renderTexture.reset();
        screenShot.clear();
    }
}

void Ulbar::Write(std::string path, std::string header, std::vector<uint8_t> data) {
    // Shared by the thread and its Writer entry, so the flag lives as long as either of them needs
    // it.
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The thread owns its path, header and data and touches no member, so the next capture can go
    // ahead without a lock.
    std::thread thread([path = std::move(path), header = std::move(header), data = std::move(data), done] {
        std::ofstream file(path, std::ios::binary);
        file.write(header.data(), std::streamsize(header.size()));
        file.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        // Closed before the test below, because buffered bytes may fail to reach the disk only at
        // this point.
        file.close();
        if (file)
            engine::Log::Info("Wrote screenshot {} of size {}", path, data.size());
        else
            engine::Log::Error("Could not write screenshot {}", path);
        // Set last, and after a failed write too, or FrameStep would never collect this thread.
        done->store(true);
    });
    m_writers.push_back({std::move(thread), std::move(done)});
}

void Ulbar::JoinWriters() {
    // Waits for unfinished files. Clearing the list with a thread still joinable would end the
    // program through std::terminate.
    for (Writer& w : m_writers) w.thread.join();
    m_writers.clear();
}

void Ulbar::OnDestroy() { JoinWriters(); }

}  // namespace Game::Tools
