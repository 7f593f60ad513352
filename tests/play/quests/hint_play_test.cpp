// The first hints: each frames its control, waits until the player has used it, and never comes back; the shop's
// hint frames its Buy button and keeps its text clear of it; the settings' switch turns them off and on.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/missions/training/training_manager.h"
#include "game/missions/training/tutorial_view.h"
#include "game/shop/shop_manager.h"
#include "play/shop/shop_play.h"
#include "quest_play.h"

using namespace quests;
namespace T = Game::GlobalComponent::Training;
namespace Tut = Tiverlund::Tutorial;

namespace {
std::string Showing(T::TrainingManager& hints) {
    auto* current = hints.CurrentTraining();
    return current ? current->TrainingName : std::string();
}

/// The city's first two hints, done by the controls they teach.
void PassTheFirstHints(Play& p, T::TrainingManager& hints) {
    ASSERT_TRUE(p.Until(10, [&] { return Showing(hints) == "MoveHint"; })) << p.Describe();
    p.Hold(Key::W, 0.6);
    p.Hold(Key::D, 0.6);
    ASSERT_TRUE(p.Until(10, [&] { return Showing(hints) == "JumpHint"; })) << p.Describe();
    p.Press(Key::Space);
    p.Frames(3);
}

bool Apart(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.Max().x < b.min.x || b.Max().x < a.min.x || a.Max().y < b.min.y || b.Max().y < a.min.y;
}

/// Where the hero stands on screen: from his feet to over his head, a shoulder's width each side.
engine::ui::Rect HeroOnScreen(Play& p) {
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::SceneObject& hero = Hero(p).Owner();
    const Vec3 side = engine::Normalized(engine::Flat(camera.Owner().Right())) * 0.45f;
    engine::Vec2 low{1e9f}, high{-1e9f};
    for (float up : {0.0f, 1.9f})
        for (float across : {-1.0f, 1.0f}) {
            const Vec3 at = camera.WorldToScreenPoint(hero.Position() + Vec3{0, up, 0} + side * across);
            low = glm::min(low, engine::Vec2{at.x, at.y});
            high = glm::max(high, engine::Vec2{at.x, at.y});
        }
    return {low, high - low};
}

/// The game runs behind an input hint: its text stays clear of the view ahead, over the hero's head, where the way
/// to the first quest shows, of the hero himself, who is learning to move, and of the control it frames.
void ExpectTheWayAheadClear(Play& p, T::TrainingManager& hints, const char* hint) {
    engine::SceneObject& canvas = *hints.Owner().Parent();
    const engine::ui::Rect box = engine::ui::RectOf(*canvas.Find("Training/TrainingPanel/Box")).ScreenRect();
    const engine::ui::Rect frame = engine::ui::RectOf(*canvas.Find("Training/TrainingPanel/Pointer")).ScreenRect();
    const engine::Vec2 screen = engine::ui::RectOf(canvas).ScreenRect().size;
    const engine::ui::Rect ahead{screen * engine::Vec2{0.4f, 0.45f}, screen * engine::Vec2{0.2f, 0.35f}};
    EXPECT_TRUE(Apart(box, ahead)) << hint << "'s text lies over the view ahead";
    const auto where = [](const engine::ui::Rect& r) {
        return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.min.x, r.min.y, r.Max().x, r.Max().y);
    };
    EXPECT_TRUE(Apart(box, frame)) << hint << "'s text " << where(box) << " lies over its control " << where(frame);
    const engine::ui::Rect hero = HeroOnScreen(p);
    EXPECT_TRUE(Apart(box, hero)) << hint << "'s text " << where(box) << " lies over the hero " << where(hero);
}

/// The pointer overlay's frame for that type, while it is open on screen.
engine::SceneObject* OpenPointer(const char* type) {
    auto* view = Tut::TutorialView::Instance();
    auto* pointer = view ? view->CurrentPointer() : nullptr;
    if (!pointer || !pointer->PointerPanel || !pointer->PointerPanel->ActiveInHierarchy()) return nullptr;
    if (std::string(Tut::ToString(pointer->PointerType)) != type) return nullptr;
    return &pointer->PointerImage->Owner();
}

bool Framed(const char* type, const char* control) {
    engine::SceneObject* frame = OpenPointer(type);
    const auto target = engine::ui::LocateControl(control);
    return frame && target.visible && engine::ui::RectOf(*frame).ScreenRect().Contains(target.point);
}
}  // namespace

