#include "game/npc/base_status_npc.h"

namespace Game {

void BaseStatusNPC::Init() {
    DiedEventClear();
    Initialization();
}

}  // namespace Game
