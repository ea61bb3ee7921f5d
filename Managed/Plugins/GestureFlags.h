// Which recognizers the gesture object makes: the per-finger and the global switches.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class GlobalGestureFlags;
class PerFingerGestureFlags;

class GestureFlags final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GestureFlags);
public:
    ScriptRef<PerFingerGestureFlags> perFinger;
    ScriptRef<GlobalGestureFlags> global;

    void ctor();
};

}  // namespace Plugins
