// The class name of the managed exception a body raises, or "" when it raises none.
#pragma once
#include <string>

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace OrvexTest {

template <class Body> std::string RaisedExceptionName(Body&& body) {
    try {
        body();
    } catch (const ScriptException& e) {
        return e.GetException()->GetClass()->name;
    }
    return "";
}

}  // namespace OrvexTest
