/*
 * Ties each object to a shared anchor that its destructor empties, expiring Refs.
 */
#include "engine/scene/object.h"

namespace engine {

Object::Object() : m_anchor(std::make_shared<detail::Anchor>()) { m_anchor->target = this; }
Object::Object(std::string name) : Object() { m_name = std::move(name); }
Object::~Object() { m_anchor->target = nullptr; }

}  // namespace engine
