#include "game/core/pseudo_dynamic_object.h"

#include "engine/scene/scene_object.h"

namespace Game::GlobalComponent {

void PseudoDynamicObject::OnCreate() {
    m_initialPosition = Owner().Position();
    m_initialRotation = Owner().Rotation();
}

}  // namespace Game::GlobalComponent
