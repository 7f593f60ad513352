// Tapping by name lives apart so that plays which never tap link without the UI.
#include <gtest/gtest.h>

#include "engine/ui/ui_query.h"
#include "play/harness/play.h"

namespace play {

bool Play::Tap(std::string_view control) {
    engine::ui::TapTarget t = engine::ui::LocateControl(control);
    if (!t.found) {
        ADD_FAILURE() << "no control named " << control << " is on screen";
        return false;
    }
    if (!t.visible) {
        ADD_FAILURE() << "the control " << control << " is hidden";
        return false;
    }
    if (t.covered) {
        ADD_FAILURE() << "the control " << control << " is covered by " << t.coveredBy;
        return false;
    }
    TapAt(t.point);
    return true;
}

}  // namespace play
