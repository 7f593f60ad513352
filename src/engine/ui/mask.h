#pragma once
// Clips everything below it to its rectangle, for drawing and for pointers (scroll views' viewports).
#include "engine/scene/component.h"

namespace engine::ui {

class Mask : public Component {
public:
    bool ShowMaskGraphic = true;  ///< draw the object's own graphic too

protected:
    void OnCreate() override;
};

}  // namespace engine::ui
