// The recurring shapes of the engine API's internal calls, by registered name: an engine object
// as the result or the argument, a flag, a count, a plain command, the message form, and the
// accessor pair of a structure property (the getter fills a zeroed value, the setter passes its
// value's address).
#pragma once
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"

namespace OrvexEngine::InternalCallForms {

using Orvex::Script::LiteralText;

template <class T, LiteralText Name> ScriptRef<T> ObjectResult(ScriptObject* self) {
    return ScriptRef<T>::FromObject(ORVEX_ICALL(Name, ScriptObject*(ScriptObject*))(self));
}
template <class T, LiteralText Name> ScriptRef<T> ObjectResult(ScriptObject* self, ScriptObject* argument) {
    return ScriptRef<T>::FromObject(ORVEX_ICALL(Name, ScriptObject*(ScriptObject*, ScriptObject*))(self, argument));
}
template <LiteralText Name> void ObjectArgument(ScriptObject* self, const ScriptRef<ScriptObject>& argument) {
    ORVEX_ICALL(Name, void(ScriptObject*, ScriptObject*))(self, argument.Object());
}
template <LiteralText Name> bool FlagResult(ScriptObject* self) { return ORVEX_ICALL(Name, bool(ScriptObject*))(self); }
template <LiteralText Name> int32_t CountResult(ScriptObject* self) { return ORVEX_ICALL(Name, int32_t(ScriptObject*))(self); }
template <LiteralText Name> void Command(ScriptObject* self) { ORVEX_ICALL(Name, void(ScriptObject*))(self); }
template <LiteralText Name, class Options>
void Message(ScriptObject* self, const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value, Options options) {
    ORVEX_ICALL(Name, void(ScriptObject*, ScriptString*, ScriptObject*, Options))(self, methodName.Get(), value.Object(), options);
}
template <class V, LiteralText Name> V GetValue(ScriptObject* self) {
    V value{};
    ORVEX_ICALL(Name, void(ScriptObject*, V*))(self, &value);
    return value;
}
template <class V, LiteralText Name> void SetValue(ScriptObject* self, V value) { ORVEX_ICALL(Name, void(ScriptObject*, V*))(self, &value); }

}  // namespace OrvexEngine::InternalCallForms
