// The tuning values of an enemy module as a table of boxed values under fixed keys. A missing key or
// a value of another type is an invalid cast: no default stands in for it.
#pragma once
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

template <class T> struct ModuleParameter {   // a value kind, boxed
    static T Read(const ScriptRef<ScriptObject>& value) {
        if (!value) Orvex::Script::ThrowInvalidCast(nullptr, Orvex::Script::ClassOfType<T>());
        return Unbox<T>(value);
    }
    static ScriptRef<ScriptObject> Write(const T& value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }
};

template <class R> struct ModuleParameter<ScriptRef<R>> {   // an object, which must be there
    static ScriptRef<R> Read(const ScriptRef<ScriptObject>& value) {
        if (!value) Orvex::Script::ThrowInvalidCast(nullptr, Orvex::Script::ScriptClassOf<R>::Get());
        return script_cast<R>(value);
    }
    static ScriptRef<ScriptObject> Write(const ScriptRef<R>& value) { return ScriptRef<ScriptObject>(value); }
};

template <class T> T ReadParameter(const ScriptRef<System::Hashtable>& table, ScriptString* key) {
    return ModuleParameter<T>::Read(table->get_Item(ScriptRef<ScriptObject>(key)));
}

template <class T> void WriteParameter(const ScriptRef<System::Hashtable>& table, ScriptString* key, const T& value) {
    table->set_Item(ScriptRef<ScriptObject>(key), ModuleParameter<T>::Write(value));
}

}  // namespace Game
