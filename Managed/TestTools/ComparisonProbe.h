// A probe that compares the value at its member path with a second value: the value at a second
// member path, a constant, or nothing.
#pragma once
#include "Managed/TestTools/Probe.h"

namespace TestTools {

enum class CompareTarget : int32_t { SecondMember = 0, Constant = 1, Nothing = 2 };

class ComparisonProbe : public Probe {
    ORVEX_SCRIPT_CLASS(ComparisonProbe);
public:
    ScriptRef<OrvexEngine::GameObject> secondTarget;
    ScriptRef<ScriptString> secondPath;
    ScriptRef<ScriptObject> constantValue;
    CompareTarget compareTo;

    void ctor();
    bool Evaluate(const ScriptRef<ScriptObject>& value) override;
    virtual ScriptRef<System::Type> GetSecondMemberType();
    virtual ScriptRef<ScriptObject> GetDefaultConstant();
    virtual void SetConstant(const ScriptRef<ScriptObject>& value) { constantValue = value; }
    virtual ScriptRef<ScriptObject> GetConstant() { return constantValue; }
    // Null: any type.
    virtual ScriptRef<TypeArray> GetSecondAcceptedTypes() { return nullptr; }
    virtual bool Compare(const ScriptRef<ScriptObject>& first, const ScriptRef<ScriptObject>& second) = 0;
    ScriptRef<ScriptObject> ReadSecondValue();
};

}  // namespace TestTools
