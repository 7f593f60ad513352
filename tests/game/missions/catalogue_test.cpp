// The quest catalogue against the city: every point is a named place, a street, the skyway or a springboard's
// flight, each conversation reads, the story opens its lines in order and the timed routes leave time to spare.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/city/city_plan.h"
#include "content/missions/quest_crews.h"
#include "game/core/pelko_serializier.h"
#include "game/missions/dialog_manager.h"
#include "game/missions/hunt_tasks.h"
#include "game/missions/new_levels.h"
#include "game/missions/race/race_task.h"
#include "game/missions/tasks.h"

namespace Q = Game::GlobalComponent::Qwest;
namespace City = Content::City;
using engine::Vec3;

namespace {

// Holds the quest catalogue up against the city plan. Small helpers sort a point into named place,
// street, skyway or jump, and TaskPoint draws the destination out of a task; the tests walk the
// quests with them. Further tests check the links between quests, the time limits and a table of
// expected values, each on a catalogue fetched for itself from GetNewLevels. The last one measures
// where the beach crews stand. Near is the slack within which two positions count as the same.
constexpr float Near = 0.01f;  ///< m

bool IsNamedPlace(const Vec3& p) {
    // The distance includes height, so a point with the right x and z on another level is not the
    // place.
    for (const auto& place : City::CityPlan().Places)
        if (engine::Distance(place.Point, p) < Near) return true;
    return false;
}

// Tells whether a position on a line falls in a stretch without a street. With alongX true, line
// is an index into LinesX and along is a z, so the ends of the gap are looked up in LinesZ; with
// false the two axes change places.
bool InGap(bool alongX, int line, float along) {
    const City::Plan& plan = City::CityPlan();
    for (const auto& gap : plan.Gaps) {
        if (gap.AlongX != alongX || gap.Line != line) continue;
        const auto& cross = alongX ? plan.LinesZ : plan.LinesX;
        float a = cross[gap.From], b = cross[gap.To];
        // min and max allow the ends to come in either order. Pulling them in by Near keeps the
        // crossings themselves on the street: in a gap from 0 to 100, 50 is inside and 0 is not.
        if (along > std::min(a, b) + Near && along < std::max(a, b) - Near) return true;
    }
    return false;
}

/// On the centre line of a street that exists there (not one of the plan's gaps), or on the docks' street.
bool OnStreet(const Vec3& p) {
    const City::Plan& plan = City::CityPlan();
    // Height is settled first, so a point on the deck above a street does not pass for the street
    // below.
    if (std::abs(p.y - City::StreetY) > Near) return false;
    auto within = [](float v, const std::vector<float>& lines) {
        // The outermost lines are searched for, so the lists need not be sorted. They must not be
        // empty, because both results are dereferenced at once.
        auto [lo, hi] = std::minmax_element(lines.begin(), lines.end());
        return v >= *lo - Near && v <= *hi + Near;
    };
    // On the centre line, or in a lane of an avenue, whose centre is its median.
    auto onTheRoad = [](float off, City::StreetKind kind) {
        const City::StreetProfile& road = City::Profile(kind);
        off = std::abs(off);
        // With a median of 4 m and two lanes of 3 m each way, offsets between 2 and 8 pass, and so
        // does the centre line; 1 m off the centre is on the median and fails. Without a median
        // only the centre line passes.
        return off < Near || (road.Median > 0 && off > road.Median / 2 &&
                              off < road.Median / 2 + float(road.LanesEachWay) * City::LaneWidth);
    };
    // For a line of constant x, p.x gives the offset from it and p.z the position along it, which
    // has to lie between the outermost crossing lines and outside the gaps.
    for (int i = 0; i < static_cast<int>(plan.LinesX.size()); ++i)
        if (onTheRoad(p.x - plan.LinesX[i], plan.KindX[i]) && within(p.z, plan.LinesZ) && !InGap(true, i, p.z))
            return true;
    for (int j = 0; j < static_cast<int>(plan.LinesZ.size()); ++j)
        if (onTheRoad(p.z - plan.LinesZ[j], plan.KindZ[j]) && within(p.x, plan.LinesX) && !InGap(false, j, p.x))
            return true;
    // The docks' street has a z of its own in the plan and is bounded by the dock strip, not by
    // crossing lines.
    return std::abs(p.z - plan.DockStreetZ) < Near && plan.DockStrip.Contains({p.x, p.z});
}

/// On the flat of the elevated road's deck.
bool OnSkyway(const Vec3& p) {
    const City::Plan& plan = City::CityPlan();
    const float x = plan.LinesX[plan.ElevatedLine];
    // The ramps slope, so their length is cut off at both ends. With ramp lines at z 300 and -300
    // and ramps 50 m long, the flat runs from -250 to 250.
    const float north = plan.LinesZ[plan.RampNorthLine] - plan.RampLength;
    const float south = plan.LinesZ[plan.RampSouthLine] + plan.RampLength;
    return std::abs(p.y - City::ElevatedY) < Near &&
           std::abs(p.x - x) < City::Profile(City::StreetKind::Elevated).RoadHalfWidth() && p.z < north && p.z > south;
}

/// A springboard's lip, or a point in the air over the water ahead of one.
bool OnAJump(const Vec3& p) {
    const City::Plan& plan = City::CityPlan();
    for (const auto& s : plan.Springboards) {
        if (engine::Distance(s.Lip, p) < Near) return true;
        const Vec3 ahead = p - s.Lip;
        // Direction is a flat vector whose y holds the z part. The dot product gives the way ahead
        // of the lip and the cross product the distance to the side: for an offset of x 30, z 2
        // and a direction of (1, 0), along is 30 and aside is 2. Both are metres only if Direction
        // has length one.
        const float along = ahead.x * s.Direction.x + ahead.z * s.Direction.y;
        const float aside = std::abs(ahead.x * s.Direction.y - ahead.z * s.Direction.x);
        // The point must be higher than the lip; one ahead of the board but level with it or lower
        // does not count as flight.
        if (along > 0 && along < 40 && aside < s.Width && p.y > s.Lip.y) return true;
    }
    return false;
}

void ExpectConversation(const std::string& text, const std::string& where) {
    // A text this short stands for no conversation, so it passes without being parsed.
    if (text.size() <= static_cast<size_t>(Q::Qwest::MinCharDialogLength)) return;
    auto d = Game::GlobalComponent::PelkoSerializier::JSONDeserialize<Game::DialogSystem::Dialog>(text);
    // ASSERT leaves only this helper, so the calling test goes on with its other quests. It has to
    // come before the lines that dereference d.
    ASSERT_TRUE(d.has_value()) << where;
    EXPECT_FALSE(d->Replics.empty()) << where;
    for (const auto& line : d->Replics) EXPECT_FALSE(line.Replica.empty()) << where;
}

/// Where a task sends the player, and whether he goes there in a vehicle.
std::optional<std::pair<Vec3, bool>> TaskPoint(const Q::BaseTask& t) {
    if (auto* reach = dynamic_cast<const Q::ReachPointTask*>(&t)) return std::pair{reach->PointPosition, false};
    if (auto* arena = dynamic_cast<const Q::EnterArenaTask*>(&t)) return std::pair{arena->HighlightPoint, false};
    if (auto* drive = dynamic_cast<const Q::DriveToPointTask*>(&t)) return std::pair{drive->PointPosition, true};
    if (auto* leave = dynamic_cast<const Q::LeaveACarAtPointTask*>(&t)) return std::pair{leave->PointPosition, true};
    // Other tasks have no point to check. Callers skip them.
    return std::nullopt;
}

std::vector<std::string> Names(const std::vector<Q::Qwest*>& quests) {
    std::vector<std::string> out;
    // The order is kept, so comparing the result checks the order of the follow-ups as well as
    // their names.
    for (auto* q : quests) out.push_back(q->Name);
    return out;
}

}  // namespace

