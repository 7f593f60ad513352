/*
 * Looks at the running game from outside and turns what it finds into text, where an empty string
 * means nothing to report. Check joins two looks at the present, poses and fresh log lines, and
 * moves the log offset on, so the next call starts at newer lines. TakeSample appends object
 * counts and resident memory to m_samples, and LevelOff, which needs at least six samples, later
 * compares the last third with what came before. Digest describes the world as it stands and uses
 * no samples, so two runs can be compared as strings.
 */
#include "play/soak/soak_watch.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "play/harness/play.h"

namespace soak {

namespace {

constexpr const char* kLogFile = "skywarden.log";
constexpr const char* kRotatedLogFile = "skywarden.1.log";
/// Warnings that mean a pool ran dry: the game then makes copies past the limit or hands out nothing.
constexpr const char* kPoolTroubles[] = {"exceed maximum object count", "No such pool named"};
/// What the engine writes when a callback throws.
constexpr const char* kCaughtException = " E exception";
// Ten characters of date, a space, twelve of time and a space make 24, so cutting this many leaves
// a line that starts at its level letter.
constexpr size_t kTimeStampLength = 24;  ///< "2026-01-02 10:11:12.345 "

// False for NaN as well as for either infinity, in any one component.
bool Finite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const engine::Quat& q) { return Finite(engine::Vec3{q.x, q.y, q.z}) && std::isfinite(q.w); }

// Counts the object itself too, so an object without children gives 1.
int CountBelow(const engine::SceneObject& o) {
    int n = 1;
    for (const engine::SceneObject* c : o.Children()) n += CountBelow(*c);
    return n;
}

constexpr std::string_view kCopyMark = "(Clone)";
constexpr size_t kKindsReported = 6;  ///< the kinds that grew most, named beside a growth

/// Walks the objects the game keeps (`Sample::kept`), skipping the pools' holders and live copies out of them.
class KeptCounter {
public:
    KeptCounter() : m_pools(Game::GlobalComponent::PoolManager::TryInstance()) {
        // Without a pool manager there are no holders and no copies in use, and each object counts
        // as kept.
        if (m_pools)
            for (const engine::SceneObject* h : m_pools->Owner().Children()) m_holders.insert(h);
    }

    // Adds o and what hangs below it to kinds. A child goes under the kind handed down to it until
    // a copy with its own name takes over: a "Car(Clone)" with a plain child "Wheel" adds 2 to
    // "Car". The kind is taken by value, so renaming it here leaves the caller's other children
    // alone.
    void Below(const engine::SceneObject& o, std::string kind, std::map<std::string, int>& kinds) const {
        // Returning here leaves out the whole subtree, not just this object.
        if (m_holders.count(&o) || (m_pools && o.ActiveSelf() && m_pools->InUse(o))) return;
        const std::string& name = o.Name();
        // The name must be longer than the mark, so an object called just "(Clone)" keeps its
        // parent's kind instead of an empty one.
        if (name.size() > kCopyMark.size() && name.ends_with(kCopyMark))
            kind = name.substr(0, name.size() - kCopyMark.size());
        ++kinds[kind];
        for (const engine::SceneObject* c : o.Children()) Below(*c, kind, kinds);
    }

private:
    const Game::GlobalComponent::PoolManager* m_pools;
    std::set<const engine::SceneObject*> m_holders;
};

std::vector<engine::Scene*> ScenesCounted(play::Play& p) {
    auto scenes = p.Engine().LoadedScenes();
    // The persistent scene is added only when the list lacks it, otherwise its objects would be
    // counted twice.
    if (std::find(scenes.begin(), scenes.end(), &p.Engine().PersistentScene()) == scenes.end())
        scenes.push_back(&p.Engine().PersistentScene());
    return scenes;
}

/// The kinds that grew most from one sample to another, as "name +n" after each other.
std::string MostGrown(const Sample& from, const Sample& to) {
    std::vector<std::pair<int, std::string>> grown;
    for (const auto& [kind, n] : to.kinds) {
        auto it = from.kinds.find(kind);
        // A kind absent from the earlier sample counts as 0 there, so its full number is growth;
        // kinds that shrank or stayed level are dropped below.
        const int growth = n - (it == from.kinds.end() ? 0 : it->second);
        if (growth > 0) grown.emplace_back(growth, kind);
    }
    std::sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string out;
    for (size_t i = 0; i < std::min(grown.size(), kKindsReported); ++i)
        out += fmt::format("{}{} +{}", i ? ", " : "", grown[i].second, grown[i].first);
    return out;
}

/// Lines of the file from `offset` on; the offset moves to the file's end.
std::vector<std::string> ReadFrom(const std::string& path, uint64_t& offset) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    if (!in) return lines;
    in.seekg(0, std::ios::end);
    const uint64_t size = static_cast<uint64_t>(in.tellg());
    // A file shorter than the offset is a new one, so it is read from its start. A file that
    // cannot be opened returns above with the offset unchanged.
    if (size < offset) offset = 0;
    in.seekg(static_cast<std::streamoff>(offset));
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    offset = size;
    return lines;
}

