// A comparison of two values of one type: the base of the vector comparisons.
#pragma once
#include "Managed/TestTools/TypedComparisonProbe.h"

namespace TestTools {

template <class T> class SameTypeComparisonProbe : public TypedComparisonProbe<T, T> {
    ORVEX_GENERIC_CLASS(SameTypeComparisonProbe);
};

}  // namespace TestTools

ORVEX_REGISTER_GENERIC(TestTools::SameTypeComparisonProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace,
                       "SameTypeComparisonProbe`1") {}
