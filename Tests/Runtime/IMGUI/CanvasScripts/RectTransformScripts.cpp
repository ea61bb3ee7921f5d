/*
 * Appends the messages that the scripts hear to one list, in order of arrival, and lets a test
 * step in during a dimension change. The list and the action are function-local statics shared by
 * all the scripts, and they outlast a test. A test therefore clears the list before the step it
 * checks and empties the action afterwards.
 */
#include "Tests/Runtime/IMGUI/CanvasScripts/RectTransformScripts.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace OrvexTest {

std::vector<std::string>& RectTransformEvents() {
    static std::vector<std::string> events;
    return events;
}

std::function<void()>& RectTransformDimensionsAction() {
    static std::function<void()> action;
    return action;
}

}  // namespace OrvexTest

namespace { namespace ORVEX_FILE_ID {

void Record(ScriptObject* script, const char* message) {
    auto* behaviour = static_cast<MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(script));
    OrvexTest::RectTransformEvents().push_back(std::string(behaviour != nullptr ? behaviour->GetName() : "?") + ":" +
                                               message);
}

}}  // namespace ::ORVEX_FILE_ID

namespace RectTransformTestScripts {

void RectEventsScript::OnRectTransformDimensionsChange() {
    ORVEX_FILE_ID::Record(this, "OnRectTransformDimensionsChange");
    // Calling an empty std::function throws, hence the check. The action may destroy this script's
    // object, so nothing may use the script after it.
    if (OrvexTest::RectTransformDimensionsAction()) OrvexTest::RectTransformDimensionsAction()();
}
void RectEventsScript::OnRectTransformRemoved() { ORVEX_FILE_ID::Record(this, "OnRectTransformRemoved"); }

}  // namespace RectTransformTestScripts

ORVEX_REGISTER(RectTransformTestScripts::RectEventsScript, OrvexTest::kRectTransformScriptsImage, "UI",
               "RectEventsScript") {
    c.method(ORVEX_METHOD(Private, OnRectTransformDimensionsChange)).method(ORVEX_METHOD(Private, OnRectTransformRemoved));
}
