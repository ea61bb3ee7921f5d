// The managed handle of a native GUI style. Its members come with the immediate-mode GUI; the
// default constructor and the finaliser are what serialization needs.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class GUIStyle final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIStyle);
public:
    void* m_Ptr;
    // A new native value with its defaults.
    void ctor();
    void Finalize();
};

}  // namespace OrvexEngine
