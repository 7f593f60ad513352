#pragma once
// An NPC's voice: short phrases by kind, each played with a chance, with a pause after every try so that a brain
// asking twice a second does not chatter.
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game {

class BaseNPC;

class TalkingObject : public engine::Component {
public:
    enum class PhraseType : int32_t { Greeting = 0, Alarm = 1, RunOut = 2, Attack = 3 };

    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<std::shared_ptr<engine::AudioClip>> Clips;
        float ChanceToProc = 1;  ///< 0..1 that an asked phrase is really said
    };

    static constexpr float SuccessfulPhraseCooldownCounter = 2;  ///< clip lengths of silence after a said phrase
    static constexpr const char* kSourceName = "Source";

    std::vector<Phrase> Phrases;

    void TalkPhraseOfType(PhraseType type);
    /// Only a standing NPC greets the player walking past.
    bool IsGreetingAvaible();
    double NextAvaibleTalkTime() const { return nextAvaibleTalkTime; }

protected:
    void OnCreate() override;

private:
    double nextAvaibleTalkTime = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<BaseNPC> parentNPC;
};

}  // namespace Game