TEST(HintPlay, EachHintWaitsForItsControlAndIsShownOnce) {
    Play p(Player());
    {
        ASSERT_TRUE(EnterCity(p)) << p.Describe();
        auto* hints = T::TrainingManager::Instance();
        ASSERT_NE(hints, nullptr);
        ASSERT_TRUE(p.Until(10, [&] { return !Showing(*hints).empty(); })) << p.Describe();
        EXPECT_EQ(Showing(*hints), "MoveHint");
        ASSERT_TRUE(hints->MessageText);
        EXPECT_EQ(hints->MessageText->GetText(), "Drag the stick, or hold W A S D, to run.");
        EXPECT_GT(engine::Time::TimeScale(), 0.0f);  // an input hint lets the game run
        p.Frames(2);
        p.Picture("quests_hint");
        ExpectTheWayAheadClear(p, *hints, "MoveHint");
        {
            // The frame rings the stick and leaves the buttons above it clear, their keys' labels too.
            engine::SceneObject& canvas = *hints->Owner().Parent();
            const engine::ui::Rect frame =
                engine::ui::RectOf(*canvas.Find("Training/TrainingPanel/Pointer")).ScreenRect();
            const engine::ui::Rect stick = engine::ui::RectOf(*canvas.FindDeep("MoveStick")).ScreenRect();
            EXPECT_TRUE(frame.Contains(stick.Center()));
            for (const char* beside : {"AutoAimToggle", "ArmorKitButton"}) {
                engine::ui::Rect button = engine::ui::RectOf(*canvas.FindDeep(beside)).ScreenRect();
                // With the key's label, which hangs just under the button.
                const engine::Vec2 grow = button.size * 0.4f;
                button.min -= grow;
                button.size += grow * 2.0f;
                const bool apart = frame.Max().y < button.min.y || button.Max().y < frame.min.y ||
                                   frame.Max().x < button.min.x || button.Max().x < frame.min.x;
                EXPECT_TRUE(apart) << "the frame reaches " << beside;
            }
        }

        // A tap on the screen does not end it; running both ways does.
        p.TapAt({640, 360});
        p.Frames(3);
        EXPECT_EQ(Showing(*hints), "MoveHint");
        p.Hold(Key::W, 0.4);
        EXPECT_EQ(Showing(*hints), "MoveHint");
        p.Hold(Key::D, 0.6);
        p.Hold(Key::W, 0.3);
        p.Frames(2);
        EXPECT_EQ(Showing(*hints), "");

        // The next one waits its pause, then the jump.
        p.Seconds(2);
        EXPECT_EQ(Showing(*hints), "");
        ASSERT_TRUE(p.Until(5, [&] { return Showing(*hints) == "JumpHint"; })) << p.Describe();
        p.Frames(2);
        ExpectTheWayAheadClear(p, *hints, "JumpHint");
        // The pause menu and the map lie over its control: the hint waits unseen, and shows again after.
        ASSERT_TRUE(hints->TrainingPanel);
        p.Frames(2);
        EXPECT_TRUE(hints->TrainingPanel->ActiveInHierarchy());
        for (engine::KeyCode screen : {Key::Escape, Key::M}) {
            p.Press(screen);
            p.Frames(3);
            EXPECT_FALSE(hints->TrainingPanel->ActiveInHierarchy()) << "under screen " << screen;
            EXPECT_EQ(Showing(*hints), "JumpHint");
            p.Press(Key::Escape);
            p.Frames(3);
            EXPECT_TRUE(hints->TrainingPanel->ActiveInHierarchy()) << "back from screen " << screen;
        }
        p.Press(Key::Space);
        p.Frames(3);
        EXPECT_EQ(Showing(*hints), "");
        EXPECT_EQ(T::TrainingManager::CompleteTrainingsCount(), 2);
    }
    // Done is done, also in the next run.
    p.Restart();
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto* hints = T::TrainingManager::Instance();
    ASSERT_NE(hints, nullptr);
    p.Seconds(12);
    EXPECT_EQ(Showing(*hints), "");
}

