#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <cstring>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using Orvex::Script::RegistrationNode;

ScriptClass* CreateFamilyDefinition(RegistrationNode& node) {
    if (std::strchr(node.name, '`')) return Orvex::Script::MarkGenericDefinition(node);
    return &Orvex::Script::CreateRegisteredClass(node);
}

void DescribeFamilyDefinition(ScriptClass& k) {
    k.parent = System::MulticastDelegate::StaticClass();
    Orvex::Script::EnsureDescribed(k.parent);
    Orvex::Script::FinishClassLayout(k);
}

#define ORVEX_DELEGATE_FAMILY(variable, name) \
    RegistrationNode variable{kCoreLibraryImage, "System", name, &CreateFamilyDefinition, &DescribeFamilyDefinition}
ORVEX_DELEGATE_FAMILY(g_Action0, "Action");
ORVEX_DELEGATE_FAMILY(g_Action1, "Action`1");
ORVEX_DELEGATE_FAMILY(g_Action2, "Action`2");
ORVEX_DELEGATE_FAMILY(g_Action3, "Action`3");
ORVEX_DELEGATE_FAMILY(g_Action4, "Action`4");
ORVEX_DELEGATE_FAMILY(g_Func1, "Func`1");
ORVEX_DELEGATE_FAMILY(g_Func2, "Func`2");
ORVEX_DELEGATE_FAMILY(g_Func3, "Func`3");
ORVEX_DELEGATE_FAMILY(g_Func4, "Func`4");
ORVEX_DELEGATE_FAMILY(g_Predicate, "Predicate`1");
ORVEX_DELEGATE_FAMILY(g_Comparison, "Comparison`1");
#undef ORVEX_DELEGATE_FAMILY

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Script {

ScriptClass* GetDelegateFamilyClass(const char* family, const std::vector<ScriptClass*>& arguments, void (*setUp)(ScriptClass&)) {
    const std::string name = arguments.empty() ? std::string(family) : std::string(family) + "`" + std::to_string(arguments.size());
    Domain* domain = Domain::Get();
    Orvex::Script::Image* core = domain ? domain->FindImage(kCoreLibraryImage) : nullptr;
    ScriptClass* definition = core ? core->FindClass("System", name) : nullptr;
    if (!definition) {
        ScriptLogError("Delegate type System.%s is used before the domain registered it", name.c_str());
        return nullptr;
    }
    if (!arguments.empty()) return GetGenericInstance(definition, arguments, setUp);
    setUp(*definition);
    return definition;
}

const ScriptMethod* FindDelegateTarget(ScriptClass* klass, const char* methodName, int32_t paramCount) {
    ScriptMethod* method = klass ? klass->FindMethodInHierarchy(methodName, paramCount) : nullptr;
    if (!method)
        RaiseSystemException("MissingMethodException",
                             FormatExceptionMessage("Method not found: '%s.%s'.", klass ? klass->GetFullName().c_str() : "", methodName));
    return method;
}

}  // namespace Orvex::Script
