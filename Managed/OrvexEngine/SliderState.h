// A slider's per-control state; the GUI's state-object lookup creates it by class, never a
// direct call.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

class SliderState final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SliderState);
public:
    void ctor() {}
};

}  // namespace OrvexEngine
