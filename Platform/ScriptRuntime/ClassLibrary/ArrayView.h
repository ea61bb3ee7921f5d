// An array seen through the typed collection interfaces: AsList(array) is a fixed-size IList<E>
// over the same elements (stores write through; Add, Insert, Remove, RemoveAt and Clear raise
// NotSupportedException, as the runtime's array interfaces do).
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System {
[[noreturn]] void ThrowFixedSize();
[[noreturn]] void ThrowIndexArgument();

template <class E> class ArrayView final : public ScriptObject, public Collections::Generic::IList<E> {
    ORVEX_GENERIC_CLASS(ArrayView);
public:
    int32_t get_Count() override { return array->GetLength(); }
    bool get_IsReadOnly() override { return true; }
    E get_Item(int32_t index) override {
        Check(index);
        if constexpr (Orvex::Script::IsScriptRef<E>::value) return E::FromObject(array->GetReference(index).Object());
        else return array->template At<E>(index);
    }
    void set_Item(int32_t index, const E& item) override {
        Check(index);
        if constexpr (Orvex::Script::IsScriptRef<E>::value) array->SetReference(index, ScriptRef<ScriptObject>::FromObject(item.Object()));
        else array->template At<E>(index) = item;
    }
    int32_t IndexOf(const E& item) override {
        for (int32_t i = 0; i < array->GetLength(); ++i)
            if (Collections::Generic::EqualityComparer<E>::Equals(get_Item(i), item)) return i;
        return -1;
    }
    bool Contains(const E& item) override { return IndexOf(item) >= 0; }
    void Add(const E&) override { ThrowFixedSize(); }
    void Insert(int32_t, const E&) override { ThrowFixedSize(); }
    bool Remove(const E&) override { ThrowFixedSize(); }
    void RemoveAt(int32_t) override { ThrowFixedSize(); }
    void Clear() override { ThrowFixedSize(); }
    ScriptRef<Collections::Generic::IEnumerator<E>> GetTypedEnumerator() override;

    ScriptRef<ScriptArray> array;
private:
    void Check(int32_t index) { if (index < 0 || index >= array->GetLength()) ThrowIndexArgument(); }
};

template <class E> class ArrayViewEnumerator final : public ScriptObject, public Collections::Generic::IEnumerator<E> {
    ORVEX_GENERIC_CLASS(ArrayViewEnumerator);
public:
    bool MoveNext() override {
        if (index < view->get_Count()) {
            current = view->get_Item(index++);
            return true;
        }
        current = E();
        return false;
    }
    E Current() override { return current; }
    void Reset() override { index = 0; current = E(); }
    void Dispose() override {}

    ScriptRef<ArrayView<E>> view;
    E current;
    int32_t index;
};

template <class E> ScriptRef<Collections::Generic::IEnumerator<E>> ArrayView<E>::GetTypedEnumerator() {
    ScriptRef<ArrayViewEnumerator<E>> e = New<ArrayViewEnumerator<E>>();
    e->view = this;
    return e;
}

// Null for a null array.
template <class E> ScriptRef<Collections::Generic::IList<E>> AsList(const ScriptRef<ScriptArrayOf<E>>& elements) {
    if (!elements) return nullptr;
    ScriptRef<ArrayView<E>> view = New<ArrayView<E>>();
    view->array = ScriptRef<ScriptArray>::FromObject(elements.Object());
    return view;
}

}  // namespace System

ORVEX_REGISTER_GENERIC(System::ArrayView, kCoreLibraryImage, "System", "ArrayView`1") {
    c.template implements<System::Collections::Generic::IList<typename Self::ItemType>>().field(ORVEX_FIELD(Private, array));
}
ORVEX_REGISTER_GENERIC(System::ArrayViewEnumerator, kCoreLibraryImage, "System", "ArrayViewEnumerator`1") {
    c.template implements<System::Collections::Generic::IEnumerator<decltype(Self::current)>>()
     .field(ORVEX_FIELD(Private, view)).field(ORVEX_FIELD(Private, current)).field(ORVEX_FIELD(Private, index));
}
