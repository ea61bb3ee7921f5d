// A callback target that counts its calls class-wide.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace OrvexTest {

class CallCounter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CallCounter);
public:
    static inline int calls;
    void Count() { ++calls; }
};

}  // namespace OrvexTest
