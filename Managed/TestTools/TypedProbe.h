// A probe of one value type: the value read is cast to T and judged by the typed Evaluate.
#pragma once
#include "Managed/TestTools/Probe.h"
#include "Managed/TestTools/ProbeValues.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace TestTools {

template <class T> class TypedProbe : public Probe {
    ORVEX_GENERIC_CLASS(TypedProbe);
public:
    using ValueType = T;
    ScriptRef<System::Type> GetMemberType() override { return System::Type::Of(Orvex::Script::ClassOfType<T>()); }
    bool Evaluate(const ScriptRef<ScriptObject>& value) override { return EvaluateTyped(FromValue<T>(value)); }
    ScriptRef<TypeArray> GetAcceptedTypes() override {
        ScriptRef<TypeArray> types = TypeArray::Create(1);
        types->Set(0, GetMemberType());
        return types;
    }
    virtual bool EvaluateTyped(T value) = 0;
};

}  // namespace TestTools

ORVEX_REGISTER_GENERIC(TestTools::TypedProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "Probe`1") {}
