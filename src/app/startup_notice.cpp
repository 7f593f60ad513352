/*
 * Builds a text box on its own canvas and attaches a timer that counts down in unscaled time, then
 * deactivates the canvas. It needs a current engine, so it is called once that exists.
 */
#include "app/startup_notice.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"

namespace App {

namespace {
constexpr float kShownSeconds = 12;  ///< real seconds
constexpr int kOverEverything = 1000;

/// Hides its object after a while of real time, whatever the game's pauses.
class NoticeTimer : public engine::Component {
public:
    float Seconds = kShownSeconds;

protected:
    void FrameStep() override {
        Seconds -= engine::Time::UnscaledDeltaTime();
        // The owner is the canvas, so box and text vanish together; being inactive, it is hidden
        // but not destroyed.
        if (Seconds <= 0) Owner().SetActive(false);
    }
};
}  // namespace

void ShowStartupNotice(const std::string& text) {
    using engine::ui::Ui;
    namespace Anchor = engine::ui::Anchor;
    engine::Engine& e = engine::Engine::Current();
    Ui canvas = Ui::Canvas("StartupNotice", kOverEverything);
    // Without this, a scene change within the twelve seconds would take the notice away.
    e.DontDestroyOnLoad(canvas.Object());
    Ui box =
        canvas.Panel("Box", engine::ui::Rgb(0x0f1b30, 0.92f)).Place(Anchor::Top, {0, -30}, {1500, 120}).ClickThrough();
    box.Label("Text", text, 34).Fill(16).Align(engine::ui::TextAnchor::MiddleCenter).ClickThrough();
    canvas.Object().Add<NoticeTimer>();
}

}  // namespace App
