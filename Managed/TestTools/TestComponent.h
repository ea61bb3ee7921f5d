// A test of a test scene: the settings that say how the runner judges the test object it sits on.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace System { class Type; }

namespace TestTools {

class TestComponent final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TestComponent);
public:
    // One bit per runtime platform, named as the engine's platforms are (bit = 1 << code).
    enum class PlatformFlags : int32_t {
        OSXEditor = 1 << 0, OSXPlayer = 1 << 1, WindowsPlayer = 1 << 2, OSXWebPlayer = 1 << 3,
        OSXDashboardPlayer = 1 << 4, WindowsWebPlayer = 1 << 5, WindowsEditor = 1 << 7, IPhonePlayer = 1 << 8,
    };

    ScriptRef<ScriptString> expectedExceptionNames;
    float timeLimitSeconds;
    bool skipTest;
    bool passWhenAssertionsComplete;
    bool exceptionExpected;
    bool passOnExpectedException;
    int32_t platformMask;

    void ctor();
    bool IsExcludedOnCurrentPlatform();
    bool IsExpectedException(const ScriptRef<ScriptString>& exceptionName);
    static ScriptRef<System::Type> FindTypeByShortName(const ScriptRef<ScriptString>& name);
    void ClampTimeLimit();
};

}  // namespace TestTools