/// The level letter of a log file line "date time.ms L text".
char LevelOf(const std::string& line) {
    // The level follows the second space: in "2026-01-02 10:11:12.345 E text" that space is at 23
    // and the letter at 24. A line with fewer than two spaces gives '?'.
    const size_t at = line.find(' ', line.find(' ') + 1);
    return at != std::string::npos && at + 1 < line.size() ? line[at + 1] : '?';
}

}  // namespace

// Pool holders and copies in use are included here, unlike in CountKinds.
int CountObjects(play::Play& p) {
    int n = 0;
    for (engine::Scene* s : ScenesCounted(p))
        for (engine::SceneObject* r : s->Roots()) n += CountBelow(*r);
    return n;
}

std::map<std::string, int> CountKinds(play::Play& p) {
    const KeptCounter counter;
    std::map<std::string, int> kinds;
    for (engine::Scene* s : ScenesCounted(p))
        for (engine::SceneObject* r : s->Roots()) counter.Below(*r, r->Name(), kinds);
    return kinds;
}

// The second number in statm is the resident size in pages, so the first is read just to get past
// it. With pages of 4096 bytes, 25600 of them make 100 MB. If the file cannot be read the result
// is 0.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

Watch::Watch(play::Play& p) : m_play(p) {
    // Only what this run writes from here on counts.
    ReadFrom(m_play.DataDir() + "/" + kLogFile, m_logOffset);
}

// Both looks run each time, so bad poses do not keep the log offset from moving on.
std::string Watch::Check() { return NonFinitePoses() + NewLogTroubles(); }

std::string Watch::NonFinitePoses() const {
    std::string out;
    auto look = [&](const engine::SceneObject& o, const char* what) {
        if (!Finite(o.Position()) || !Finite(o.Rotation()))
            out += fmt::format("a non-finite pose on the {} '{}'\n", what, o.Path());
    };
    if (auto* hero = m_play.Engine().FindObjectOfType<Game::Player>(true)) look(hero->Owner(), "hero");
    for (auto* body : m_play.Engine().FindObjectsOfType<engine::Rigidbody>(true)) look(body->Owner(), "body");
    return out;
}

std::string Watch::NewLogTroubles() {
    const std::string dir = m_play.DataDir() + "/";
    // A copy, because reading the older file moves the offset it is given. m_logOffset must keep
    // its old value for the next read to notice that the log is shorter. With an offset of 900 and
    // a new log of 100 bytes, the older file is read from 900 on and the new one from 0.
    uint64_t before = m_logOffset;
    std::vector<std::string> lines;
    std::error_code ec;
    // A rotation moved what was written since the last look into the older file.
    if (std::filesystem::file_size(dir + kLogFile, ec) < before && !ec) lines = ReadFrom(dir + kRotatedLogFile, before);
    for (auto& line : ReadFrom(dir + kLogFile, m_logOffset)) lines.push_back(std::move(line));
    std::string out;
    for (const std::string& line : lines) {
        bool trouble = line.find(kCaughtException) != std::string::npos;
        for (const char* pool : kPoolTroubles) trouble |= line.find(pool) != std::string::npos;
        // A trouble is returned to the caller. Other error lines are just tallied, keyed without
        // their time stamp so that the same message written at different times adds up under one
        // entry.
        if (trouble)
            out += "log: " + line + "\n";
        else if (LevelOf(line) == 'E')
            ++m_errorLines[line.substr(std::min(line.size(), kTimeStampLength))];
    }
    return out;
}

