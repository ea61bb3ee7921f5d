// A list of keyed entries of the game data with the list of their ids, collected with a log line.
#pragma once
#include "Managed/Game/IdListPlainVO.h"

namespace Game {

class IdListVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(IdListVO);
public:
    ScriptRef<IdListPlainVO::Entries> entries;
    ScriptRef<IdListPlainVO::Ids> ids;

    void ctor();
    void CollectIds();
};

}  // namespace Game
