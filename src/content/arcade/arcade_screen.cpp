/*
 * Lays out one full-size child panel on the caller's canvas and returns it, so the caller can show
 * or hide the whole screen through that one object. PLAY runs the caller's function, while the
 * other two buttons go straight to the arcade manager.
 */
#include "content/arcade/arcade_screen.h"

#include "content/kit/ui/theme.h"
#include "engine/ui/text.h"
#include "game/arcade/arcade_manager.h"

namespace Content::Arcade {
namespace Anchor = engine::ui::Anchor;
using engine::ui::Ui;
namespace Theme = Kit::Theme;

Ui StartScreen(const Ui& canvas, const StartScreenNames& names, const char* title, const char* howTo,
               std::function<void()> play, Game::ArcadeManager& arcade) {
    // The button callbacks outlive this call, so they hold a Ref and test it before use; a
    // captured plain reference would give them nothing to test once the manager is gone.
    engine::Ref<Game::ArcadeManager> a = arcade;
    Ui start = canvas.Child(names.panel);
    start.Fill();
    start.Panel("Shade", Theme::Color(Theme::Navy, 0.55f)).Fill();
    start.Label("Title", title, 110)
        .Place(Anchor::Top, {0, -150}, {1400, 140})
        .Bold()
        .Align(engine::ui::TextAnchor::MiddleCenter);
    start.Label("Hint", howTo, 40)
        .Place(Anchor::Top, {0, -300}, {1500, 60})
        .Align(engine::ui::TextAnchor::MiddleCenter)
        .TextColor(Theme::Color(Theme::Muted));
    Theme::MenuButton(start, names.play, "PLAY", Theme::Blue, std::move(play))
        .Place(Anchor::Center, {0, -40}, {460, 120})
        .Key(engine::Key::Return);
    Theme::MenuButton(start, names.ambientToggle, "CITY SOUNDS", Theme::Navy, [a] {
        if (a) a->ToggleActiveState();
    }).Place(Anchor::Center, {0, -190}, {460, 100});
    Theme::MenuButton(start, names.leave, "LEAVE", Theme::Attack,
                      [a] {
                          if (a) a->ExitGame();
                      })
        .Place(Anchor::Bottom, {0, 80}, {360, 100})
        .Key(engine::Key::Escape);
    return start;
}

}  // namespace Content::Arcade
