/*
 * Turns quest objects in memory into C++ statements that would build them again, and appends that
 * text to a file. Control runs from the manager's quest list through Levels to GetQwest, which
 * calls GetBaseTask for the tasks and itself for child quests, while TaskFields and TaskLink
 * follow the links between tasks. These share two lists of objects already named, searched by
 * address, which end the recursion when links form a cycle. A definition goes into the text before
 * the line that refers to it, so the order of the appends matters. Statements gathers the lines of
 * one object, and Quoted, Number and Vector turn values into literals.
 */
#include "game/tools/quest_source_writer.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "game/missions/combo_task.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/hunt_tasks.h"
#include "game/missions/race/race_task.h"
#include "game/missions/tasks.h"

namespace Game::Tools {
namespace {
namespace Q = GlobalComponent::Qwest;
using Vehicle::VehicleList;
using Vehicle::VehicleType;

const char* Bool(bool b) { return b ? "true" : "false"; }

std::string Name(VehicleType t) {
    switch (t) {
        case VehicleType::None:
            return "None";
        case VehicleType::Car:
            return "Car";
        case VehicleType::Any:
            return "Any";
        case VehicleType::Motorbike:
            return "Motorbike";
        case VehicleType::Bicycle:
            return "Bicycle";
        case VehicleType::Tank:
            return "Tank";
        case VehicleType::Copter:
            return "Copter";
        case VehicleType::Boat:
            return "Boat";
        case VehicleType::Plane:
            return "Plane";
        case VehicleType::Mech:
            return "Mech";
    }
    // Reached only by a value that matches no case above, such as a number cast to the type; the
    // switch has no default.
    return "None";
}

std::string Name(Faction f) { return FactionName(f); }

std::string Name(ArenaTutorial::TutorialState s) {
    using S = ArenaTutorial::TutorialState;
    switch (s) {
        case S::None:
            return "None";
        case S::ClickTutorial:
            return "ClickTutorial";
        case S::WinArena:
            return "WinArena";
        case S::RoulettleClick:
            return "RoulettleClick";
        case S::End:
            return "End";
    }
    return "None";
}

std::string Name(WeaponNameList w) {
    static const std::pair<WeaponNameList, const char*> names[] = {
        {WeaponNameList::SuperKick, "SuperKick"},
        {WeaponNameList::Ability, "Ability"},
        {WeaponNameList::Any, "Any"},
        {WeaponNameList::None, "None"},
        {WeaponNameList::Fists, "Fists"},
        {WeaponNameList::Baton, "Baton"},
        {WeaponNameList::Bat, "Bat"},
        {WeaponNameList::SmallKnife, "SmallKnife"},
        {WeaponNameList::Crowbar, "Crowbar"},
        {WeaponNameList::GolfClub, "GolfClub"},
        {WeaponNameList::Knife, "Knife"},
        {WeaponNameList::Axe, "Axe"},
        {WeaponNameList::Glock, "Glock"},
        {WeaponNameList::Magnum, "Magnum"},
        {WeaponNameList::DesertEagle, "DesertEagle"},
        {WeaponNameList::Ak74, "Ak74"},
        {WeaponNameList::M4A1, "M4A1"},
        {WeaponNameList::PKM, "PKM"},
        {WeaponNameList::Shotgun, "Shotgun"},
        {WeaponNameList::ShortShotgun, "ShortShotgun"},
        {WeaponNameList::SPAS, "SPAS"},
        {WeaponNameList::Uzi, "Uzi"},
        {WeaponNameList::Launcher, "Launcher"},
        {WeaponNameList::Blaster, "Blaster"},
        {WeaponNameList::Lasergun, "Lasergun"},
        {WeaponNameList::Railgun, "Railgun"},
        {WeaponNameList::FLASH, "FLASH"},
        {WeaponNameList::RPG, "RPG"},
        {WeaponNameList::Minigun, "Minigun"},
        {WeaponNameList::PlasmaBlades, "PlasmaBlades"},
    };
    // A plain search from the top. A weapon without a row in the table comes out as "None", so a
    // new enumerator needs its own row or the written quest loses it.
    for (const auto& [value, name] : names)
        if (value == w) return name;
    return "None";
}

std::string Member(const char* type, const std::string& member) { return std::string(type) + "::" + member; }

/// Each statement of a definition: "V->Field = value;".
class Statements {
public:
    // The variable name is fixed for the whole object and prefixes what Set and Text write; Line
    // and Raw put their text in as it is.
    explicit Statements(std::string v) : m_v(std::move(v)) {}
    // The value is pasted unquoted, so it must already be a C++ expression. The field is pasted
    // too, which lets a dotted name such as "Rewards.MoneyReward" reach into a nested struct.
    Statements& Set(const char* field, const std::string& value) {
        m_text += fmt::format("{}->{} = {};\n", m_v, field, value);
        return *this;
    }
    Statements& Set(const char* field, int value) { return Set(field, std::to_string(value)); }
    Statements& Set(const char* field, float value) { return Set(field, QuestSourceWriter::Number(value)); }
    // A bare string literal passed as the value would pick this overload, since a pointer converts
    // to bool before it converts to std::string, and would be written as true. Callers therefore
    // wrap literal text in std::string first.
    Statements& Set(const char* field, bool value) { return Set(field, std::string(Bool(value))); }
    // For string fields: the value is quoted and escaped here, whereas Set would write it as code.
    Statements& Text(const char* field, const std::string& value) {
        return Set(field, QuestSourceWriter::Quoted(value));
    }
    Statements& Line(const std::string& raw = {}) {
        m_text += raw + "\n";
        return *this;
    }
    // Adds no line break, unlike Line, so the caller's text must bring its own.
    Statements& Raw(const std::string& raw) {
        m_text += raw;
        return *this;
    }
    // Moves the text out instead of copying it, so it is the last call made on an object.
    std::string Take() { return std::move(m_text); }

private:
    std::string m_v;
    std::string m_text;
};

template <class T>
const T* As(const Q::BaseTask& task) {
    // The pointer form of the cast gives null on a mismatch instead of throwing, which lets
    // callers test one kind after another. It also matches classes derived from T.
    return dynamic_cast<const T*>(&task);
}

/// The kind's own fields after its declaration; the base kind when no listed kind matches.
std::string KindFields(const Q::BaseTask& task, Statements& s) {
    // The first match wins and returns, so a kind derived from another listed kind has to be
    // tested before it. The returned name becomes the type in the make_shared line, and the fields
    // set here must belong to that type.
    if (auto* t = As<Q::ReachPointTask>(task)) {
        s.Set("PointPosition", QuestSourceWriter::Vector(t->PointPosition))
            .Set("AdditionalPointRadius", t->AdditionalPointRadius);
        return "ReachPointTask";
    }
    if (auto* t = As<Q::RaceTask>(task)) {
        s.Set("RaceNumber", t->RaceNumber);
        return "RaceTask";
    }
    if (auto* t = As<Q::ComboTask>(task)) {
        // The weapon is written bare, like every other enumeration value.
        s.Set("WeaponDependent", t->WeaponDependent)
            .Set("RequiredWeapon", Member("WeaponNameList", Name(t->RequiredWeapon)))
            .Set("RequiredComboCount", t->RequiredComboCount);
        return "ComboTask";
    }
    if (auto* t = As<Q::ArenaTutorialTask>(task)) {
        s.Set("State", Member("ArenaTutorial::TutorialState", Name(t->State)));
        return "ArenaTutorialTask";
    }
    if (auto* t = As<Q::BuyGameItemTask>(task)) {
        s.Set("ItemID", t->ItemID).Set("AddMoneyBeforeStartTask", t->AddMoneyBeforeStartTask).Set("InGems", t->InGems);
        return "BuyGameItemTask";
    }
    if (auto* t = As<Q::CollectItemsTask>(task)) {
        s.Set("InitialCountToCollect", t->InitialCountToCollect)
            .Set("PickupType", Member("QwestPickupType", Q::ToString(t->PickupType)))
            .Set("TargetFaction", Member("Faction", Name(t->TargetFaction)))
            .Set("MarksCount", t->MarksCount)
            .Text("MarksTypeNPC", t->MarksTypeNPC)
            .Text("MarksTypePickUp", t->MarksTypePickUp);
        return "CollectItemsTask";
    }
    if (auto* t = As<Q::DriveToPointTask>(task)) {
        s.Set("PointPosition", QuestSourceWriter::Vector(t->PointPosition))
            .Set("SpecificVehicleName", Member("VehicleList", std::string(VehicleListName(t->SpecificVehicleName))))
            .Set("PointRadius", t->PointRadius)
            .Set("VehicleType", Member("VehicleType", Name(t->VehicleType)));
        return "DriveToPointTask";
    }
    if (auto* t = As<Q::EnterArenaTask>(task)) {
        s.Set("HighlightPoint", QuestSourceWriter::Vector(t->HighlightPoint))
            .Set("AdditionalPointRadius", t->AdditionalPointRadius);
        return "EnterArenaTask";
    }
    if (auto* t = As<Q::LeaveACarAtPointTask>(task)) {
        s.Set("PointPosition", QuestSourceWriter::Vector(t->PointPosition))
            .Set("SpecificVehicleName", Member("VehicleList", std::string(VehicleListName(t->SpecificVehicleName))))
            .Set("VehicleType", Member("VehicleType", Name(t->VehicleType)))
            .Set("Range", t->Range)
            .Set("PointRadius", t->PointRadius)
            .Text("AtPointDialog", t->AtPointDialog);
        return "LeaveACarAtPointTask";
    }
    if (auto* t = As<Q::MassacreTask>(task)) {
        s.Set("WeaponItemID", t->WeaponItemID)
            .Set("RequiredVictimsCount", t->RequiredVictimsCount)
            .Text("MarksTypeNPC", t->MarksTypeNPC)
            .Set("MarksCount", t->MarksCount);
        return "MassacreTask";
    }
    if (auto* t = As<Q::StealAVehicleTask>(task)) {
        s.Set("SpecificVehicleName", Member("VehicleList", std::string(VehicleListName(t->SpecificVehicleName))))
            .Set("VehicleType", Member("VehicleType", Name(t->VehicleType)))
            .Set("countVisualMarks", t->countVisualMarks)
            .Text("markVisualType", t->markVisualType);
        return "StealAVehicleTask";
    }
    if (auto* t = As<Q::TeleportPlayerToPositionTask>(task)) {
        s.Set("targetPosition", QuestSourceWriter::Vector(t->targetPosition));
        return "TeleportPlayerToPositionTask";
    }
    // A kind not listed above is written as a plain base task: its common fields are still added
    // by TaskFields, but nothing of its own.
    return "BaseTask";
}

}  // namespace

std::string QuestSourceWriter::Quoted(const std::string& text) {
    std::string out = "\"";
    // Holds the previous character of the source text, not of the escaped output, which is what
    // the question mark case compares with.
    char previous = 0;
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '?':
                // The first mark of a run stays bare and each later one is escaped: two marks and
                // an equals sign become ?\?= in the literal, which still reads as the same three
                // characters.
                out += previous == '?' ? "\\?" : "?";
                break;  // no trigraph can form
            default:
                // Octal escapes have a fixed length, so a following digit cannot join them.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                    out += fmt::format("\\{:03o}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
        previous = c;
    }
    return out + "\"";
}

