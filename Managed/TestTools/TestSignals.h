// How a test tells the runner its verdict: a log line that begins with the pass or the fail
// marker and names the test's top-most object.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; }

namespace TestTools {

class TestSignals final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TestSignals);
public:
    static constexpr const char* kPassMarker = "OrvexTest PASS";
    static constexpr const char* kFailMarker = "OrvexTest FAIL";
    // Around the test's name in the lines that name a test.
    static constexpr const char* kNameOpen = " (";
    static constexpr const char* kNameClose = ")";

    static void Pass(const ScriptRef<OrvexEngine::GameObject>& gameObject);
    static void Fail(const ScriptRef<OrvexEngine::GameObject>& gameObject);
    static void Fail(const ScriptRef<OrvexEngine::GameObject>& gameObject, const ScriptRef<ScriptString>& text);
    static void LogSignal(const ScriptRef<OrvexEngine::GameObject>& root, const ScriptRef<ScriptString>& marker);
    static ScriptRef<OrvexEngine::GameObject> FindTestRoot(const ScriptRef<OrvexEngine::GameObject>& gameObject);
};

}  // namespace TestTools
