// The pointer overlay: it places its ring after its delay, a close before then leaves nothing to come back, and
// a pointer type without a set is an error that names it.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/rect_transform.h"
#include "game/missions/training/tutorial_view.h"
#include "quest_fixture.h"

namespace Tut = Tiverlund::Tutorial;
using engine::ui::Ui;

// Builds a canvas with a target panel and a tutorial view wired to its ring, blocker and pointer
// set. The building is done in a callback that must be assigned before Load, because the tests use
// the pointers it fills as soon as SetUp returns.
class TutorialScene : public QuestScene {
protected:
    void SetUp() override {
        QuestScene::SetUp();
        m_extra = [this](engine::Scene& s) {
            Ui canvas = Ui::Canvas(s, "Canvas");
            Ui target = canvas.Panel("Target").Place(engine::ui::Anchor::Center, {300, 200}, {120, 80});
            targetRect = &engine::ui::RectOf(target.Object());
            Ui root = canvas.Child("View").Fill();
            view = &root.Object().Add<Tut::TutorialView>();
            Ui set = root.Child("Set").Fill();
            Ui frame = set.Panel("Frame");
            Ui place = set.Child("Place");
            // ShopBuy is the one type given a set. The error test relies on ShopExit having none.
            view->pointers = {{Tut::TutorialPointerType::ShopBuy, set.Object(), engine::ui::RectOf(frame.Object()),
                               engine::ui::RectOf(place.Object())}};
            ripple = &root.Panel("Ripple").Object();
            view->rippleTf = engine::ui::RectOf(*ripple);
            view->clickBlocker = root.Panel("Blocker").Object();
        };
        Load([] { return Quests{}; });
    }
    Tut::TutorialView* view = nullptr;
    engine::ui::RectTransform* targetRect = nullptr;
    engine::SceneObject* ripple = nullptr;
};

TEST_F(TutorialScene, ThePointerIsPlacedAfterItsDelayAndACloseBeforeThenCancelsIt) {
    view->Open(nullptr, targetRect, Tut::TutorialPointerType::ShopBuy, {0, 0}, "");
    EXPECT_FALSE(ripple->ActiveSelf());
    EXPECT_TRUE(view->clickBlocker->ActiveSelf());
    // The 0.8 s outlasts the placement delay. Until then the blocker is up and the ring hidden;
    // afterwards the two swap.
    Seconds(0.8);
    EXPECT_TRUE(ripple->ActiveSelf());
    EXPECT_FALSE(view->clickBlocker->ActiveSelf());
    EXPECT_EQ(view->CurrentPointer()->PointerImage->Size(), targetRect->Size());

    view->Close();
    view->Open(nullptr, targetRect, Tut::TutorialPointerType::ShopBuy, {0, 0}, "");
    // This stops short of the delay, so the placement is still pending when Close comes. The
    // further second takes the clock to 1.3 s after Open, well past the 0.8 s that was enough
    // above, so a placement left running would have shown the ring by then.
    Seconds(0.3);
    view->Close();
    Seconds(1);
    EXPECT_FALSE(ripple->ActiveSelf());
    EXPECT_FALSE(view->CurrentPointer()->PointerPanel->ActiveSelf());
}

TEST_F(TutorialScene, APointerTypeWithoutASetIsNamedInTheError) {
    try {
        view->GetPointerByType(Tut::TutorialPointerType::ShopExit);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The whole text is compared, so the type's name must be spelled as in the enum.
        EXPECT_STREQ(e.what(), "Not found tutorial pointer for type 'ShopExit'.");
    }
}