std::string QuestSourceWriter::Number(float value) {
    // Whole values get no decimal point, so 5.0 gives "5". The limit keeps very large values out
    // of this branch; they go through the shortest form below.
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) return fmt::format("{:.0f}", value);
    // Without a precision, fmt gives the fewest digits that read back as the same float, so 0.1f
    // is "0.1" and not its long binary expansion. Small values may come out with an exponent, as
    // 0.00001f does with "1e-05", and only those go on to the fixed form.
    std::string shortest = fmt::format("{}", value);
    if (shortest.find('e') == std::string::npos) return shortest;
    // Plain decimals only: enough places to give the same float back.
    std::string fixed = fmt::format("{:.50f}", value);
    while (fixed.size() > 1 && fixed.back() == '0') fixed.pop_back();
    // Only zeros are stripped, so a whole number that came this way keeps its final point, which
    // is still a valid literal and still has the point that Vector looks for.
    return fixed;
}

std::string QuestSourceWriter::Vector(const engine::Vec3& v) {
    auto component = [](float c) {
        std::string n = Number(c);
        // The suffix needs a decimal point before it, because 5f is not a valid C++ literal: "5"
        // becomes "5.0f" and "0.5" becomes "0.5f".
        return n.find('.') == std::string::npos ? n + ".0f" : n + "f";
    };
    return fmt::format("Vec3({}, {}, {})", component(v.x), component(v.y), component(v.z));
}

