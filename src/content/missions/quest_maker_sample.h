#pragma once
// A sample of quests laid out as scene objects, for the development tools: the task kinds no story quest uses.
namespace engine {
class SceneObject;
}

namespace Content::Missions {

/// A quest maker under the quest manager's object, with a combo quest and a race follow-up.
engine::SceneObject& PlaceQuestMakerSample(engine::SceneObject& questManager);

}  // namespace Content::Missions
