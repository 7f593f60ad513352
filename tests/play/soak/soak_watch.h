#pragma once
// What must hold all through a long, random play: no NaN in any pose, no pool run dry, no error in the log, and
// objects and memory that level off instead of growing without end.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace play {
class Play;
}

namespace soak {

/// One look at how much the game holds, taken in the city.
struct Sample {
    double gameSeconds = 0;
    int objects = 0;  ///< scene objects of every loaded scene, inactive ones too
    /// Of those, the ones the game keeps: not in a copy waiting in its pool, nor in a live copy out of one. Pools
    /// never pass their maximum, so what they hold levels off of itself, and live copies are the crowd round the
    /// hero; a copy switched off while out of its pool is kept, as one lost would be.
    int kept = 0;
    double rssMb = 0;  ///< the process's resident memory
    /// The kept objects by what holds them: a template's copies under its name, the rest under their scene root's.
    /// Growth in the last third is put down to the kinds that grew most.
    std::map<std::string, int> kinds;
};

/// How far the last third of a run may rise above the two before it: kept objects by their typical (median) level,
/// memory by its highest.
struct Margin {
    double objectsShare = 0.10;
    int objectsSlack = 300;
    double memoryShare = 0.10;
    double memorySlackMb = 64;
};

/// A long run in the release build: its pools have filled by its last third, so a little growth there is a leak.
/// The default stays loose for short runs and the sanitizer build, whose allocator holds freed memory back.
constexpr Margin kLongRunMargin{0.02, 200, 0.05, 16};

class Watch {
public:
    explicit Watch(play::Play& p);

    /// Every pose finite, no pool run dry and no error written since the last look; returns what is wrong.
    std::string Check();
    void TakeSample(double gameSeconds);
    /// Empty when objects and memory level off over the samples taken, else what grew. A leak raises every sample
    /// after it, so the median of the last third; a crowd round the hero is live copies and fuller pools.
    std::string LevelOff(const Margin& margin) const;
    const std::vector<Sample>& Samples() const { return m_samples; }
    /// Error lines that are not faults of their own (the Parts' own error-level reports), with their counts.
    const std::map<std::string, int>& ErrorLines() const { return m_errorLines; }
    /// A short text of the game's state that a second run of the same seed must reproduce.
    std::string Digest() const;

private:
    std::string NonFinitePoses() const;
    std::string NewLogTroubles();

    play::Play& m_play;
    std::vector<Sample> m_samples;
    uint64_t m_logOffset = 0;
    std::map<std::string, int> m_errorLines;
};

/// Scene objects of every loaded scene and the persistent one, inactive ones included.
int CountObjects(play::Play& p);
/// The kept objects by what holds them, as `Sample::kinds` has them.
std::map<std::string, int> CountKinds(play::Play& p);
double ResidentMb();

}  // namespace soak