// Gives the variable name of a quest together with the text that must be placed before the name is
// used. For a quest already named, that text is just two line feeds, so callers append it without
// asking which case they got.
QuestSourceWriter::GetJsonFunReturn QuestSourceWriter::GetQwest(const Qwest& q) {
    // Only the very quest written before is referred to: two quests alike in their texts and links may still
    // differ in a reward or a timer, and a shared definition would lose that.
    for (const GetJsonFunReturn& r : allQwest)
        if (r.qwest == &q) return {r.objName, "\n\n", &q, nullptr};
    // The number is taken before any child quest is visited, so a parent gets a lower number than
    // the children first reached through it: objQwest0, then objQwest1 for its first new child.
    const std::string v = "objQwest" + std::to_string(qwestObjIndex++);
    // Registered before the definition, so that references back to it from inside find it.
    allQwest.push_back({v, "\n\n", &q, nullptr});

    Statements s{v};
    s.Line(fmt::format("Qwest* {} = new Qwest();", v)).Text("Name", q.Name).Text("QwestTitle", q.QwestTitle);
    // The whole struct is assigned first and its members after it; in the other order the fresh
    // UniversalReward would wipe them.
    s.Line()
        .Set("Rewards", std::string("UniversalReward()"))
        .Set("Rewards.ExperienceReward", q.Rewards.ExperienceReward)
        .Set("Rewards.MoneyReward", q.Rewards.MoneyReward)
        .Set("Rewards.RewardInGems", q.Rewards.RewardInGems)
        .Set("Rewards.ItemRewardID", q.Rewards.ItemRewardID)
        .Set("Rewards.RelationRewards", std::string("std::vector<FactionRelationReward>()"));
    s.Line()
        .Set("ShowQwestCompletePanel", q.ShowQwestCompletePanel)
        .Set("TimerValue", q.TimerValue)
        .Set("RepeatableQuest", q.RepeatableQuest)
        .Set("MMMarkId", q.MMMarkId);
    s.Line()
        .Set("MarkForMiniMap", std::string("nullptr"))
        .Set("AdditionalStartPointRadius", q.AdditionalStartPointRadius);
    s.Text("StartDialog", q.StartDialog).Text("EndDialog", q.EndDialog).Line();
    // The generated code assigns to tempV3, which is declared once in the text that Levels starts
    // with. The output of this method alone therefore does not compile without that declaration.
    s.Raw(fmt::format("\n\ntempV3 = {};\n{}->StartPosition = tempV3;", Vector(q.StartPosition), v));
    // The vector is written at its full size so that the lines below can assign by index. The
    // tasks keep their positions even when links cause them to be defined in another order.
    s.Raw(fmt::format("\n{}->TasksList = std::vector<std::shared_ptr<BaseTask>>({});\n", v, q.TasksList.size()));
    for (size_t i = 0; i < q.TasksList.size(); ++i) {
        // If task 0 links to task 1 as its next, task 1 is defined inside the text of task 0, and
        // at i = 1 only its name comes back. The entry is dereferenced without a test, so the list
        // must hold no null.
        GetJsonFunReturn task = GetBaseTask(*q.TasksList[i]);
        s.Raw(task.strJson).Line(fmt::format("{}->TasksList[{}] = {};", v, i, task.objName));
    }
    s.Raw(fmt::format("\n{}->QwestTree = std::vector<Qwest*>();\n", v));
    // Child quests are written in full at this point, inside the parent's text, unless they
    // already have a name. A child whose own tree leads back here finds this quest in the list and
    // uses its variable, which was declared at the top.
    for (const Qwest* next : q.QwestTree) {
        GetJsonFunReturn child = GetQwest(*next);
        s.Raw(child.strJson).Line(fmt::format("{}->QwestTree.push_back({});", v, child.objName));
    }
    s.Line();
    return {v, s.Take(), &q, nullptr};
}

