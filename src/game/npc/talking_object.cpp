/*
 * Picks a random clip of the asked kind, rolls its chance and plays it on the owner's audio
 * source. All kinds share one pause, nextAvaibleTalkTime, so an alarm can be swallowed by a
 * greeting just said. The greeting check is separate: callers ask it first, as the talk method
 * doesn't.
 */
#include "game/npc/talking_object.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/npc/base_npc.h"

namespace Game {

void TalkingObject::OnCreate() {
    audioSource = Owner().Get<engine::AudioSource>();
    if (auto* source = Owner().Find(kSourceName))
        if (auto* sphere = source->Get<engine::SphereCollider>()) sphere->SetTrigger(true);
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    const double now = engine::Time::GameTime();
    if (now < nextAvaibleTalkTime) return;
    const Phrase* phrase = nullptr;
    for (const auto& p : Phrases)
        if (p.Type == type) {
            phrase = &p;
            break;
        }
    if (!phrase || phrase->Clips.empty()) return;
    const int index = engine::Random::Shared().Range(0, static_cast<int>(phrase->Clips.size()));
    const auto& clip = phrase->Clips[static_cast<size_t>(index)];
    if (!clip) return;
    float silence = clip->Length();
    if (phrase->ChanceToProc >= engine::Random::Shared().Range(0.0f, 1.0f)) {
        if (auto* source = audioSource.TryGet()) {
            source->SetClip(clip);
            source->Play();
        }
        silence *= SuccessfulPhraseCooldownCounter;
    }
    // A failed roll also costs time: a 1.5 s clip blocks talk for 1.5 s unsaid and 3 s said. The
    // early returns above set no pause.
    nextAvaibleTalkTime = now + silence;
}

bool TalkingObject::IsGreetingAvaible() {
    if (!parentNPC) parentNPC = Owner().GetInParent<BaseNPC>(true);
    const BaseNPC* npc = parentNPC.TryGet();
    return npc && npc->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

}  // namespace Game
