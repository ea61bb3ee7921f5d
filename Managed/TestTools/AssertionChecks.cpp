/*
 * Runs the probes of assertion components and logs what they reject. The other entry points gather
 * their components into an array and hand it to the array overload of Run, where the probe is
 * called, the check counted and a failure marked. A rejection becomes an AssertionFailure that is
 * logged, not thrown, so the components after it are still checked.
 */
#include "Managed/TestTools/AssertionChecks.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/TestTools/AssertionComponent.h"
#include "Managed/TestTools/AssertionFailure.h"
#include "Managed/TestTools/ComparisonProbe.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using TestTools::CompareTarget;

constexpr const char* kOnText = " failed: the probe on ";
constexpr const char* kPathText = " at ";
constexpr const char* kCompareText = ", compared with ";
constexpr const char* kSecondText = " ";
constexpr const char* kEndText = ", rejected its value";

// A null reference gives empty text, so a message can still be built when a target or constant is
// missing.
std::string TextOf(const ScriptRef<ScriptObject>& value) { return value ? ToUtf8(value->ToString()) : ""; }

// Builds the text from the component's name, the probe's target and its path. A plain probe on a
// target whose text is Lamp, at path health, in a component named Door gives "Door failed: the
// probe on Lamp at health, rejected its value". A comparison probe adds its compare target before
// the ending.
std::string FailureMessage(TestTools::AssertionComponent& component) {
    const ScriptRef<TestTools::Probe> probe = component.probe;
    std::string text = ToUtf8(component.get_name()) + kOnText + TextOf(probe->target) + kPathText + ToUtf8(probe->memberPath);
    const ScriptRef<TestTools::ComparisonProbe> comparison = as_cast<TestTools::ComparisonProbe>(probe);
    if (!comparison) return text + kEndText;
    text += kCompareText + EnumValueText(Orvex::Script::ClassOfType<CompareTarget>(), int64_t(comparison->compareTo));
    // A second member is described by its target and path, not by its value, so no member is read
    // again for the message. Nothing adds no further text.
    if (comparison->compareTo == CompareTarget::SecondMember)
        text += kSecondText + TextOf(comparison->secondTarget) + kPathText + ToUtf8(comparison->secondPath);
    else if (comparison->compareTo == CompareTarget::Constant)
        text += kSecondText + TextOf(comparison->GetConstant());
    return text + kEndText;
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

void AssertionChecks::RunAll() {
    const auto found = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<AssertionComponent>());
    ScriptRef<Components> components = Components::Create(found->GetLength());
    // The search returns an array of general objects, so each element is cast into one of the
    // component type that Run takes.
    for (int32_t i = 0; i < found->GetLength(); ++i) components->Set(i, script_cast<AssertionComponent>(found->GetReference(i)));
    Run(components);
}

void AssertionChecks::RunOn(const ScriptRef<OrvexEngine::GameObject>& gameObject) { Run(gameObject->GetComponents<AssertionComponent>()); }

void AssertionChecks::Run(const ScriptRef<AssertionComponent>& component) {
    ScriptRef<Components> one = Components::Create(1);
    one->Set(0, component);
    Run(one);
}

void AssertionChecks::Run(const ScriptRef<Components>& components) {
    // Stands before the loop, so outside a debug build neither checkCount nor failed changes.
    if (!OrvexEngine::Debug::get_isDebugBuild()) return;
    for (int32_t i = 0; i < components->GetLength(); ++i) {
        const ScriptRef<AssertionComponent> component = components->Get(i);
        // Counted before the probe runs, so a check whose probe raises an error is counted too.
        ++component->checkCount;
        if (component->probe->Run()) continue;
        // A later check that passes leaves this set.
        component->failed = true;
        const auto failure = New<AssertionFailure>(ScriptString::FromUtf8(ORVEX_FILE_ID::FailureMessage(*component)));
        OrvexEngine::Debug::LogException(failure, component);
    }
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::AssertionChecks, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "AssertionChecks") {
    using TestTools::AssertionComponent;
    c.method(ORVEX_STATIC_METHOD(Public, RunAll)).method(ORVEX_STATIC_METHOD(Public, RunOn), {"gameObject"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Run, void(const ScriptRef<AssertionComponent>&)), {"component"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Run, void(const ScriptRef<Self::Components>&)), {"components"});
}
