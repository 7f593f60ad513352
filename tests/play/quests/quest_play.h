#pragma once
// What the quest plays share: a player with some of the story behind him, the climb to the mentor's roof, and
// tapping through conversations.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/core/base_profile.h"
#include "game/core/dictionary.h"
#include "game/core/pelko_serializier.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/player/player.h"
#include "play/harness/play.h"
#include "play/harness/walker.h"

namespace quests {

namespace Key = engine::Key;
namespace Q = Game::GlobalComponent::Qwest;
using engine::Vec3;
using play::EnterCity;
using play::Hero;
using play::Play;
using play::Walker;

/// A player past the privacy terms and the first-run benchmark, with these quests done.
inline play::PlayOptions Player(const std::vector<const char*>& done = {}) {
    play::PlayOptions o = play::NewPlayer();
    Game::Dictionary<std::string, bool> status;
    for (const char* name : done) status.Set(name, true);
    std::string stored = Game::GlobalComponent::PelkoSerializier::JSONSerialize(status);
    o.arrange = [first = o.arrange, stored](engine::Store& prefs, engine::Store& settings) {
        if (first) first(prefs, settings);
        prefs.SetString(Game::BaseProfile::FullKey(Q::QwestProfile::QwestStatusKey), stored);
    };
    return o;
}

inline Q::Qwest* Quest(const std::string& name) {
    for (auto& q : Q::GameEventManager::Instance().allQwests)
        if (q->Name == name) return q.get();
    return nullptr;
}

/// Whether the control of that name is on screen and free to tap: a loading cover may lie over it a while.
inline bool Showing(const char* control) {
    const engine::ui::TapTarget at = engine::ui::LocateControl(control);
    return at.visible && !at.covered;
}

/// Taps through whatever conversation is up.
inline bool TalkThrough(Play& p) {
    return p.Until(30, [&] {
        auto& dialogs = Game::DialogSystem::DialogManager::Instance();
        if (!dialogs.IsDialogVisible()) return true;
        p.Press(Key::Return);
        return false;
    });
}

/// From the hero's start round the tall brick house and up the mentor's outside stair onto his roof.
inline bool ClimbToTheMentorsRoof(Walker& walk) {
    for (Vec3 to :
         {Vec3{-291, 0, -66}, Vec3{-325, 0, -66}, Vec3{-325, 0, -43.3f}, Vec3{-349, 0, -43.3f}, Vec3{-349, 0, -39}})
        if (!walk.To(to, 25)) return false;
    return true;
}

/// Flips one switch of the pause menu's settings and comes back to the city, keeping a picture of the settings.
inline void FlipPauseSetting(Play& p, const char* toggle, const std::string& picture) {
    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("SettingsButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap(toggle));
    p.Frames(1);
    p.Picture(picture);
    ASSERT_TRUE(p.Tap("SettingsBack"));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("Resume"));
    p.Frames(3);
}

}  // namespace quests
