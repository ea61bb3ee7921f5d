// The second language's dynamic operations, as its compiled code calls them: for-each over any
// object, coercion of untyped elements to a declared type, concatenation of a string with any
// value, and members reached by name at run time. Member names come from scene data: a name that
// finds nothing of the asked kind raises MissingMemberException and calls nothing; arguments that
// fit no method of the name raise ArgumentException before any call.
#pragma once
#include <vector>

#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryScripts {

class LateBinding final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LateBinding);
public:
    // The walk of an enumerable object (lists, dictionaries, a transform's children, a generator,
    // the growable array), an array, an ArrayList or a Hashtable; NullReferenceException for null,
    // InvalidCastException for anything else.
    static ScriptRef<System::Collections::IEnumerator> GetEnumerator(const ScriptRef<ScriptObject>& items);

    // The value as an object of `target`: a reference the class accepts, a box of that class, or a
    // number converted to a numeric type, an enum counting as its underlying integer.
    // InvalidCastException otherwise; NullReferenceException for null into a value type.
    static ScriptRef<ScriptObject> Coerce(const ScriptRef<ScriptObject>& value, ScriptClass* target);
    template <class T> static T CoerceTo(const ScriptRef<ScriptObject>& value) {
        using namespace Orvex::Script;
        ScriptRef<ScriptObject> coerced = Coerce(value, ClassOfType<T>());
        if constexpr (IsScriptRef<T>::value) return T::FromObject(coerced.Object());
        else return *static_cast<const T*>(UnboxAddress(coerced.Object(), ClassOfType<T>()));
    }

    // Text followed by any value's text: numbers in the runtime's number format, null as nothing.
    template <class T> static ScriptRef<ScriptString> Concat(const ScriptRef<ScriptString>& text, const T& value) {
        return System::String::Concat(ScriptRef<ScriptObject>::FromObject(text.Object()), Boxed(value));
    }

    // A field or property of the target's class or its bases, properties through their accessors.
    // NullReferenceException for a null target.
    static ScriptRef<ScriptObject> GetMember(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptString>& name);
    static void SetMember(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptString>& name,
                          const ScriptRef<ScriptObject>& value);
    // A method of that name whose parameters take the boxed arguments; its result boxed (null for
    // none). The method's own exceptions reach the caller.
    static ScriptRef<ScriptObject> Invoke(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptString>& name,
                                          std::vector<ScriptRef<ScriptObject>> args);

private:
    template <class T> static ScriptRef<ScriptObject> Boxed(const T& value) {
        using namespace Orvex::Script;
        if constexpr (IsScriptRef<T>::value) return ScriptRef<ScriptObject>::FromObject(value.Object());
        else if constexpr (std::is_same_v<T, std::nullptr_t>) return nullptr;
        // Managed objects by pointer: string literals ("x"_s), `this`.
        else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<ScriptObject, std::remove_pointer_t<T>>)
            return ScriptRef<ScriptObject>::FromObject(value);
        else return BoxValue(ClassOfType<T>(), &value);
    }
};

// foreach (item in items) in C++: `for (ScriptRef<ScriptObject> item : ForEach(items))`.
class ForEach {
public:
    explicit ForEach(const ScriptRef<ScriptObject>& items) : m_Enumerator(LateBinding::GetEnumerator(items)) {}
    class Iterator {
    public:
        explicit Iterator(System::Collections::IEnumerator* enumerator) : m_Enumerator(enumerator) { Advance(); }
        ScriptRef<ScriptObject> operator*() const { return m_Enumerator->get_Current(); }
        Iterator& operator++() { Advance(); return *this; }
        bool operator!=(const Iterator&) const { return m_More; }
    private:
        void Advance() { m_More = m_Enumerator != nullptr && m_Enumerator->MoveNext(); }
        System::Collections::IEnumerator* m_Enumerator;
        bool m_More = false;
    };
    Iterator begin() { return Iterator(m_Enumerator.Get()); }
    Iterator end() { return Iterator(nullptr); }
private:
    ScriptRef<System::Collections::IEnumerator> m_Enumerator;
};

}  // namespace SecondaryScripts
