// The unit set-up object in its least form: it keeps the unit section it is configured from. The
// units' issue sets the units up from it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game {

class ListRecordVO;

class UnitSetup final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UnitSetup);
public:
    ScriptRef<ListRecordVO> settings;

    void Configure(const ScriptRef<ListRecordVO>& section);
};

}  // namespace Game
