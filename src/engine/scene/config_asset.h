#pragma once
// Config assets: shared, polymorphic data made once a run, with load and unload hooks.
#include "engine/scene/object.h"

namespace engine {

class ConfigAsset : public Object {
public:
    using Object::Object;
    virtual void OnLoad() {}
    virtual void OnUnload() {}
};

}  // namespace engine
