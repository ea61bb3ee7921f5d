// A comparison of a TFirst with a TSecond, with a typed constant: both values are checked and cast
// before the typed Compare judges them. SameTypeComparisonProbe<T> compares two values of one type.
#pragma once
#include <type_traits>

#include "Managed/TestTools/ComparisonProbe.h"
#include "Managed/TestTools/ProbeValues.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace TestTools {

// Adapter between the untyped calls of ComparisonProbe and a typed comparison: derived probes
// supply only CompareTyped, and the values are cast here on the way in and out.
template <class TFirst, class TSecond> class TypedComparisonProbe : public ComparisonProbe {
    ORVEX_GENERIC_CLASS(TypedComparisonProbe);
public:
    using First = TFirst;
    using Second = TSecond;
    // Held already cast to TSecond, so a value of the wrong type shows up in SetConstant rather
    // than at a later comparison.
    TSecond constant;

    ScriptRef<System::Type> GetMemberType() override { return System::Type::Of(Orvex::Script::ClassOfType<TFirst>()); }
    // Built from the virtual GetMemberType, so a subclass that overrides that one changes the
    // accepted types with it.
    ScriptRef<TypeArray> GetAcceptedTypes() override { return OneType(GetMemberType()); }
    ScriptRef<System::Type> GetSecondMemberType() override { return System::Type::Of(Orvex::Script::ClassOfType<TSecond>()); }
    // TSecond() is value-initialised: an int constant starts as a boxed 0, a reference type as
    // null.
    ScriptRef<ScriptObject> GetDefaultConstant() override { return ToValue(TSecond()); }
    void SetConstant(const ScriptRef<ScriptObject>& value) override { constant = FromValue<TSecond>(value); }
    ScriptRef<ScriptObject> GetConstant() override { return ToValue(constant); }
    ScriptRef<TypeArray> GetSecondAcceptedTypes() override { return OneType(GetSecondMemberType()); }
    bool Compare(const ScriptRef<ScriptObject>& first, const ScriptRef<ScriptObject>& second) override {
        // Has to come before the casts: null has no counterpart in a value type. When TSecond is a
        // reference type null passes through, so CompareTyped must be ready for a null second
        // value. The first value is not checked here; it goes straight to FromValue.
        if (!second && !IsReference<TSecond>::value)
            RaiseSystemException("ArgumentException", "The probe compares with a value that cannot be absent");
        return CompareTyped(FromValue<TFirst>(first), FromValue<TSecond>(second));
    }
    virtual bool CompareTyped(TFirst first, TSecond second) = 0;

private:
    // Makes a new one-element array on each call, so a caller that changes its array does not
    // affect later answers.
    static ScriptRef<TypeArray> OneType(const ScriptRef<System::Type>& type) {
        ScriptRef<TypeArray> types = TypeArray::Create(1);
        types->Set(0, type);
        return types;
    }
};

}  // namespace TestTools

// Scripts know the class under the registered name, not the C++ one; the 2 at its end is the
// number of type parameters.
ORVEX_REGISTER_GENERIC(TestTools::TypedComparisonProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "ComparisonProbe`2") {
    c.field(ORVEX_FIELD(Public, constant));
}
