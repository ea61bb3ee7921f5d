// The four argument names the start tweens give the tween library, and the table made from their
// values (the library's pairs-to-table operation).
#pragma once
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace TestTools::Samples {

inline ScriptRef<System::Hashtable> TweenStartArgs(const ScriptRef<ScriptObject>& amount, const char* curve, const char* repeat,
                                                   double startDelay) {
    auto pairs = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(8);
    pairs->Set(0, ScriptString::FromUtf8("axisy"));
    pairs->Set(1, amount);
    pairs->Set(2, ScriptString::FromUtf8("curve"));
    pairs->Set(3, ScriptString::FromUtf8(curve));
    pairs->Set(4, ScriptString::FromUtf8("repeat"));
    pairs->Set(5, ScriptString::FromUtf8(repeat));
    pairs->Set(6, ScriptString::FromUtf8("startdelay"));
    pairs->Set(7, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<double>(), &startDelay));
    return Tween::TweenKit::ArgsFromPairs(pairs);
}

}  // namespace TestTools::Samples
