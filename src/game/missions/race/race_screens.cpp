/*
 * Turns race state events into what the player sees. UiRaceManager subscribes to RaceManager's
 * event, stores the state it is sent and switches the HUD, the countdown routine or the result
 * table to match; its frame step refreshes the place and lap texts only while the stored state is
 * Race. ResultTableInfoPanel numbers entries in the order they are added and raises
 * OnRacerFinished for each, so adding an entry is what hands out a place. The numbering runs on
 * until the table is cleared, which has to happen between races.
 */
#include "game/missions/race/race_screens.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/missions/race/race_manager.h"

namespace Game::Racing {

void RaceItemView::SetPosition(int place) {
    if (auto* t = position.TryGet()) t->SetText(std::to_string(place));
}

void RaceItemView::SetRacerName(const std::string& name) {
    if (auto* t = racerName.TryGet()) t->SetText(name);
}

void Countdown::SetAudio(std::shared_ptr<engine::AudioClip> audioClip) {
    if (auto* source = audioSource.TryGet()) {
        source->SetClip(std::move(audioClip));
        source->Play();
    }
}

void Countdown::SetText(std::string value) {
    if (auto* t = text.TryGet()) t->SetText(std::move(value));
}

}  // namespace Game::Racing

namespace Game {

Racing::RacerFinished ResultTableInfoPanel::OnRacerFinished;

// The event goes out before the row is built, so places are given even when the panel has no row
// prefab or holder. With the player third, listeners get (1, 0), (2, 0), (3, 3) and then (4, 3)
// for the next racer.
void ResultTableInfoPanel::AddRaceItem(const Racing::Racer& racer, bool isPlayer) {
    ++itemPosition;
    if (isPlayer) playerPosition = itemPosition;
    OnRacerFinished.Raise(itemPosition, playerPosition);
    AddView(racer);
}

void ResultTableInfoPanel::AddView(const Racing::Racer& racer) {
    auto* holder = raceItemViewHolder.TryGet();
    if (!raceItemViewPrefab || !holder) return;
    auto& row = engine::Instantiate(raceItemViewPrefab, holder);
    if (auto* view = row.GetInChildren<Racing::RaceItemView>(true)) {
        view->SetPosition(itemPosition);
        view->SetRacerName(racer.driverName);
    }
}

int ResultTableInfoPanel::RowCount() const {
    auto* holder = raceItemViewHolder.TryGet();
    return holder ? static_cast<int>(holder->Children().size()) : 0;
}

void ResultTableInfoPanel::ClearResultTable() {
    itemPosition = playerPosition = 0;
    // Takes every child of the holder, not just rows. The loop walks a copy of the child list, as
    // destroying a child may change the original.
    if (auto* holder = raceItemViewHolder.TryGet())
        for (auto* row : std::vector(holder->Children())) engine::Engine::Current().DestroyImmediate(*row);
}

void ResultTableInfoPanel::OnDestroy() { OnRacerFinished.Clear(); }

}  // namespace Game

namespace Game::Racing {

namespace {
engine::Ref<UiRaceManager> instance;
}

UiRaceManager& UiRaceManager::Instance() {
    if (!instance) throw std::runtime_error("UiRaceManager is not initialized");
    return *instance;
}

UiRaceManager* UiRaceManager::TryInstance() { return instance.TryGet(); }

void UiRaceManager::OnCreate() { instance = this; }

void UiRaceManager::OnStart() { RaceManager::OnRaceStateChanged.Add(*this, &UiRaceManager::OnRaceStateChanged); }

void UiRaceManager::OnDestroy() {
    RaceManager::OnRaceStateChanged.Remove(*this, &UiRaceManager::OnRaceStateChanged);
    // Only its own registration is withdrawn; an instance created later keeps its place.
    if (instance.TryGet() == this) instance = nullptr;
}

void UiRaceManager::AddItemToResultTable(const Racer& racer, bool isPlayer) {
    if (auto* table = resultTableInfoPanelView.TryGet()) table->AddRaceItem(racer, isPlayer);
}

float UiRaceManager::CountdownLength() const { return animationCountdown ? animationCountdown->Length() : 0.0f; }

void UiRaceManager::OnRaceStateChanged(RaceState state) {
    raceState = state;
    auto* table = resultTableInfoPanelView.TryGet();
    auto showTable = [&](bool on) {
        if (table) table->Owner().SetActive(on);
    };
    switch (state) {
        case RaceState::BeforeStart:
            ActivateRaceUiElements(false);
            showTable(false);
            if (table) table->ClearResultTable();
            break;
        case RaceState::Start:
            StartRoutine(CountDown());
            break;
        case RaceState::Race:
            ActivateRaceUiElements(true);
            // Resets the numbering as the driving begins, so the first to finish gets place 1.
            if (table) table->ClearResultTable();
            break;
        case RaceState::Finish:
            ActivateRaceUiElements(false);
            showTable(true);
            Finish();
            break;
        default:
            throw std::out_of_range("raceState: Unsupported type of RaceState");
    }
}

void UiRaceManager::ActivateRaceUiElements(bool value) {
    if (auto* p = racePositionView.TryGet()) p->Owner().SetActive(value);
    auto* race = RaceManager::TryInstance();
    // The lap text is switched only for races of two laps or more, the same test RefreshLapNumber
    // applies before writing to it.
    if (auto* lap = lapNumberView.TryGet(); lap && race && race->GetLaps() > 1) lap->Owner().SetActive(value);
}

// Holds the animator flag up for the clip and FlagHold together: a 3 s clip lowers it after 4 s.
// The animator is looked up again after the waits because it may be gone by then.
engine::Routine UiRaceManager::CountDown() {
    if (auto* a = countdown.TryGet()) a->SetBool(StartCountdownParameter, true);
    co_await engine::Seconds(CountdownLength());
    co_await engine::Seconds(FlagHold);
    if (auto* a = countdown.TryGet()) a->SetBool(StartCountdownParameter, false);
}

void UiRaceManager::FrameStep() {
    if (raceState != RaceState::Race) return;
    RefreshPosition();
    RefreshLapNumber();
}

void UiRaceManager::RefreshPosition() {
    auto* view = racePositionView.TryGet();
    auto* standings = RacePositionController::Instance();
    if (!view || !standings) return;
    // The index counts from 0 and is -1 for a racer not in the standings, so index 2 of 6 reads
    // "3/6" and a missing player reads "0/6".
    const int index = standings->GetIndexOfItem(standings->GetPlayerRacer().get());
    view->SetText(fmt::format("{}/{}", index + 1, standings->GetRaceTable().size()));
}

void UiRaceManager::RefreshLapNumber() {
    auto* view = lapNumberView.TryGet();
    auto* race = RaceManager::TryInstance();
    if (!view || !race || race->GetLaps() <= 1) return;
    view->SetText(fmt::format("LAP {}/{}", race->GetCurrentLap() + 1, race->GetLaps()));
}

// Lists everyone still on the road in standings order. With 6 racers and 2 already entered, it
// adds standings 2 to 5 as places 3 to 6. This relies on those already entered holding the front
// of the standings, and on the player having gone in through AddItemToResultTable, since entries
// made here never count as his.
void UiRaceManager::Finish() {
    auto* table = resultTableInfoPanelView.TryGet();
    auto* standings = RacePositionController::Instance();
    if (!table || !standings) return;
    const auto& entries = standings->GetRaceTable();
    for (size_t i = static_cast<size_t>(table->GetItemPosition()); i < entries.size(); ++i)
        table->AddRaceItem(*entries[i], false);
}

}  // namespace Game::Racing