QuestSourceWriter::GetJsonFunReturn QuestSourceWriter::GetBaseTask(const BaseTask& t) {
    // As for quests: four races alike in every base field differ in their race number.
    for (const GetJsonFunReturn& r : allBaseTask)
        if (r.baseTask == &t) return {r.objName, "\n\n", nullptr, &t};
    const std::string v = "objBaseTask" + std::to_string(basetTaskObjCount++);
    // Registered before TaskFields runs, because that follows the links: two tasks that name each
    // other as next and previous would otherwise recurse without end.
    allBaseTask.push_back({v, "\n\n", nullptr, &t});
    return {v, TaskFields(t, v), nullptr, &t};
}

// Writes the declaration, then the fields of the task's own kind, then the common ones, and the
// next and previous links last. The declaration must come first, since a linked task defined
// further down may already refer to this variable.
std::string QuestSourceWriter::TaskFields(const BaseTask& task, const std::string& v) {
    // The kind's fields go into a separate buffer because the type name for the declaration is
    // known only once they have been gathered.
    Statements own{v};
    std::string kind;
    // Handled here and not in KindFields because its return task may need a definition of its own,
    // which takes TaskLink and the shared list of tasks.
    if (auto* counter = As<Q::CounterTask>(task)) {
        // Its return task is written bare, like every other task reference.
        own.Set("TaskChecksCount", counter->TaskChecksCount).Raw(TaskLink(counter->ReturnTask, v, "ReturnTask"));
        kind = "CounterTask";
    } else {
        kind = KindFields(task, own);
    }
    Statements s{v};
    s.Raw(fmt::format("\n\nauto {} = std::make_shared<{}>();\n", v, kind)).Raw(own.Take()).Line();
    s.Text("TaskText", task.TaskText)
        .Set("AdditionalTimer", task.AdditionalTimer)
        .Text("DialogData", task.DialogData)
        .Text("EndDialogData", task.EndDialogData);
    s.Raw(TaskLink(task.NextTask, v, "NextTask"));
    s.Raw(TaskLink(task.PrevTask, v, "PrevTask"));
    return s.Take();
}

