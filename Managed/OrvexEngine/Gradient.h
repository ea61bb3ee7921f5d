// The managed handle of a native colour gradient. Its members come with the gradient API; the
// default constructor and the finaliser are what serialization needs.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class Gradient final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Gradient);
public:
    void* m_Ptr;
    // A new native value with its defaults.
    void ctor();
    void Finalize();
};

}  // namespace OrvexEngine
