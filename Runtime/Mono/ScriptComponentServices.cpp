#include "Runtime/Mono/ScriptComponentServices.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingManager.h"

namespace { namespace ORVEX_FILE_ID {

ScriptClass* ClassOf(ScriptingClassPtr klass) { return static_cast<ScriptClass*>(klass); }

MonoScript* ScriptOf(Object* script) {
    return script != nullptr && script->IsDerivedFrom(kClassMonoScript) ? static_cast<MonoScript*>(script) : nullptr;
}

MonoBehaviour* BehaviourOf(Object* behaviour) {
    return behaviour != nullptr && behaviour->IsDerivedFrom(kClassMonoBehaviour) ? static_cast<MonoBehaviour*>(behaviour) : nullptr;
}

class ScriptComponentServices final : public IScriptComponents {
public:
    Object* FindScriptForClass(ScriptingClassPtr klass, bool create) override {
        ScriptingManager* manager = GetScriptingManagerPtr();
        if (manager == nullptr || klass == nullptr) return nullptr;
        if (MonoScript* script = manager->FindScriptByClass(ClassOf(klass))) return script;
        return create ? CreateMonoScriptForClass(ClassOf(klass)) : nullptr;
    }
    Object* FindScriptByClassName(const char* className) override {
        ScriptingManager* manager = GetScriptingManagerPtr();
        return manager != nullptr ? manager->FindScriptByClassName(className) : nullptr;
    }
    ScriptingClassPtr GetScriptClass(Object* script) override {
        MonoScript* monoScript = ScriptOf(script);
        return monoScript != nullptr ? monoScript->GetClass() : nullptr;
    }
    // The load-error codes are the script types; a scriptable object is no component.
    int GetScriptCheckCode(Object* script) override {
        MonoScript* monoScript = ScriptOf(script);
        if (monoScript == nullptr) return kScriptTypeNotInitialized;
        const int type = monoScript->GetScriptType();
        if (type == kScriptTypeMonoBehaviourDerived) return 0;
        return type < 0 ? type : kScriptTypeClassNotDerived;
    }
    bool IsEditorScript(Object* script) override {
        MonoScript* monoScript = ScriptOf(script);
        return monoScript != nullptr && monoScript->IsEditorScript();
    }
    std::string GetScriptClassName(Object* script) override {
        MonoScript* monoScript = ScriptOf(script);
        return monoScript != nullptr ? monoScript->GetScriptClassName() : std::string();
    }
    std::string GetScriptFullClassName(Object* script) override {
        MonoScript* monoScript = ScriptOf(script);
        return monoScript != nullptr ? monoScript->GetScriptFullClassName() : std::string();
    }
    ScriptingClassPtr GetTypeDisallowingMultipleInclusion(ScriptingClassPtr klass) override {
        const ScriptingMethod* method = GetCommonScriptingClasses().Method(kCommonGetParentTypeDisallowingMultipleInclusion);
        if (method == nullptr || klass == nullptr) return nullptr;
        ScriptingInvocation invocation(method);
        invocation.Arguments().AddObject(GetScriptingTypeObject(ClassOf(klass)));
        ScriptRef<ScriptObject> type = invocation.Invoke();
        return GetScriptingClassOfTypeObject(type.Object());
    }
    void GetRequiredComponentTypes(ScriptingClassPtr klass, std::vector<ScriptingClassPtr>& out) override {
        ScriptRef<ScriptArray> types = MonoBehaviour::GetRequiredComponentsOfScript(ClassOf(klass));
        const int32_t count = types ? GetScriptingArraySize(types.Get()) : 0;
        for (int32_t i = 0; i < count; ++i)
            if (ScriptClass* required = GetScriptingClassOfTypeObject(types->GetReference(i).Object())) out.push_back(required);
    }
    bool IsSubclassOf(ScriptingClassPtr klass, ScriptingClassPtr base) override {
        return ScriptingClassIsSubclassOf(ClassOf(klass), ClassOf(base));
    }
    std::string GetClassName(ScriptingClassPtr klass) override { return GetScriptingClassName(ClassOf(klass)); }
    std::string GetClassNamespace(ScriptingClassPtr klass) override { return GetScriptingClassNamespace(ClassOf(klass)); }
    ScriptingClassPtr GetCommonClass(int classID) override {
        ScriptingManager* manager = GetScriptingManagerPtr();
        if (manager == nullptr || classID < 0 || size_t(classID) >= manager->GetClassTableSize()) return nullptr;
        return manager->ClassIDToScriptingClass(classID);
    }
    ScriptingClassPtr GetBehaviourClass(Object* behaviour) override {
        MonoBehaviour* monoBehaviour = BehaviourOf(behaviour);
        return monoBehaviour != nullptr ? monoBehaviour->GetClass() : nullptr;
    }
    void SetBehaviourScript(Object* behaviour, Object* script, ScriptingClassPtr klass) override {
        MonoBehaviour* monoBehaviour = BehaviourOf(behaviour);
        if (monoBehaviour == nullptr) return;
        if (MonoScript* monoScript = ScriptOf(script))
            monoBehaviour->SetScript(PPtr<MonoScript>(monoScript));
        else
            monoBehaviour->SetClass(ClassOf(klass));
    }
    void CopyBehaviourScript(Object& clone, Object& source) override {
        MonoBehaviour* cloneBehaviour = BehaviourOf(&clone);
        MonoBehaviour* sourceBehaviour = BehaviourOf(&source);
        if (cloneBehaviour != nullptr && sourceBehaviour != nullptr) cloneBehaviour->CopyScriptFrom(*sourceBehaviour);
    }
};

ScriptComponentServices g_Services;

}}  // namespace ::ORVEX_FILE_ID

void InstallScriptComponentServices() { SetIScriptComponents(&ORVEX_FILE_ID::g_Services); }

void UninstallScriptComponentServices() {
    if (GetIScriptComponents() == &ORVEX_FILE_ID::g_Services) SetIScriptComponents(nullptr);
}
