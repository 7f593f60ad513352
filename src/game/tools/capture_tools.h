#pragma once
// Development tools that draw a camera into an off-screen target and write the picture to a file: the whole map
// for the minimap's picture, a minimap snapshot, and numbered screenshots in four formats.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/input_events.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace Game::Tools {

/// Space draws the map camera at 1024 x 1024 and writes "MapCapture.png" into the data folder.
class MapCapture : public engine::Component {
public:
    static constexpr int kSize = 1024;  ///< px, both sides

    engine::Ref<engine::Camera> mapCamera;
    std::shared_ptr<engine::Texture> mapTexture;

    /// The written file's path, or empty when nothing was drawn or written.
    std::string Capture();

protected:
    void OnStart() override;
    void FrameStep() override;
};

/// On a camera: "Set camera" puts it over the minimap's area, "Get Image" writes what it sees.
class SnapShotForMiniMap : public engine::Component {
public:
    std::string TakeSnapShot;
    static inline int msaa = 1;
    static inline std::string folderPath = "/Prefabs/Managers/MiniMap/Resources/";
    static constexpr int kImageSize = 1024;  ///< px of the camera's own target

    /// Centres the camera over the minimap's area, looking down, seeing its whole width.
    void CreateNewMinimapSnapshot();
    /// Writes the camera's picture to "Assets/newMap.png" below the data folder; false when nothing drew.
    bool TakeSnapshot();
    /// The full path; `bareName` gets the name alone.
    static std::string SnapshotName(int width, int height, std::string& bareName);
    std::filesystem::path ImagePath() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_window = -1;
};

/// Numbered screenshots: "k" takes one, "v" held takes one every frame; files are written on threads of their own.
class Ulbar : public engine::Component {
public:
    enum class Format { RAW = 0, JPG = 1, PNG = 2, PPM = 3 };

    int captureWidth = 1920;                      ///< px
    int captureHeight = 1080;                     ///< px
    engine::Ref<engine::SceneObject> hideObject;  ///< hidden while capturing
    engine::Ref<engine::Camera> cameraSource;     ///< the main camera when none is set
    bool optimizeForManyScreenshots = true;       ///< keep the target between captures
    Format format = Format::PPM;
    std::string folder;  ///< worked out on first use
    engine::Vec4 rect{0};
    std::shared_ptr<engine::RenderTexture> renderTexture;
    std::vector<uint8_t> screenShot;  ///< 24-bit RGB, rows from the top
    int counter = 0;
    bool captureScreenshot = false;
    bool captureVideo = false;

    static constexpr engine::KeyCode kShotKey = 'k';
    static constexpr engine::KeyCode kVideoKey = 'v';

    void CaptureScreenshot() { captureScreenshot = true; }
    /// The next free file path; names that exist are skipped.
    std::string uniqueFilename(int width, int height);
    static const char* Extension(Format format);
    /// The file's header and data for RGB pixels.
    static std::pair<std::string, std::vector<uint8_t>> Encode(Format format, int width, int height,
                                                               const std::vector<uint8_t>& rgb);
    /// Waits for every file being written.
    void JoinWriters();

protected:
    void FrameStep() override;
    void OnDestroy() override;

private:
    struct Writer {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void Capture();
    void Write(std::string path, std::string header, std::vector<uint8_t> data);
    std::vector<Writer> m_writers;
};

}  // namespace Game::Tools
