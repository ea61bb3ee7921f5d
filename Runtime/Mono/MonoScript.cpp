/*
 * Ties a script asset to its managed class by name. The assembly, namespace and class names are
 * the stored state; Rebuild looks them up through the MonoManager and SetClass puts the result in
 * a script cache, from which GetClass and GetScriptType answer. Init and FinishLoad both add the
 * script to the scripting manager, whether or not a class was found.
 */
#include "Runtime/Mono/MonoScript.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScriptCache.h"

namespace { namespace ORVEX_FILE_ID {
constexpr uint32_t kMetaNotEditable = 0x10;
constexpr int kSkipRebuildMode = 2;
constexpr int kCreatedAtRuntimeMode = 4;
}}  // namespace ::ORVEX_FILE_ID

MonoScript::~MonoScript() {
    if (m_ScriptCache) ReleaseMonoScriptCache(m_ScriptCache);
}

void MonoScript::FinishLoad(int awakeMode) {
    TextAsset::FinishLoad(awakeMode);
    // The flag value 2 keeps the current cache. Mode 4 does not contain it, so a script created at
    // run time resolves its class here.
    if (!(awakeMode & ORVEX_FILE_ID::kSkipRebuildMode)) Rebuild();
    // A script read from data joins the set as one made at run time does, so that lookups by
    // class name find it.
    if (ScriptingManager* manager = GetScriptingManagerPtr()) manager->AddScript(*this);
}

// Stores the names only; the class is resolved later by Rebuild.
void MonoScript::Init(const std::string& text, const std::string& className, const std::string& nameSpace,
                      const std::string& assemblyName, bool isEditorScript) {
    SetScript(text);
    m_ClassName = className;
    m_Namespace = nameSpace;
    m_AssemblyName = assemblyName;
    m_PropertiesHash = 0;
    m_IsEditorScript = isEditorScript;
    if (ScriptingManager* manager = GetScriptingManagerPtr()) manager->AddScript(*this);
}

// The class must not be null. An image named "Game" is stored as "Game.dll".
void MonoScript::InitFromClass(ScriptClass* klass) {
    const std::string image = klass->image ? klass->image->GetName() : std::string();
    Init(std::string(), klass->name, klass->nameSpace, AppendPathNameExtension(image, "dll"), false);
}

void MonoScript::Rebuild() {
    MonoManager* manager = GetMonoManagerPtr();
    // An unknown class or absent manager still goes to SetClass, so a cache made for no class
    // replaces the old one.
    SetClass(manager ? manager->GetMonoClassInAssembly(m_AssemblyName, m_Namespace, m_ClassName) : nullptr);
}

void MonoScript::SetClass(ScriptClass* klass) {
    if (m_ScriptCache) {
        ReleaseMonoScriptCache(m_ScriptCache);
        m_ScriptCache = nullptr;
    }
    m_ScriptCache = CreateMonoScriptCache(klass, m_IsEditorScript, this);
    RegisterMonoScriptCache(m_ScriptCache);
}

ScriptClass* MonoScript::GetClass() const { return m_ScriptCache ? m_ScriptCache->klass : nullptr; }

int MonoScript::GetScriptType() const { return m_ScriptCache ? m_ScriptCache->scriptType : kScriptTypeNotInitialized; }

std::string MonoScript::GetScriptFullClassName() const {
    return m_Namespace.empty() ? m_ClassName : m_Namespace + "." + m_ClassName;
}

MonoScript* CreateMonoScriptForClass(ScriptClass* klass) {
    auto* script = static_cast<MonoScript*>(ProduceObject<MonoScript>(kMemScriptManager, kCreateDefault));
    // The instance ID is assigned before InitFromClass hands the script to the manager. FinishLoad
    // then finds the class again by the stored names and adds the script a second time.
    Object::AllocateInstanceID(script);
    script->Reset();
    script->InitFromClass(klass);
    script->FinishLoad(ORVEX_FILE_ID::kCreatedAtRuntimeMode);
    return script;
}

void MonoScript::RegisterClass() {
    // The parent class must be registered before this one.
    if (Object::ClassIDToRTTI(kClassTextAsset) == nullptr) TextAsset::RegisterClass();
    Object::RegisterClass(kClassMonoScript, kClassTextAsset, "MonoScript", sizeof(MonoScript), &ProduceObject<MonoScript>,
                          false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(MonoScript, kClassMonoScript, &MonoScript::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void MonoScript::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    transfer.SetVersion(4);
    // Calls NamedObject directly, past TextAsset, so the script text is not part of this data. The
    // class is not stored either; FinishLoad resolves it from the names.
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_ExecutionOrder, "m_ExecutionOrder", kMetaNotEditable);
    transfer.Transfer(m_PropertiesHash, "m_PropertiesHash", kMetaNotEditable);
    transfer.Transfer(m_ClassName, "m_ClassName", kMetaNotEditable);
    transfer.Transfer(m_Namespace, "m_Namespace", kMetaNotEditable);
    transfer.Transfer(m_AssemblyName, "m_AssemblyName", kMetaNotEditable);
    transfer.Transfer(m_IsEditorScript, "m_IsEditorScript", MetaHideInEditor);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(MonoScript)
