/*
 * Turns each message into a pooled line that waits, inactive, in a queue until the frame step
 * releases it. A released line moves to the shown list and gets a timer routine, whose handle is
 * kept under the line's address. It leaves either when that timer ends or when the shown list
 * reaches its limit, and both ways end in RemoveNow, which clears the bookkeeping and gives the
 * line back to the pool.
 */
#include "game/hud/in_game_log_manager.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/core/pool_manager.h"

namespace Game::GlobalComponent {

using engine::Vec4;

namespace {
// Holds the one registered manager. The flag is set before the hook is added, so the reset is
// registered once however often this is called, and the hook itself comes back through here to
// clear the pointer.
InGameLogManager*& Registered() {
    static InGameLogManager* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}

// Fills only the first marker: "+{0}HP" with "25" gives "+25HP". A pattern without a marker comes
// back unchanged and the text is dropped.
std::string Format(const std::string& pattern, const std::string& text) {
    std::string out = pattern;
    size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, text);
    return out;
}
}  // namespace

InGameLogManager& InGameLogManager::Instance() {
    if (!Registered()) throw std::logic_error("InGameLogManager is not initialized");
    return *Registered();
}
InGameLogManager* InGameLogManager::TryInstance() { return Registered(); }

void InGameLogManager::OnCreate() {
    // The manager created last takes over the registration.
    Registered() = this;
    // Money has no sign of its own, so the sender's "-50" reads "-50 money", whereas the Gems
    // format puts a plus before any text.
    messagePresets = {{MessageType::Money, "{0} money"},
                      {MessageType::HealthPack, "+{0}HP"},
                      {MessageType::Item, "{0}"},
                      {MessageType::Bullets, "{0} ammo"},
                      {MessageType::QuestItem, "{0}"},
                      {MessageType::QuestStart, "'{0}' starting."},
                      {MessageType::QuestFinished, "'{0}' complete!"},
                      {MessageType::QuestFailed, "'{0}' failed!"},
                      {MessageType::SitInCar, "{0}"},
                      {MessageType::AddQuestTime, "+{0} seconds"},
                      {MessageType::RadioName, "{0}"},
                      {MessageType::Enegry, "+{0} enegry"},
                      {MessageType::Experience, "+{0} EXP"},
                      {MessageType::Gems, "+{0} Gems"},
                      {MessageType::Collect, "+{0}"},
                      {MessageType::NegativeMoney, "{0} money"}};
    colorPresets = {
        {MessageType::Money, Vec4{0.8f, 1, 0.8f, 1}},      {MessageType::HealthPack, Vec4{1, 0.8f, 0.8f, 1}},
        {MessageType::Item, Vec4{0.7f, 0.4f, 0.7f, 1}},    {MessageType::Bullets, Vec4{0.8f, 0.8f, 0.8f, 1}},
        {MessageType::QuestItem, Vec4{0.8f, 0.8f, 1, 1}},  {MessageType::QuestStart, Vec4{1, 1, 0.8f, 1}},
        {MessageType::QuestFinished, Vec4{1, 1, 0.8f, 1}}, {MessageType::QuestFailed, Vec4{1, 0, 0, 1}},
        {MessageType::SitInCar, Vec4{1, 0.8f, 0.1f, 1}},   {MessageType::AddQuestTime, Vec4{1, 0.5f, 0.5f, 1}},
        {MessageType::RadioName, Vec4{0, 0.5f, 1, 1}},     {MessageType::Enegry, Vec4{1, 0.5f, 1, 1}},
        {MessageType::Experience, Vec4{0, 0.8f, 0, 1}},    {MessageType::Gems, Vec4{1, 1, 1, 1}},
        {MessageType::Collect, Vec4{1, 1, 1, 1}},          {MessageType::NegativeMoney, Vec4{1, 0, 0, 1}}};
}

void InGameLogManager::OnDestroy() {
    // Clears the pointer only if it is still this manager's, so an older one going away does not
    // unregister its successor.
    if (Registered() == this) Registered() = nullptr;
}

// The last-shown time starts far in the past, so the first message does not have to wait.
bool InGameLogManager::LogFree() const { return engine::Time::GameTime() > lastMessageShowedTime + StartedShowTime; }

