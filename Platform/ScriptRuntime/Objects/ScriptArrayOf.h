// An array of a declared element type, for fields and parameters: the class of a
// ScriptRef<ScriptArrayOf<float>> is "Single[]", of ScriptRef<ScriptArrayOf<ScriptRef<Enemy>>> "Enemy[]".
// A thin view over ScriptArray with no state of its own.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

template <class E> class ScriptArrayOf final : public Orvex::Script::ScriptObjectView {
    static constexpr bool kReferences = Orvex::Script::IsScriptRef<E>::value;

public:
    static ScriptClass* StaticClass() { return Orvex::Script::ScriptClassOf<ScriptArrayOf>::Get(); }
    static ScriptRef<ScriptArrayOf> Create(int32_t length) {
        return ScriptRef<ScriptArrayOf>::FromObject(ScriptArray::Create(Orvex::Script::ClassOfType<E>(), length).Object());
    }

    ScriptArray* Array() { return static_cast<ScriptArray*>(reinterpret_cast<ScriptObject*>(this)); }
    int32_t GetLength() { return Array()->GetLength(); }
    // Value elements, bounds-checked.
    E& operator[](int32_t index) requires(!kReferences) { return Array()->template At<E>(index); }
    // Reference elements: a counted load and the type-checked store.
    E Get(int32_t index) requires kReferences { return E::FromObject(Array()->GetReference(index).Object()); }
    void Set(int32_t index, const E& value) requires kReferences {
        Array()->SetReference(index, ScriptRef<ScriptObject>::FromObject(value.Object()));
    }
};