TEST(QuestCatalogue, EveryPointIsAPlaceTheTasksVehicleCanReachAndEveryConversationReads) {
    auto quests = Game::NewLevels::GetNewLevels();
    for (const auto& q : quests) {
        EXPECT_TRUE(IsNamedPlace(q->StartPosition)) << q->Name;
        ExpectConversation(q->StartDialog, q->Name);
        ExpectConversation(q->EndDialog, q->Name);
        ASSERT_FALSE(q->TasksList.empty()) << q->Name;
        for (const auto& t : q->TasksList) {
            const std::string where = q->Name + ": " + t->TaskText;
            if (auto point = TaskPoint(*t)) {
                auto [at, driven] = *point;
                // A point that may be reached on foot has to be a named place. Only a task done in
                // a vehicle may also end on a street, the deck or a jump.
                bool ok = IsNamedPlace(at) || (driven && (OnStreet(at) || OnSkyway(at) || OnAJump(at)));
                EXPECT_TRUE(ok) << where << " at (" << at.x << ", " << at.y << ", " << at.z << ")";
            }
            ExpectConversation(t->DialogData, where);
            ExpectConversation(t->EndDialogData, where);
        }
    }
}

TEST(QuestCatalogue, TheStoryOpensItsLinesInOrderAndEachCallGivesFreshRecords) {
    auto a = Game::NewLevels::GetNewLevels();
    // Both catalogues stay alive to the end: a is inspected and then changed, b shows whether the
    // change reached it.
    auto b = Game::NewLevels::GetNewLevels();
    std::map<std::string, Q::Qwest*> byName;
    for (auto& q : a) {
        // emplace refuses a name already in the map, so duplicates are reported here. The lookups
        // by name further down rely on names being unique.
        EXPECT_TRUE(byName.emplace(q->Name, q.get()).second) << "two quests named " << q->Name;
        // The links have to agree in both directions: whatever a quest lists as a follow-up must
        // name that quest as its parent.
        for (auto* next : q->QwestTree) EXPECT_EQ(next->ParentQwest, q.get()) << next->Name;
    }
    // Every parent comes before its follow-ups.
    for (size_t i = 0; i < a.size(); ++i) {
        if (auto* parent = a[i]->ParentQwest) {
            // A parent missing from the list fails too: find_if then returns the end, whose index
            // is the size of the list and so never below i.
            EXPECT_LT(std::find_if(a.begin(), a.end(), [&](auto& q) { return q.get() == parent; }) - a.begin(),
                      static_cast<long>(i));
        }
    }
    using Names_ = std::vector<std::string>;
    EXPECT_EQ(Names(byName.at("Jumping testing")->QwestTree), (Names_{"First Blood", "Help to Voda", "Streetracing"}));
    EXPECT_EQ(Names(byName.at("Streetracing")->QwestTree), (Names_{"Race 2", "Car business", "Delivery man"}));
    EXPECT_EQ(Names(byName.at("Massacre 1")->QwestTree), (Names_{"Massacre 2", "Massacres from Mr Vured"}));
    EXPECT_EQ(Names(byName.at("Race 4")->QwestTree), (Names_{"Race 5", "Jumping"}));
    EXPECT_EQ(Names(byName.at("Jumping 2")->QwestTree), (Names_{"Jumping 3", "Jumping 4"}));
    EXPECT_EQ(Names(byName.at("Steal a car 4")->QwestTree), (Names_{"Steal a car 5"}));

    // The race club's chain opens the list, offered from the first game on, all four on one race task.
    ASSERT_EQ(a.size(), 32u);
    EXPECT_EQ(a[0]->Name, "REALRACE");
    EXPECT_EQ(a[0]->ParentQwest, nullptr);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(a[i]->TasksList.size(), 1u) << a[i]->Name;
        // Pointers are compared, so the four quests must share one task object; an equal copy
        // would fail.
        EXPECT_EQ(a[i]->TasksList[0], a[0]->TasksList[0]) << a[i]->Name;
        // The first three quests open one follow-up each and the fourth opens none.
        EXPECT_EQ(a[i]->QwestTree.size(), i < 3 ? 1u : 0u) << a[i]->Name;
    }
    EXPECT_NE(dynamic_cast<Q::RaceTask*>(a[0]->TasksList[0].get()), nullptr);

    const Q::Qwest& sabotage = *byName.at("Massacre 1");
    EXPECT_TRUE(sabotage.Rewards.RewardInGems);
    EXPECT_EQ(sabotage.Rewards.MoneyReward, 100000);
    const Q::Qwest& voda = *byName.at("Help to Voda");
    EXPECT_TRUE(voda.Rewards.RewardInGems);
    EXPECT_EQ(voda.Rewards.MoneyReward, 0);
    EXPECT_EQ(voda.Rewards.ItemRewardID, -10560604);

    // The text is copied before the write through a. If the two catalogues shared the task, b
    // would now read "changed".
    const std::string before = b[0]->TasksList[0]->TaskText;
    a[0]->TasksList[0]->TaskText = "changed";
    EXPECT_EQ(b[0]->TasksList[0]->TaskText, before);
}

