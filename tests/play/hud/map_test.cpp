// The full map: M opens it, a legend names its marks, a held finger puts the player's mark on the map, and it
// closes back to the small map.
#include <gtest/gtest.h>

#include "content/screens/map_marks.h"
#include "engine/ui/ui_query.h"
#include "game/hud/mini_map.h"
#include "play/harness/play.h"

namespace Key = engine::Key;
using play::Play;

TEST(FullMap, AHoldPutsTheMarkWhereTheCityHasThatPlace) {
    play::PlayOptions o;
    o.development = true;
    o.scene = "Game";
    Play p(o);
    p.Frames(5);
    p.Press(Key::M);
    p.Frames(2);
    Game::MiniMap* map = Game::MiniMap::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsFullScreen());
    engine::ui::TapTarget view = engine::ui::LocateControl("MapView");
    ASSERT_TRUE(view.visible) << view.coveredBy;
    engine::Vec2 spot = view.point + engine::Vec2{80, 60};
    p.PointerDown(spot, 3);
    p.Frames(110);  // a hold of about a hundred frames
    p.PointerUp(spot, 3);
    p.Frames(2);
    ASSERT_TRUE(map->UserMark && map->UserMark->ActiveSelf());
    // Up and to the right of the map's centre on screen is north and east of the player in the world.
    engine::Vec3 hero = map->Target->Position();
    engine::Vec3 mark = map->UserMark->Position();
    EXPECT_GT(mark.x, hero.x);
    EXPECT_GT(mark.z, hero.z);
    // Where the finger was: 80 and 60 pixels off the view's middle, at the view's scale on this screen.
    auto* viewRect = p.Engine().FindObjectOfType<Game::TouchPadForUserMark>()->MainRect.TryGet();
    ASSERT_NE(viewRect, nullptr);
    const engine::Vec2 viewSize = viewRect->ScreenRect().size;
    const engine::Vec3 middle = map->MiniMapCamera->Owner().Position();
    const float metres = 2 * map->MiniMapCamera->OrthographicSize;
    EXPECT_NEAR(mark.x - middle.x, 80 * metres / viewSize.x, 0.1f * 80 * metres / viewSize.x);
    EXPECT_NEAR(mark.z - middle.z, 60 * metres / viewSize.y, 0.1f * 60 * metres / viewSize.y);
    p.Picture("hud_full_map");
    p.Press(Key::Escape);
    p.Frames(2);
    EXPECT_FALSE(map->IsFullScreen());
}

TEST(FullMap, ItsLegendNamesEveryKindOfMarkInColoursTooFarApartToMistake) {
    Play p(play::InGame());
    p.Frames(5);
    p.Press(Key::M);
    p.Frames(2);
    const auto legend = Content::Screens::MapLegend();
    for (const auto& entry : legend)
        EXPECT_TRUE(engine::ui::LocateControl(std::string("Legend") + entry.name).visible) << entry.name;
    auto rgb = [](unsigned hex) { return engine::Vec3{(hex >> 16) & 255, (hex >> 8) & 255, hex & 255}; };
    for (size_t a = 0; a < legend.size(); ++a)
        for (size_t b = a + 1; b < legend.size(); ++b)
            EXPECT_GT(glm::distance(rgb(legend[a].color), rgb(legend[b].color)), 60.0f)
                << legend[a].name << " and " << legend[b].name << " look alike";
    p.Picture("hud_full_map_legend");
    p.Press(Key::Escape);
    p.Frames(2);
    EXPECT_FALSE(engine::ui::LocateControl("MapLegend").visible);
}
