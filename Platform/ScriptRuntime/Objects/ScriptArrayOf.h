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

// A multi-dimensional array of a declared element type and rank, for fields and parameters:
// ScriptRef<ScriptMultiArrayOf<Color, 2>> is "Color[,]". Indices are bounds-checked per dimension.
template <class E, int Rank> class ScriptMultiArrayOf final : public Orvex::Script::ScriptObjectView {
    static constexpr bool kReferences = Orvex::Script::IsScriptRef<E>::value;
    static_assert(Rank >= 2, "a one-dimensional array is a ScriptArrayOf");

public:
    static ScriptClass* StaticClass() { return Orvex::Script::ScriptClassOf<ScriptMultiArrayOf>::Get(); }
    template <class... L> requires(sizeof...(L) == Rank)
    static ScriptRef<ScriptMultiArrayOf> Create(L... lengths) {
        return ScriptRef<ScriptMultiArrayOf>::FromObject(
            ScriptArray::CreateMulti(Orvex::Script::ClassOfType<E>(), {static_cast<int32_t>(lengths)...}).Object());
    }

    ScriptArray* Array() { return static_cast<ScriptArray*>(reinterpret_cast<ScriptObject*>(this)); }
    int32_t GetLength() { return Array()->GetLength(); }
    int32_t GetLength(int32_t dimension) { return Array()->GetLength(dimension); }
    template <class... I> requires(sizeof...(I) == Rank && !kReferences)
    E& operator()(I... indices) { return *static_cast<E*>(Array()->ElementAddress({static_cast<int32_t>(indices)...})); }
    template <class... I> requires(sizeof...(I) == Rank && kReferences)
    E Get(I... indices) { return E::FromObject(Array()->GetReference({static_cast<int32_t>(indices)...}).Object()); }
    // Set({i, j}, value): the type-checked store.
    void Set(std::initializer_list<int32_t> indices, const E& value) requires kReferences {
        Array()->SetReference(indices, ScriptRef<ScriptObject>::FromObject(value.Object()));
    }
};

namespace Orvex::Script {
template <class E, int Rank> struct IsTypedArray<ScriptMultiArrayOf<E, Rank>> : std::true_type {};
template <class E, int Rank> struct ScriptClassOf<ScriptMultiArrayOf<E, Rank>> {
    static ScriptClass* Get() {
        ScriptClass* element = ClassOfType<E>();
        return element ? ScriptArray::ClassOf(element, Rank) : nullptr;
    }
};
}  // namespace Orvex::Script
