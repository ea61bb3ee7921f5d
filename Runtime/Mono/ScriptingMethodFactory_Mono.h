// Method records of the script runtime's methods. No record has a direct-call entry: every call
// goes through the runtime's invoke.
#pragma once
#include "Runtime/Mono/IScriptingMethodFactory.h"

class ScriptingMethodFactory_Mono final : public IScriptingMethodFactory {
public:
    ScriptingMethod* GetMethod(ScriptClass* klass, const std::string& name, int flags) override;
    ScriptingMethod* Produce(const ScriptMethod* method) override;
    void Release(ScriptingMethod* method) override;
};

// Whether every parameter and the return type of the method name a class the runtime knows.
bool IsMethodSignatureReadable(const ScriptMethod& method);
