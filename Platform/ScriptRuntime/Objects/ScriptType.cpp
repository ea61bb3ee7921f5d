#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"

System::Type* System::Type::Of(ScriptClass* klass) {
    if (!klass) return nullptr;
    if (ScriptObject* existing = klass->typeObject.load(std::memory_order_acquire)) return static_cast<Type*>(existing);
    ScriptRef<Type> made = ScriptRef<Type>::FromObject(CreateScriptObject(StaticClass()).Object());
    made->m_Class = klass;
    ScriptObject* expected = nullptr;
    // Two threads may race to make it: the first stored object is the class's, the other goes.
    if (!klass->typeObject.compare_exchange_strong(expected, made.Object(), std::memory_order_acq_rel))
        return static_cast<Type*>(expected);
    Orvex::Script::ObjectAccess::Flags(made.Get()).fetch_or(Orvex::Script::kImmortal, std::memory_order_relaxed);
    return static_cast<Type*>(made.Detach());
}

ScriptClass* GetClassOfTypeObject(const ScriptObject* object) {
    if (!object || !object->GetClass()->IsSubclassOf(System::Type::StaticClass())) return nullptr;
    return static_cast<const System::Type*>(object)->GetTypeClass();
}

ORVEX_REGISTER(System::Type, kCoreLibraryImage, "System", "Type") { c.attributes(kTypePublic | kTypeSerializable); }
