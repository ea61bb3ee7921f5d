// The last lines of a log, shown on screen through the immediate-mode GUI in play mode, and
// bounds drawn as debug lines.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;
namespace OrvexEngine { struct Bounds; }
namespace System { template <class T> class List; }

namespace UIToolkit {

class UIDebugLog final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIDebugLog);
public:
    using Lines = System::List<ScriptRef<ScriptString>>;

    // Outside play mode the text goes to the engine's debug log instead.
    static void Log(const ScriptRef<ScriptString>& text);
    static void DrawBounds(const OrvexEngine::Bounds& b);
    static ScriptRef<Lines> get_lines();

private:
    static inline ScriptRef<Lines> mLines;
    static inline ScriptRef<UIDebugLog> mInstance;

    void ctor() {}
    void OnGUI();
};

}  // namespace UIToolkit
