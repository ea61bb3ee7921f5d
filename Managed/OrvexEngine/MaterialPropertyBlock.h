// Per-draw property overrides handed to renderers: a managed holder of an engine block, made by
// the constructor and let go by the finaliser.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class MaterialPropertyBlock final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MaterialPropertyBlock);
public:
    void* m_Ptr;

    void ctor();
    void Finalize() override;
    void AddColor(int32_t name, Color value);
    // Empties the block and keeps its storage.
    void Clear();
};

}  // namespace OrvexEngine
