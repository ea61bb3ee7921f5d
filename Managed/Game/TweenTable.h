// The argument table of a tween started from game code, keyed by the tween library's own names.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <initializer_list>
#include <utility>

namespace Game {

template <class T> ScriptRef<ScriptObject> TweenValue(T value) {
    return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value);
}

ScriptRef<System::Hashtable> TweenTable(std::initializer_list<std::pair<ScriptString*, ScriptRef<ScriptObject>>> pairs);

}  // namespace Game