TEST(HintPlay, TheShopFramesItsBuyButtonOnceAndLeavesItClear) {
    Play p(shop_play::With(30000));
    shop_play::IntoCity(p);
    auto* hints = T::TrainingManager::Instance();
    ASSERT_NE(hints, nullptr);
    PassTheFirstHints(p, *hints);

    // A gun he can pay for: its card shows the Buy button.
    shop_play::OpenShopAt(p, "Weapons", Content::Catalogue::Ids::AssaultRifle);
    ASSERT_TRUE(p.Until(15, [&] { return Showing(*hints) == "ShopBuyHint"; })) << p.Describe();
    p.Frames(3);
    p.Picture("quests_shop_hint");
    engine::SceneObject& canvas = *hints->Owner().Parent();
    engine::SceneObject* shop = canvas.FindDeep("ShopPanel");
    engine::SceneObject* buyButton = shop ? shop->FindDeep("Buy") : nullptr;
    ASSERT_NE(buyButton, nullptr);
    const engine::ui::Rect buy = engine::ui::RectOf(*buyButton).ScreenRect();
    const engine::ui::Rect box = engine::ui::RectOf(*canvas.Find("Training/TrainingPanel/Box")).ScreenRect();
    const engine::ui::Rect frame = engine::ui::RectOf(*canvas.Find("Training/TrainingPanel/Pointer")).ScreenRect();
    const bool apart =
        box.Max().x < buy.min.x || buy.Max().x < box.min.x || box.Max().y < buy.min.y || buy.Max().y < box.min.y;
    EXPECT_TRUE(apart) << "the text lies over the Buy button";
    EXPECT_TRUE(frame.Contains(buy.Center())) << "the frame is not on the Buy button";
    // A tap anywhere ends it; the Buy button is then free to take a tap, and the hint never shows again.
    ASSERT_TRUE(p.Tap("Blocker")) << p.Describe();
    p.Seconds(1);  // the ring that follows is placed
    EXPECT_EQ(Showing(*hints), "");
    EXPECT_TRUE(engine::ui::LocateControl("Buy").visible);
    EXPECT_FALSE(engine::ui::LocateControl("Buy").covered);
    p.Press(Key::Escape);
    p.Frames(5);
    ASSERT_TRUE(p.Tap("ShopButton")) << p.Describe();
    p.Seconds(3);
    EXPECT_EQ(Showing(*hints), "");
}

// The hint asks him to tap Buy, and that tap buys as it ends the hint.
TEST(HintPlay, ATapOnBuyUnderTheShopsHintBuys) {
    Play p(shop_play::With(30000));
    shop_play::IntoCity(p);
    auto* hints = T::TrainingManager::Instance();
    ASSERT_NE(hints, nullptr);
    PassTheFirstHints(p, *hints);
    shop_play::OpenShopAt(p, "Weapons", Content::Catalogue::Ids::AssaultRifle);
    ASSERT_TRUE(p.Until(15, [&] { return Showing(*hints) == "ShopBuyHint"; })) << p.Describe();
    p.Frames(3);
    const engine::ui::TapTarget buy = engine::ui::LocateControl("Buy");
    ASSERT_TRUE(buy.visible);
    EXPECT_TRUE(buy.covered) << "the hint's overlay lies over it";
    p.TapAt(buy.point);
    p.Frames(2);
    EXPECT_EQ(Showing(*hints), "");
    EXPECT_EQ(Game::ShopManager::GetBIValue(Content::Catalogue::Ids::AssaultRifle, false), 1) << "the tap bought";
    // Bought: the lesson that follows rings Exit, once the slot the purchase asks for is chosen.
    ASSERT_TRUE(p.Until(2, [] { return shop_play::Visible("WeaponSlot3"); })) << p.Describe();
    ASSERT_TRUE(p.Tap("WeaponSlot3"));
    ASSERT_TRUE(p.Until(3, [&] { return Framed("ShopExit", "ShopExit"); })) << p.Describe();
    EXPECT_EQ(OpenPointer("ShopBuy"), nullptr);
}

// After the Buy hint, a ring stays on Buy and lets his tap through to it, then moves to Exit; once he has left,
// neither comes back, on a second visit or in the next run. At both layouts nothing it rings is covered.
class ShopLessonPlay : public testing::TestWithParam<engine::Vec2i> {};