TEST(QuestCatalogue, EveryTimedRouteLeavesAThirdOfItsTimeToSpare) {
    // A deliberate pace, well under what the cars and the hero can do: a route that fits it fits a real player.
    constexpr float DrivingSpeed = 14;  ///< m/s, corners and traffic included
    constexpr float RunningSpeed = 4;   ///< m/s, climbs included
    constexpr float FindACar = 8;       ///< s to reach and enter a parked car
    constexpr float Detour = 1.3f;      ///< streets against the straight line
    for (const auto& q : Game::NewLevels::GetNewLevels()) {
        if (!q->IsTimeQwest()) continue;
        // The time allowed starts with the quest's own timer and grows by what each task adds; the
        // time needed is summed over the same tasks.
        float allowed = q->TimerValue, needed = 0;
        Vec3 at = q->StartPosition;
        for (const auto& t : q->TasksList) {
            allowed += t->AdditionalTimer;
            if (dynamic_cast<const Q::StealAVehicleTask*>(t.get())) needed += FindACar;
            if (auto point = TaskPoint(*t)) {
                // For 100 m in a straight line, way is 130 m: 9.3 s driven. On foot that is 32.5
                // s, so finding a car first wins with 17.3 s. For 20 m, walking wins with 6.5 s
                // against 9.9 s.
                const float way = engine::Distance(at, point->first) * Detour;
                // A long way on foot is quicker in the first car at hand.
                needed +=
                    point->second ? way / DrivingSpeed : std::min(way / RunningSpeed, FindACar + way / DrivingSpeed);
                // The next leg starts here. A task without a point leaves the position alone, so
                // the leg after it is measured from the last known stop.
                at = point->first;
            }
        }
        // At least 30% of the time must remain: a quest with 90 s has to be done in 63.
        EXPECT_LE(needed, 0.7f * allowed) << q->Name;
    }
}

