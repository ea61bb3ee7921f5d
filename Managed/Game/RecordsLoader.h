// The static loader of data records in its least form: it keeps the records section it is given.
// The gameplay data issue reads the records from it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game {

class KeyedValueVO;

class RecordsLoader final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RecordsLoader);
public:
    static inline ScriptRef<KeyedValueVO> records;

    static void Load(const ScriptRef<KeyedValueVO>& section);
};

}  // namespace Game