TEST_P(ShopLessonPlay, RingsBuyThenExitOnTheFirstVisitOnly) {
    auto options = shop_play::With(30000);
    options.size = GetParam();
    Play p(options);
    const std::string size = std::to_string(GetParam().x);
    constexpr int kCheapWeapon = 301;  // still affordable after the rifle
    shop_play::IntoCity(p);
    auto* hints = T::TrainingManager::Instance();
    ASSERT_NE(hints, nullptr);
    PassTheFirstHints(p, *hints);
    shop_play::OpenShopAt(p, "Weapons", Content::Catalogue::Ids::AssaultRifle);
    ASSERT_TRUE(p.Until(15, [&] { return Showing(*hints) == "ShopBuyHint"; })) << p.Describe();
    EXPECT_EQ(OpenPointer("ShopBuy"), nullptr) << "the ring waits for the hint";
    ASSERT_TRUE(p.Tap("Blocker")) << p.Describe();

    ASSERT_TRUE(p.Until(3, [&] { return Framed("ShopBuy", "Buy"); })) << p.Describe();
    p.Frames(2);
    p.Picture("quests_shop_lesson_buy_" + size);
    EXPECT_FALSE(engine::ui::LocateControl("Buy").covered);
    EXPECT_FALSE(engine::ui::LocateControl("ShopExit").covered);
    ASSERT_TRUE(p.Tap("Buy")) << p.Describe();
    p.Frames(2);
    EXPECT_EQ(Game::ShopManager::GetBIValue(Content::Catalogue::Ids::AssaultRifle, false), 1) << "the tap bought";
    // The purchase asks for a slot: the ring waits for Exit until that dialog is gone.
    p.Seconds(1);
    EXPECT_EQ(OpenPointer("ShopBuy"), nullptr);
    EXPECT_EQ(OpenPointer("ShopExit"), nullptr) << "a ring on Exit under the slot dialog";
    ASSERT_TRUE(p.Tap("WeaponSlot3")) << p.Describe();

    ASSERT_TRUE(p.Until(3, [&] { return Framed("ShopExit", "ShopExit"); })) << p.Describe();
    p.Frames(2);
    p.Picture("quests_shop_lesson_exit_" + size);
    EXPECT_FALSE(engine::ui::LocateControl("ShopExit").covered);
    EXPECT_FALSE(engine::ui::LocateControl("Equip").covered);
    ASSERT_TRUE(p.Tap("ShopExit")) << p.Describe();
    p.Frames(3);
    EXPECT_EQ(OpenPointer("ShopExit"), nullptr);
    EXPECT_FALSE(shop_play::Visible("ShopExit"));

    auto visitWithoutRings = [&](const char* when) {
        shop_play::OpenShopAt(p, "Weapons", kCheapWeapon);
        p.Seconds(3);
        EXPECT_TRUE(shop_play::Visible("Buy")) << when;
        EXPECT_EQ(OpenPointer("ShopBuy"), nullptr) << when;
        EXPECT_EQ(OpenPointer("ShopExit"), nullptr) << when;
        EXPECT_EQ(Showing(*hints), "") << when;
        ASSERT_TRUE(p.Tap("ShopExit")) << p.Describe();
        p.Frames(3);
    };
    visitWithoutRings("on the second visit");
    p.Restart();
    shop_play::IntoCity(p);
    hints = T::TrainingManager::Instance();
    ASSERT_NE(hints, nullptr);
    p.Seconds(4);
    visitWithoutRings("after a restart");
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShopLessonPlay, testing::Values(engine::Vec2i{1280, 720}, engine::Vec2i{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.x); });

TEST(HintPlay, HintsSwitchedOffInTheSettingsStayOffAfterARestartAndSwitchedOnComeBackFromTheFirst) {
    Play p(Player());
    auto switchTheHints = [&] { FlipPauseSetting(p, "HintsToggle", "quests_hints_setting"); };
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    auto* hints = T::TrainingManager::Instance();
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(p.Until(10, [&] { return Showing(*hints) == "MoveHint"; })) << p.Describe();
    p.Hold(Key::W, 0.6);
    p.Hold(Key::D, 0.6);
    p.Frames(2);
    ASSERT_EQ(Showing(*hints), "");

    // Off: the jump's hint, due next, never comes.
    switchTheHints();
    EXPECT_TRUE(hints->TrainingSkipped());
    p.Seconds(8);
    EXPECT_EQ(Showing(*hints), "");

    p.Restart();
    ASSERT_TRUE(EnterCity(p)) << p.Describe();
    hints = T::TrainingManager::Instance();
    ASSERT_NE(hints, nullptr);
    p.Seconds(8);
    EXPECT_EQ(Showing(*hints), "") << "off is kept";

    // On again: every hint is new, the first one too.
    switchTheHints();
    EXPECT_FALSE(hints->TrainingSkipped());
    ASSERT_TRUE(p.Until(10, [&] { return Showing(*hints) == "MoveHint"; })) << p.Describe();
}