TEST(QuestCatalogue, EveryQuestCarriesItsTitleParentTimerRewardMarkStartAndTasks) {
    // One expected quest. Parents are given by row number counted from 1, which leaves 0 free for
    // a quest that has none.
    struct Row {
        const char* name;
        const char* title;
        int parent;  ///< row of the parent, 0 for none
        float timer;
        int xp, money;
        bool gems;
        int item, mark;
        Vec3 start;
        size_t tasks;
    };
    // Starting points shared by several rows; changing one changes what is expected of every row
    // that names it.
    const Vec3 races{474.2f, 2.26f, 110.23f}, mafia{-125.67f, 1.8f, 98.98f}, vured{111.54f, 1.8f, 188.63f},
        drag{170.76f, 1.8f, -73.39f}, west{-498.231f, 2.22f, -300.55f}, jumps{204.2238f, 1.5678f, -458.3584f},
        doz{111.7f, 1.8f, 97.27f};
    // The rows must stand in the order of the catalogue, because they are compared by index.
    // Parents count rows as well: "Race 2" has 16, which is "Streetracing". A row put in the
    // middle moves the later ones, so every parent number from that position on must go up by one.
    const Row rows[] = {
        {"REALRACE", "Race", 0, 0, 1500, 500, false, 0, 3, races, 1},
        {"REALRACE2", "REAL RACE", 1, 0, 1500, 500, false, 0, 3, races, 1},
        {"REALRACE3", "REAL RACE", 2, 0, 1500, 500, false, 0, 3, races, 1},
        {"REALRACE4", "REAL RACE", 3, 0, 1500, 500, false, 0, 3, races, 1},
        {"Start", "Start workin'", 0, 0, 500, 30, false, 0, 1, {-330, 12.3f, -38.7f}, 1},
        {"Jumping testing", "Rope Practice", 5, 90, 1000, 50000, false, 0, 1, {-357.53f, 12.3f, -29}, 4},
        {"First Blood", "First shooting", 6, 0, 2000, 20000, false, 0, 1, {-355, 12.2f, -30}, 4},
        {"Break down mafia", "Break down mafia", 7, 0, 8000, 80000, false, -168118, 1, mafia, 3},
        {"Massacre 1", "SABOTAGE", 8, 0, 15000, 100000, true, 0, 1, mafia, 5},
        {"Massacre 2", "Serious Nick", 9, 120, 20000, 500000, false, 0, 1, mafia, 3},
        {"Massacres from Mr Vured", "Massacre line 1", 9, 560, 15000, 150000, false, 0, 2, vured, 3},
        {"Massacre line 2 (2)", "Massacre line 2", 11, 600, 15000, 150000, false, 0, 2, vured, 3},
        {"Massacre line 2 (3)", "Massacre line 3", 12, 300, 20000, 200, true, -1488988, 2, vured, 3},
        {"Massacre line 2 (4)", "Massacre line 4", 13, 300, 25000, 250000, false, 0, 2, vured, 3},
        {"Help to Voda", "Help to Zizoda", 6, 0, 2000, 0, true, -10560604, 6, {-176.25f, 1.8f, -24.62f}, 4},
        {"Streetracing", "Illegal races", 6, 40, 1500, 500, false, 0, 3, {-246.27f, 1.8f, -87.88f}, 11},
        {"Race 2", "Drag race", 16, 202, 1500, 7500, false, 0, 3, drag, 5},
        {"Race 3", "Trelm drifting", 17, 30, 2500, 1000, false, 0, 3, drag, 22},
        {"Race 4", "Streetrace 4.0", 18, 0, 4000, 1500, false, 30, 3, west, 14},
        {"Race 5", "Final race", 19, 30, 6000, 3000, false, 0, 3, west, 22},
        {"Jumping", "Jump around", 19, 20, 2000, 700, false, 0, 7, jumps, 6},
        {"Jumping 2", "Jump around", 21, 0, 4000, 1500, false, 0, 7, jumps, 5},
        {"Jumping 3", "Jump around", 22, 0, 3000, 1500, false, 0, 7, jumps, 5},
        {"Jumping 4", "Jump around", 22, 0, 3000, 1500, false, 0, 7, jumps, 5},
        {"Car business", "Car business", 16, 0, 500, 500, false, 0, 5, doz, 4},
        {"Steal a car 2", "Stealing Snake", 25, 0, 1000, 1000, false, 0, 5, doz, 4},
        {"Steal a car 2 (1)", "Stealing Z Bird", 26, 0, 2000, 2000, false, 0, 5, doz, 3},
        {"Steal a car 3", "Stealing Limo", 27, 0, 4000, 4000, false, 0, 5, doz, 3},
        {"Steal a car 4", "Stealing sportcar", 28, 0, 3000, 3000, false, 0, 5, doz, 3},
        {"Steal a car 5", "Stealing tank", 29, 0, 15000, 20000, false, 0, 5, doz, 4},
        {"Delivery man", "Special delivery", 16, 30, 2000, 500, false, 0, 4, {-35.88f, 1.8f, -154.57f}, 13},
        {"ArenaQuests", "Arena tutorial", 0, 0, 500, 0, false, 0, 9, {224.45f, -2.86f, -292.06f}, 4},
    };
    auto quests = Game::NewLevels::GetNewLevels();
    // The sizes must agree before the loop, which indexes rows by the number of quests.
    ASSERT_EQ(quests.size(), std::size(rows));
    for (size_t i = 0; i < quests.size(); ++i) {
        const Q::Qwest& q = *quests[i];
        const Row& r = rows[i];
        // Adds the quest's name to each failure below, so the checks need no message of their own.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(q.Name, r.name);
        EXPECT_EQ(q.QwestTitle, r.title);
        // Row number 6 is quests[5], hence the minus one. Pointers are compared, so the parent
        // must be the record in this same list.
        EXPECT_EQ(q.ParentQwest, r.parent ? quests[r.parent - 1].get() : nullptr);
        // The timers are whole seconds, which a float holds exactly, so plain equality is enough.
        EXPECT_EQ(q.TimerValue, r.timer);
        EXPECT_EQ(q.Rewards.ExperienceReward, r.xp);
        EXPECT_EQ(q.Rewards.MoneyReward, r.money);
        EXPECT_EQ(q.Rewards.RewardInGems, r.gems);
        EXPECT_EQ(q.Rewards.ItemRewardID, r.item);
        EXPECT_TRUE(q.Rewards.RelationRewards.empty());
        EXPECT_EQ(q.MMMarkId, r.mark);
        EXPECT_LT(engine::Distance(q.StartPosition, r.start), Near);
        EXPECT_EQ(q.TasksList.size(), r.tasks);
        // These three are the same for every quest, so they are checked here and have no column in
        // the table.
        EXPECT_TRUE(q.ShowQwestCompletePanel);
        EXPECT_FALSE(q.RepeatableQuest);
        EXPECT_EQ(q.AdditionalStartPointRadius, 0);
    }
}

