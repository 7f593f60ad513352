#pragma once
// Small quest lists that show how the source writer treats links, shared tasks and awkward texts.
#include <memory>
#include <vector>

#include "game/missions/hunt_tasks.h"
#include "game/missions/tasks.h"

namespace QuestSourceFixture {

namespace Q = Game::GlobalComponent::Qwest;
using Quests = std::vector<std::unique_ptr<Q::Qwest>>;

/// Texts that a plain quoting would break or change.
inline const char* const kOddTexts[] = {
    "say \"hi\"", "C:\\folder\\", "two\nlines", "tab\there", "bell\a1", "what?\?=", "Привет, ёж", "",
};

/// One quest per odd text, in its title, start conversation and its one task's texts.
inline Quests Oddities() {
    Quests list;
    for (const char* text : kOddTexts) {
        auto q = std::make_unique<Q::Qwest>();
        q->Name = text;
        q->QwestTitle = text;
        q->StartDialog = text;
        auto task = std::make_shared<Q::StealAVehicleTask>();
        task->TaskText = text;
        task->markVisualType = text;
        task->DialogData = text;
        q->TasksList.push_back(task);
        list.push_back(std::move(q));
    }
    return list;
}

}  // namespace QuestSourceFixture
