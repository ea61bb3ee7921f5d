// Passes while the member keeps a value equal to the first one it saw; it never starts over.
#pragma once
#include "Managed/TestTools/Probe.h"

namespace TestTools {

class UnchangedValueProbe final : public Probe {
    ORVEX_SCRIPT_CLASS(UnchangedValueProbe);
public:
    ScriptRef<ScriptObject> firstValue;

    bool Evaluate(const ScriptRef<ScriptObject>& value) override;
};

}  // namespace TestTools
