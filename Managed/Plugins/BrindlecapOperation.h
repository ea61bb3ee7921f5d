// The captured values of one deferred operation of the maker SDK: a post, a wait for a session,
// or the retry of an operation that waited for one. Each method is bound as an operation.
#pragma once
#include <cstdint>

#include "Managed/Plugins/BrindlecapSDK.h"

namespace Plugins {

class BrindlecapOperation final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(BrindlecapOperation);
public:
    using Routine = BrindlecapSDK::Routine;

    ScriptRef<ScriptString> url;
    ScriptRef<BrindlecapSDK::Record> record;
    ScriptRef<BrindlecapSDK::AnswerHandler> handler;
    ScriptRef<BrindlecapSDK::Condition> condition;
    ScriptRef<BrindlecapSDK::Operation> callback;
    ScriptRef<ScriptString> text1;
    ScriptRef<ScriptString> text2;
    ScriptRef<ScriptString> text3;
    double a;
    double b;
    int32_t c;
    int32_t d;
    int32_t e;
    int32_t attempts;

    // The post of the record, behind the condition when there is one.
    Routine Send();
    // The post of a session start, which waiting operations may queue again once it is sent.
    Routine SendSessionStart();
    Routine WaitForSession();
    Routine RetryProgress();
    Routine RetryEvent();
    Routine RetryPortal();

    // This operation's method as an operation.
    ScriptRef<BrindlecapSDK::Operation> Bound(const char* method);
};

}  // namespace Plugins