std::string QuestSourceWriter::TaskLink(const BaseTask* link, const std::string& v, const char* field) {
    if (!link) return fmt::format("{}->{} = nullptr;\n", v, field);
    GetJsonFunReturn r = GetBaseTask(*link);
    // The linked task's definition goes in front of the assignment. The link fields take a raw
    // pointer while the variable is a shared_ptr, hence the get(); the entries of TasksList are
    // assigned the shared_ptr itself.
    return r.strJson + fmt::format("{}->{} = {}.get();\n", v, field, r.objName);
}

// Writes one block for each quest. A quest already defined as another's child still gets its
// block, which then holds only its parent link and its entry in lstNewQwests. The pointers must
// not be null.
std::string QuestSourceWriter::Levels(const std::vector<const Qwest*>& quests) {
    std::string text = "std::vector<std::unique_ptr<Qwest>> lstNewQwests = {};\nVec3 tempV3 = Vec3();\n\n\n\n";
    // Counts the blocks from 1 for the heading comments. It is independent of the numbers in the
    // variable names, which start at 0 and also count quests reached through links.
    int n = 1;
    for (const Qwest* q : quests) {
        text += fmt::format("\n//----------{}-----------\n\n", n++);
        GetJsonFunReturn r = GetQwest(*q);
        text += r.strJson;
        if (q->ParentQwest) {
            // A parent that comes later in the list is defined here, ahead of the line that needs
            // it, and its tree refers back to this quest by name. When its own turn comes, only
            // the name is returned.
            GetJsonFunReturn parent = GetQwest(*q->ParentQwest);
            text += parent.strJson + fmt::format("{}->ParentQwest = {};\n", r.objName, parent.objName);
        } else {
            text += r.objName + "->ParentQwest = nullptr;\n";
        }
        text += fmt::format("lstNewQwests.emplace_back({});\n\n\n\n", r.objName);
    }
    return text;
}

// Looks for the manager on its own object and throws when there is none. The quests are borrowed
// as plain pointers in the manager's order and stay owned by it.
void QuestSourceWriter::GenerateLevels() {
    auto* manager = Owner().Get<GlobalComponent::Qwest::GameEventManager>();
    if (!manager) throw std::runtime_error("No quest manager beside the quest source writer");
    std::vector<const Qwest*> quests;
    for (const auto& q : manager->allQwests) quests.push_back(q.get());
    WriteString(Levels(quests));
}

void QuestSourceWriter::WriteString(const std::string& text) const {
    const std::filesystem::path path = OutputFile();
    // Append mode keeps the text of earlier runs, and binary mode keeps the line feeds as they are
    // on every platform. The stream does not create missing folders, so a missing Assets folder
    // ends in the first exception.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) throw std::runtime_error("Cannot open " + path.string() + " for appending");
    out << text << '\n';
    // Closing flushes what is still buffered, so a failure such as a full disk may show only now;
    // that is why the stream is tested again afterwards.
    out.close();
    if (!out) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace Game::Tools