void InGameLogManager::RegisterNewMessage(MessageType messageType, const std::string& specificString) {
    // The body-armour line has no preset; it shows the sender's text in white and never stops the sender.
    auto format = messagePresets.find(messageType);
    auto color = colorPresets.find(messageType);
    std::string text = format != messagePresets.end() ? Format(format->second, specificString) : specificString;
    Vec4 tint = color != colorPresets.end() ? color->second : Vec4{1};
    // The line is taken from the pool now, not when it is shown, so every queued message already
    // holds an object.
    engine::SceneObject& line = PoolManager::Instance().GetFromPool(TextSample);
    if (InGameLogPanel) {
        if (auto* rect = line.Get<engine::ui::RectTransform>()) {
            (void)rect;
            line.SetParent(InGameLogPanel.TryGet(), false);
        } else {
            line.SetParent(InGameLogPanel.TryGet());
        }
    }
    // Scale, text and colour are set on each use because a pooled line may still carry those of
    // its last message.
    line.SetLocalScale(engine::Vec3{1});
    if (auto* t = line.GetInChildren<engine::ui::Text>(true)) {
        t->SetText(text);
        t->Color = tint;
    }
    // Kept hidden until FrameStep takes it from the front of the queue, so messages appear in the
    // order they were registered.
    line.SetActive(false);
    messageStack.emplace_back(line);
}

void InGameLogManager::FrameStep() {
    engine::ui::RectTransform* start = StartTextPosition.TryGet();
    // While the start point is missing or hidden, messages stay queued and the limit on shown
    // lines is not applied.
    if (!start || !start->Owner().ActiveInHierarchy()) return;
    // Lines destroyed while queued are dropped first, because the front reference is dereferenced
    // below without a check.
    std::erase_if(messageStack, [](const auto& r) { return !r; });
    if (!messageStack.empty() && LogFree()) {
        engine::SceneObject& line = *messageStack.front();
        messageStack.erase(messageStack.begin());
        // Must run before the new line joins the shown list, or the new line would be shifted too.
        MoveShownLinesDown(start->SizeDelta().y);
        if (auto* rect = line.Get<engine::ui::RectTransform>()) rect->SetAnchoredPosition(start->AnchoredPosition());
        line.SetActive(true);
        // Has to come before the routine starts, since RemoveAfter gives up at once on a line that
        // is not in the shown list.
        showedMessage.emplace_back(line);
        engine::RoutineHandle routine =
            StartRoutine(RemoveAfter(engine::Ref<engine::SceneObject>(line), MessageLifeTime));
        if (coroutineList.count(&line)) {
            auto* t = line.GetInChildren<engine::ui::Text>(true);
            engine::Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", t ? t->GetText() : "");
        } else {
            // The handle is kept so that the timer can be stopped if the line is pushed out early.
            coroutineList[&line] = routine;
            lastMessageShowedTime = engine::Time::GameTime();
        }
    }
    // With the default 4, the fourth line pushes out the oldest in the same step and three stay.
    // In a steady stream that line comes after about 1.8 seconds, before the first one's 3 seconds
    // are over.
    if (static_cast<int>(showedMessage.size()) >= MaxMessageCount && !showedMessage.empty()) {
        engine::SceneObject* oldest = showedMessage.front().TryGet();
        if (oldest) {
            // Stopped before the line returns to the pool; otherwise the old timer could cut short
            // a later message that reuses the same object.
            if (auto it = coroutineList.find(oldest); it != coroutineList.end()) StopRoutine(it->second);
            RemoveNow(*oldest);
        } else {
            showedMessage.erase(showedMessage.begin());
        }
    }
}

// Each new line takes the start position, so the ones on screen step down a line to make room: left where they were,
// a vehicle's name and the radio station's it tunes to were drawn over each other.
void InGameLogManager::MoveShownLinesDown(float lineHeight) {
    // With a line height of 30, three lines stand at 0, 30 and 60 below the start point, newest on
    // top.
    for (auto& shown : showedMessage)
        if (auto* rect = shown ? shown->Get<engine::ui::RectTransform>() : nullptr)
            rect->SetAnchoredPosition(rect->AnchoredPosition() - engine::Vec2{0, lineHeight});
}

// The reference is taken by value because the routine outlives the call that started it. The line
// may be destroyed during the wait, so it is looked up again afterwards.
engine::Routine InGameLogManager::RemoveAfter(engine::Ref<engine::SceneObject> line, float delay) {
    bool shown = false;
    for (auto& r : showedMessage) shown = shown || r == line;
    if (!shown) co_return;
    co_await engine::Seconds(delay);
    if (engine::SceneObject* o = line.TryGet()) RemoveNow(*o);
}

void InGameLogManager::RemoveNow(engine::SceneObject& line) {
    // Also sweeps out references to lines that have been destroyed.
    std::erase_if(showedMessage, [&](const auto& r) { return r.TryGet() == &line || !r; });
    // The entry must go because the pool can hand out the same object again, and a leftover entry
    // would send that message into the warning branch of FrameStep.
    coroutineList.erase(&line);
    if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(&line);
}

}  // namespace Game::GlobalComponent
