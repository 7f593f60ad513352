/*
 * Keeps a list of callbacks for each pooled copy and runs them when the pool is about to take that
 * copy back. Both ways of registering append to the same per-copy list, and invoking moves the
 * list out before walking it backwards.
 */
#include "game/core/pool_event_processor.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Game::GlobalComponent {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(const engine::SceneObject& copy, const engine::Object& owner,
                                                    PoolEvent fn) {
    // Appended directly, bypassing the duplicate check in Add.
    m_events[&copy].push_back({nullptr, Key{}, owner.Anchor(), std::move(fn)});
}

void PoolEventProcessor::Add(const engine::SceneObject& copy, Entry entry) {
    auto& list = m_events[&copy];
    // Owner address and member bytes together identify an entry, so registering the same pair
    // twice runs it once.
    for (const Entry& e : list)
        if (e.owner == entry.owner && e.key == entry.key) return;
    list.push_back(std::move(entry));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(engine::SceneObject& copy) {
    auto it = m_events.find(&copy);
    if (it == m_events.end()) return;
    // Taken out first: a callback may register again for the copy's next hand-out.
    std::vector<Entry> list = std::move(it->second);
    it->second.clear();
    for (auto e = list.rbegin(); e != list.rend(); ++e) {
        // An anchor without a target means the owner is gone, so its callback must not run.
        if (!e->fn || (e->anchor && !e->anchor->target)) continue;
        try {
            e->fn(copy);
        } catch (const std::exception& ex) {
            engine::Log::Error("{}\n{}", ex.what(), copy.Path());
        }
    }
}

}  // namespace Game::GlobalComponent
