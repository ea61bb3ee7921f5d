// Script classes of the test assembly for the service-binding tests: a behaviour and a static
// hook that write down what they hear, and actions that record their runs.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/iCloudDocument.h"

namespace TestScripts {

class ServiceRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ServiceRecorder);
public:
    static std::vector<std::string>& Heard();

    // "<object name>:<text>".
    void HearText(const ScriptRef<ScriptString>& text);
    void HearNothing();
    // "static:<text>".
    static void HearStatic(const ScriptRef<ScriptString>& text);
    static void HearFlag(bool value);
    // "keys a,b" and "documents <count>" with each document's text after it.
    static void HearKeys(const ScriptRef<System::List<ScriptRef<ScriptObject>>>& keys);
    static void HearDocuments(const ScriptRef<Plugins::iCloudDocument::Documents>& documents);
    static void HearIdentity();
    // "action 1", "action 2"; the second also enqueues the first on the dispatcher.
    static void FirstAction();
    static void SecondAction();
    static void ChainedAction();
    static void FailingAction();
};

}  // namespace TestScripts
