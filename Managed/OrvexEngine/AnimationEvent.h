// The handle of one engine animation-event record. A handle the engine hands to an event method
// points at the clip's own record (not owned) and is cleared after the call; only an owned record
// is freed when the handle is finalized.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class AnimationEvent final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnimationEvent);
public:
    void* nativeEvent;
    int32_t ownsNativeEvent;

    void Finalize() override;

private:
    void Destroy();
};

}  // namespace OrvexEngine
