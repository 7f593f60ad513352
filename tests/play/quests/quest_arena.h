#pragma once
// The arena's introduction as a player plays it: up to the sunken door from the forecourt, in through its
// cutscene, the coach's first fight in the pit, and the free spin of the prize wheel.
#include <functional>

#include "content/arena/arena_place.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/core/doors/animatable_doors.h"
#include "game/core/doors/closed_room.h"
#include "game/player/player.h"
#include "quest_fight.h"
#include "quest_route.h"

namespace quests {

class ArenaVisit {
public:
    ArenaVisit(Play& p, Route& route) : m_play(p), m_route(route) {}

    /// Down to the forecourt and straight at the leaves: they open as he steps up, and the door's cutscene walks
    /// him in. True once he is inside.
    bool ThroughTheDoor(const std::function<bool()>& done) {
        const Vec3 door = Content::Arena::kDoor;
        const Vec3 front = door + Vec3{0, 0, kFrontOfTheDoor};
        auto inside = [&] { return (done && done()) || Game::ClosedRoom::Current() != nullptr; };
        if (!m_route.To(front, 1.0f, inside) && !inside()) return false;
        auto* leaves = m_play.Engine().FindObjectOfType<Game::RoomAnimatableDoor>();
        auto open = [&] { return inside() || (leaves && leaves->State() == Game::DoorAnimator::DoorState::FullOpen); };
        m_route.Feet().To(door + Vec3{0, 0, kStepUp}, kDoorSeconds, 0.3f, open);
        m_route.Feet().Release();
        return m_play.Until(kCutsceneSeconds, inside);
    }

    /// Plays whatever the tutorial shows now, screen by screen, until `done` holds: its fight, its result and
    /// the wheel's free spin.
    bool Tutorial(const std::function<bool()>& done) {
        Gunner gunner(m_play, m_route);
        return m_play.Until(kTutorialSeconds, [&] {
            if (done()) return true;
            CloseConversation();
            // The menu keeps its tutorial button after the fight; the wheel is next then.
            if (Showing("ArenaTutorial") && !m_fought) {
                m_play.Tap("ArenaTutorial");
            } else if (Showing("ArenaResultBack")) {
                m_play.Tap("ArenaResultBack");
                m_fought = true;
            } else if (Showing("PrizeOk")) {
                m_play.Tap("PrizeOk");
            } else if (Showing("WheelBack") && m_spun) {
                m_play.Tap("WheelBack");
            } else if (Showing("WheelPull") && !m_spun) {
                Pull();
            } else if (Showing("SurvivalWheel")) {
                m_play.Tap("SurvivalWheel");
            } else if (InThePit()) {
                Fight(gunner, done);
            }
            m_play.Frames(3);
            return false;
        });
    }

private:
    static constexpr float kFrontOfTheDoor = 6.0f;   ///< m out on the forecourt, facing the leaves
    static constexpr float kStepUp = 1.0f;           ///< m before the leaves, on the step that opens them
    static constexpr double kDoorSeconds = 8;        ///< s for the walk up to the leaves
    static constexpr double kCutsceneSeconds = 10;   ///< s for the door's cutscene to walk him in
    static constexpr double kTutorialSeconds = 240;  ///< s for the fight, its result and the spin
    static constexpr double kOneKillSeconds = 20;
    static constexpr float kPitDepth = 5.0f;  ///< m above the pit's floor that still count as in it

    void CloseConversation() {
        auto& dialogs = Game::DialogSystem::DialogManager::Instance();
        if (dialogs.IsDialogVisible()) m_play.Press(Key::Return);
    }

    static bool InPit(const engine::SceneObject& o) { return o.Position().y < Content::Arena::kPit.y + kPitDepth; }
    bool InThePit() const { return InPit(Hero(m_play).Owner()) && Showing("Jump"); }

    /// The nearest zombie of the pit, fought as any other target.
    void Fight(Gunner& gunner, const std::function<bool()>& done) {
        HitEntity* zombie = gunner.Nearest(Hero(m_play).Owner().Position(), Gunner::kSearchRange,
                                           [](const HitEntity& e) { return InPit(e.Owner()); });
        if (!zombie) return;
        gunner.Kill(*zombie, kOneKillSeconds, [&] { return done() || !InThePit() || Showing("ArenaResultBack"); });
    }

    /// The wheel's lever, dragged from its rest to the far right and let go.
    void Pull() {
        engine::SceneObject* lever = nullptr;
        for (engine::Scene* scene : m_play.Engine().LoadedScenes())
            for (engine::SceneObject* root : scene->Roots())
                if (!lever) lever = root->Find(kLeverPath);
        auto* rect = lever ? lever->Get<engine::ui::RectTransform>() : nullptr;
        if (!rect) return;
        const engine::ui::Rect area = rect->ScreenRect();
        const float y = area.Center().y;
        m_play.Drag(engine::Vec2(area.min.x + 3, y), engine::Vec2(area.Max().x - 2, y), kPullSeconds);
        m_spun = true;
    }
    static constexpr const char* kLeverPath = "Canvas/Game/ArenaMenus/RoulettePanel/Plate/WheelPull";
    static constexpr double kPullSeconds = 0.4;

    Play& m_play;
    Route& m_route;
    bool m_fought = false, m_spun = false;
};

}  // namespace quests