TEST(QuestCrews, EachBeachCrewWaitsOnTheSandInSightOfTheSpotItsJobSendsThePlayerToNotOnIt) {
    constexpr float InTheirMidst = 15, OutOfSight = 40;  ///< m
    const auto centres = Content::Missions::QuestCrewCentres();
    for (const auto& beach : City::CityPlan().Beaches) {
        const Vec3 spot = City::Place(beach.Name).Point;
        // The centres carry no beach name, so the crew nearest to the spot is taken as the one
        // that belongs to it.
        const auto nearest = std::min_element(centres.begin(), centres.end(), [&](const Vec3& a, const Vec3& b) {
            return engine::Distance(a, spot) < engine::Distance(b, spot);
        });
        // min_element returns the end for an empty list, which must not be dereferenced below.
        ASSERT_NE(nearest, centres.end());
        const float away = engine::Distance(*nearest, spot);
        EXPECT_GE(away, InTheirMidst) << beach.Name;
        EXPECT_LE(away, OutOfSight) << beach.Name;
        // Distance alone would accept a crew standing 30 m away but off the beach, so the area is
        // checked as well.
        EXPECT_TRUE(beach.Area.Contains({nearest->x, nearest->z})) << beach.Name;
        EXPECT_NEAR(nearest->y, spot.y, 0.5f) << beach.Name << ": along the slope, not up or down it";
    }
}