void Watch::TakeSample(double gameSeconds) {
    Sample s{gameSeconds, CountObjects(m_play), 0, ResidentMb(), CountKinds(m_play)};
    // The kept total is summed from the kinds, so the two cannot disagree within a sample.
    for (const auto& [kind, n] : s.kinds) s.kept += n;
    m_samples.push_back(std::move(s));
}

namespace {

/// The sample at the median of kept objects among `from` to `to`, the upper one of an even count.
const Sample& Typical(const std::vector<Sample>& samples, size_t from, size_t to) {
    // Pointers spare copying the samples with their maps, and let the result refer into the
    // caller's vector. The range must not be empty, as middle would then be the end.
    std::vector<const Sample*> part;
    for (size_t i = from; i < to; ++i) part.push_back(&samples[i]);
    const auto middle = part.begin() + static_cast<std::ptrdiff_t>(part.size() / 2);
    std::nth_element(part.begin(), middle, part.end(),
                     [](const Sample* a, const Sample* b) { return a->kept < b->kept; });
    return **middle;
}

double HighestMb(const std::vector<Sample>& samples, size_t from, size_t to) {
    double mb = 0;
    for (size_t i = from; i < to; ++i) mb = std::max(mb, samples[i].rssMb);
    return mb;
}

}  // namespace

std::string Watch::LevelOff(const Margin& margin) const {
    constexpr size_t kFewest = 6;
    if (m_samples.size() < kFewest) return fmt::format("only {} samples: too few to judge", m_samples.size());
    // Nine samples split into 0 to 5 and 6 to 8; the fewest allowed, six, into four and two, so
    // neither part is empty.
    const size_t lastThird = m_samples.size() * 2 / 3;
    std::string out;
    const Sample& a = Typical(m_samples, 0, lastThird);
    const Sample& b = Typical(m_samples, lastThird, m_samples.size());
    // The share scales with the earlier median and the slack is added on top: a share of 0.1 and a
    // slack of 50 allow 1150 after 1000. Reaching the cap exactly still passes.
    const double objectsCap = a.kept * (1 + margin.objectsShare) + margin.objectsSlack;
    if (b.kept > objectsCap)
        out += fmt::format("kept scene objects grew from a median of {} to {} in the last third; most grown: {}\n",
                           a.kept, b.kept, MostGrown(a, b));
    // Memory is compared by peaks rather than medians, so one high sample in the last third is
    // enough to report growth.
    const double beforeMb = HighestMb(m_samples, 0, lastThird);
    const double lastMb = HighestMb(m_samples, lastThird, m_samples.size());
    const double memoryCap = beforeMb * (1 + margin.memoryShare) + margin.memorySlackMb;
    if (lastMb > memoryCap)
        out += fmt::format("resident memory grew from at most {:.0f} MB to {:.0f} MB in the last third\n", beforeMb,
                           lastMb);
    return out;
}

// Positions are rounded to three decimals, so smaller differences do not show. The hero and the
// money are left out while they do not exist.
std::string Watch::Digest() const {
    std::ostringstream out;
    out << "frame " << engine::Time::FrameCount() << " game time " << fmt::format("{:.3f}", engine::Time::GameTime());
    out << " scenes";
    for (auto* s : m_play.Engine().LoadedScenes()) out << " " << s->Name();
    if (auto* hero = m_play.Engine().FindObjectOfType<Game::Player>(true)) {
        const engine::Vec3 at = hero->Owner().Position();
        out << fmt::format(" hero ({:.3f} {:.3f} {:.3f}) health {:.2f}", at.x, at.y, at.z, hero->Health.Current);
    }
    if (Game::PlayerInfoManager::Instance)
        out << " money " << Game::PlayerInfoManager::Money() << " exp " << Game::PlayerInfoManager::Experience();
    double sum = 0;
    int bodies = 0;
    for (auto* body : m_play.Engine().FindObjectsOfType<engine::Rigidbody>()) {
        const engine::Vec3 at = body->Owner().Position();
        // Different weights tell the axes apart: a body at (1, 2, 3) adds 14 and one at (3, 2, 1)
        // adds 10, where a plain sum would give 6 for both.
        sum += at.x + 2.0 * at.y + 3.0 * at.z;
        ++bodies;
    }
    out << fmt::format(" bodies {} sum {:.3f} objects {}", bodies, sum, CountObjects(m_play));
    return out.str();
}

}  // namespace soak
