#pragma once
// A restless player, driven by a seed: keys, fingers and the on-screen buttons by name, the menus, deaths,
// vehicles, the arena, leaving for the menu and coming back, and minimising. Between actions it checks what must
// hold all the way (soak_watch.h) and that the hero still moves and every panel can be closed.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "play/soak/soak_watch.h"

namespace play {
class Play;
}

namespace soak {

struct Figures {
    double gameSeconds = 0;
    int actions = 0;
    std::map<std::string, int> done;    ///< actions by kind, counted when they did what they set out to
    std::map<std::string, int> missed;  ///< actions that came to nothing, by kind and why
};

class SoakPlayer {
public:
    /// Game seconds after which every kind of action has come up; a run this long visits the arena for sure.
    static constexpr double kLongEnoughForEverything = 600;

    SoakPlayer(play::Play& p, uint64_t seed);

    /// Plays for that many game seconds from the city; each broken rule is a test failure naming the seed.
    void Run(double gameSeconds);
    const Figures& Stats() const { return m_figures; }
    Watch& Checks() { return m_watch; }
    /// One line of what was played, for the report.
    std::string Summary() const;

private:
    enum class Action { Walk, Key, Look, TapAnywhere, TapButton, Ride, Fall, Menu, Arena, Minimise, Taxi };

    Action Choose();
    std::optional<Action> Due() const;
    void Do(Action a);
    void Walk();
    void PressAKey();
    void Look();
    void TapAnywhere();
    void TapAButton();
    void Ride();
    void Fall();
    void ToTheMenuAndBack();
    void IntoTheArena();
    void Minimise();
    void Taxi();

    /// Taps the ways out of whatever covers the HUD until the city's HUD shows; false after too many steps.
    bool BackToTheStreet();
    /// The hero moves when told to: when a walk leaves him where he was, every direction and a jump are tried.
    void ExpectHeMoves();
    bool OnFootInTheStreet() const;
    void Step(double seconds);
    void Fail(const std::string& what);
    void Missed(const std::string& kind, const std::string& why);

    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    play::Play& m_play;
    uint64_t m_seed;
    std::mt19937_64 m_random;
    Watch m_watch;
    Figures m_figures;
    std::string m_lastAction;
    std::deque<std::string> m_recent;
    double m_nextSample = 0;
    int m_failures = 0;
};

}  // namespace soak
