/*
 * Runs the metro map. OnEnable pauses the game and gives the stations' marks their metro sprites,
 * and OnDisable gives them the normal ones back. CheckSelected colours the marks from the
 * manager's CurrentMetro and TerminusMetro. FrameStep polls TerminusMetro, so a newly picked
 * station takes over the pulse without being announced to it.
 */
#include "game/vehicles/metro/metro_panel.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/metro_mark_for_mini_map.h"
#include "game/hud/mini_map.h"
#include "game/hud/ui_game.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/vehicles/metro/metro.h"

namespace Game {

engine::Ref<MetroPanel> MetroPanel::Instance;

namespace {
// Stations that are gone or have no mark are skipped, so the callback gets valid references and
// needs no null checks.
template <class F>
void ForEachMark(MetroManager& manager, F&& f) {
    for (const auto& station : manager.Metros)
        if (auto* metro = station.TryGet())
            if (auto* mark = metro->MetroMark.TryGet()) f(*metro, *mark);
}
}  // namespace

// The manager is looked up on first need and then kept. InstanceExists is asked first because
// Instance throws while no manager is registered.
MetroManager* MetroPanel::metroManager() {
    if (!manager && MetroManager::InstanceExists()) manager = MetroManager::Instance();
    return manager.TryGet();
}

void MetroPanel::OnStart() {
    if (auto* players = PlayerManager::Instance.TryGet()) player = players->Player;
}

void MetroPanel::Open() {
    auto* players = PlayerManager::Instance.TryGet();
    // The player is read again at each opening, as he may differ from the one found in OnStart; a
    // dead one cannot open the map.
    if (players && players->Player) player = players->Player;
    if (player && player->IsDead()) return;
    if (auto* menu = MenuManager.TryGet()) menu->OpenPanel(MetroPaneleAnimator.TryGet());
}

void MetroPanel::OnEnable() {
    if (auto* game = UI::UIGame::Instance()) game->Pause();
    MetroManager* m = metroManager();
    if (!m) return;
    ForEachMark(*m, [this](Metro&, MetroMarkForMiniMap& mark) { mark.SetMetroSprite(MetroMapSprite); });
    CheckSelected();
}

void MetroPanel::OnDisable() {
    if (!manager) return;
    if (auto* game = UI::UIGame::Instance()) game->Resume();
    ForEachMark(*manager, [this](Metro&, MetroMarkForMiniMap& mark) { mark.SetNormalSprite(MenuMapSprite); });
    // Forgetting the pulsing station makes FrameStep start the pulse from zero at the next
    // opening.
    animatedMetro = {};
    if (MiniMap* map = MiniMap::Instance()) map->ChangeMapSize(false);
}

void MetroPanel::CheckSelected() {
    MetroManager* m = metroManager();
    if (!m || !Owner().ActiveInHierarchy()) return;
    ForEachMark(*m, [m](Metro& metro, MetroMarkForMiniMap& mark) {
        // The current station is tested first, so a station that is both current and terminus is
        // drawn as current.
        if (m->CurrentMetro == &metro)
            mark.SetCurrent();
        else if (m->TerminusMetro == &metro)
            mark.Select();
        else
            mark.DisableSelected();
    });
}

void MetroPanel::FrameStep() {
    MetroManager* m = metroManager();
    Metro* destination = m ? m->TerminusMetro.TryGet() : nullptr;
    if (!destination) return;
    if (animatedMetro != destination) {
        // The last pulsing icon settles; the new one starts with the next frame.
        if (auto* last = animatedMetro.TryGet(); last && last->MetroMark) last->MetroMark->IconScale = NormalScale;
        animatedMetro = *destination;
        timer = 0;
        return;
    }
    Pulse(*destination);
}

void MetroPanel::Pulse(Metro& destination) {
    auto* mark = destination.MetroMark.TryGet();
    if (!mark) return;
    // The fixed step, not the frame's time: the game is paused while the map shows.
    const float step = engine::Time::FixedDeltaTime();
    timer += step;
    // With the default settings, the first second pulls the icon toward green and scale 40, the
    // next toward white and 20. A step of 0.02 s covers 0.16 of the remaining colour distance and
    // 0.04 of the scale's; the cap at 1 prevents overshoot.
    const bool firstHalf = timer < AnimationSettings.timePerFrame / 2;
    const engine::Vec4 color = firstHalf ? AnimationSettings.StartColor : AnimationSettings.EndColor;
    const float scale = firstHalf ? NormalScale * AnimationSettings.Scale : NormalScale;
    mark->Tint(glm::mix(mark->IconColor(), color, std::min(1.0f, step * ColorPull)));
    mark->IconScale = glm::mix(mark->IconScale, scale, std::min(1.0f, step * ScalePull));
    if (timer > AnimationSettings.timePerFrame) timer = 0;
}

}  // namespace Game
