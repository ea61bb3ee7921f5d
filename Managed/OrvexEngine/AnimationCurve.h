// The managed handle of a native float curve (keys and the two wrap modes). Its members come
// with the animation API; the default constructor and the finaliser are what serialization needs.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class AnimationCurve final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnimationCurve);
public:
    void* m_Ptr;
    // A new native value with its defaults.
    void ctor();
    void Finalize();
};

}  // namespace OrvexEngine
