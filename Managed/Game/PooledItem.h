// The base of the pooled world objects: where its pool keeps it. Kinds clear their own state
// when the indices are reset.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace OrvexEngine { class Transform; }

namespace Game {

class PooledItem : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PooledItem);
public:
    int32_t poolIndex;
    int32_t slotIndex;
    // The kinds' own; the base never touches it.
    ScriptRef<OrvexEngine::Transform> cachedTransform;

    void ctor();
    virtual ScriptRef<PooledItem> ResetIndices();
};

}  // namespace Game
