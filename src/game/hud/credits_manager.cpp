#include "game/hud/credits_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/base_profile.h"
#include "game/core/point_sound_manager.h"
#include "game/core/radio_and_water.h"
#include "game/player/player_info_manager.h"

namespace Game::GlobalComponent {

void CreditsManager::OnCreate() {
    CreditsLines.push_back(" ");
    CreditsLines.push_back("Used music:");
    std::string first;
    if (auto* music = engine::Engine::Current().FindObjectOfType<BackgroundMusic>(true)) {
        if (auto* source = music->GetAudioSource(); source && source->Clip()) first = source->Clip()->Name();
        if (!first.empty()) CreditsLines.push_back(first);
        for (const auto& clip : music->Clips)
            if (clip && clip->Name() != first) CreditsLines.push_back(clip->Name());
    }
    if (RadioManagerPrefub)
        if (auto* radio = RadioManagerPrefub.Proto<RadioManager>())
            for (const auto& station : radio->Stations)
                for (const auto& clip : station.AudioClips)
                    if (clip && clip->Name() != first) CreditsLines.push_back(clip->Name());
    CreditsLines.push_back(" ");
    TakeFrameRate();
}

// A line's life is the time it takes to rise from start to end at the frame rate of the first running frame. A
// panel built with its scene is created in a frame of no length, so the rate waits for one that has it: a guess of
// 30 frames a second let lines at 60 rise twice the way, off the top of the screen.
void CreditsManager::TakeFrameRate() {
    const float dt = engine::Time::DeltaTime();
    if (m_rateTaken || dt <= 0 || ScrollSpeed <= 0) return;
    const float distance = StartTextPosition && EndTextPosition ? glm::distance(StartTextPosition->AnchoredPosition(),
                                                                                EndTextPosition->AnchoredPosition())
                                                                : 1.0f;
    textLifeTime = distance / (ScrollSpeed / dt);
    m_rateTaken = true;
}

void CreditsManager::OnEnable() {
    lastInitedText = nullptr;
    currentLineIndex = 0;
    waitTimer = 0;
    if (!CreditsLines.empty()) MakeLine(CreditsLines[0]);
    currentLineIndex = 1;
}

void CreditsManager::OnDisable() {
    for (auto& [line, _] : initedTexts)
        if (auto* o = line.TryGet()) engine::Engine::Current().Destroy(*o);
    initedTexts.clear();
}

void CreditsManager::MakeLine(const std::string& text) {
    engine::SceneObject& line = engine::Instantiate(TextSample, CreditsPanel.TryGet());
    line.SetLocalScale(engine::Vec3{1});
    if (StartTextPosition) engine::ui::RectOf(line).SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    if (auto* t = line.GetInChildren<engine::ui::Text>(true)) t->SetText(text);
    initedTexts.push_back({engine::Ref<engine::SceneObject>(line), engine::Time::GameTime()});
    lastInitedText = line;
}

// The next line comes once the newest has risen a line's height. A newest line already faded and gone counts as
// clear: waiting on it stopped the roll for good when a line's life was shorter than the wait after the last.
bool CreditsManager::NewestLineIsClear() const {
    if (!StartTextPosition) return false;
    engine::SceneObject* last = lastInitedText.TryGet();
    if (!last) return true;
    const auto* sample = TextSample.Prototype().Get<engine::ui::RectTransform>();
    const float height = sample ? sample->Size().y : kFallbackLineHeight;
    return glm::distance(engine::ui::RectOf(*last).AnchoredPosition(), StartTextPosition->AnchoredPosition()) > height;
}

void CreditsManager::FrameStep() {
    TakeFrameRate();
    const float dt = engine::Time::DeltaTime();
    if (waitTimer > 0) {
        waitTimer -= dt;
    } else if (NewestLineIsClear()) {
        if (currentLineIndex < static_cast<int>(CreditsLines.size())) {
            MakeLine(CreditsLines[static_cast<size_t>(currentLineIndex)]);
            ++currentLineIndex;
        } else {
            currentLineIndex = 0;
            waitTimer = WaitTimeAfterFinishedLines;
        }
    }
    const double now = engine::Time::GameTime();
    for (size_t i = 0; i < initedTexts.size(); ++i) {
        engine::SceneObject* line = initedTexts[i].first.TryGet();
        if (!line) continue;
        auto& rect = engine::ui::RectOf(*line);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vec2(line->Up()) * ScrollSpeed);
        float alpha = 1 - static_cast<float>(now - initedTexts[i].second) / textLifeTime;
        if (auto* t = line->GetInChildren<engine::ui::Text>(true)) t->Color.w = alpha;
        if (alpha < 0.1f) {
            engine::Engine::Current().Destroy(*line);
            initedTexts.erase(initedTexts.begin() + static_cast<long>(i));
            return;  // one line goes a step
        }
    }
}

}  // namespace Game::GlobalComponent

namespace Game::FollowUs {

namespace {
constexpr const char* kSocialBonusKey = "SocialBonus";
}

bool FollowUs::BonusUsed() { return BaseProfile::ResolveValue<bool>(kSocialBonusKey, false); }
void FollowUs::SetBonusUsed(bool used) { BaseProfile::StoreValue<bool>(used, kSocialBonusKey); }

void FollowUs::ChangeText() {
    engine::SceneObject* o = bonusText ? &bonusText->Owner() : nullptr;
    if (auto* t = o ? o->GetInChildren<engine::ui::Text>(true) : nullptr)
        t->SetText(BonusUsed() ? "follow us" : "follow us to get bonuses 2000");
}

void FollowUs::Open(const std::string& link) {
    if (auto* p = engine::Platform::TryCurrent()) p->OpenUrl(link);
    if (!BonusUsed()) {
        SetBonusUsed(true);
        if (auto* info = PlayerInfoManager::Instance.TryGet())
            info->ChangeInfoValue(PlayerInfoType::Money, bonus, false);
    }
    ChangeText();
}

}  // namespace Game::FollowUs
