#pragma once
// The city people's short calls, synthesised once: wordless voiced syllables whose pitch contour says what they
// mean (a rising hello, a sharp alarm, a falling cry, a grunt).
#include <vector>

#include "game/npc/talking_object.h"

namespace Content::People {

/// Phrases of a voice: low for a man's, high for a woman's.
std::vector<Game::TalkingObject::Phrase> VoicePhrases(bool high);

}  // namespace Content::People
