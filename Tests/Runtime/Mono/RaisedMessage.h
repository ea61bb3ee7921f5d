// What a script call raises, as "<exception class>: <message>"; "" when it raises nothing.
#pragma once
#include <string>

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Mono/ScriptingExceptions.h"

namespace OrvexTest {

template <class Call>
std::string RaisedMessage(Call call) {
    try {
        call();
    } catch (const ScriptException& e) {
        return ExtractExceptionInfo(e.GetException().Object()).message;
    }
    return "";
}

}  // namespace OrvexTest
