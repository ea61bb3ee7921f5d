// Compares the lengths of two vectors within a tolerance.
#pragma once
#include <cmath>

#include "Managed/TestTools/SameTypeComparisonProbe.h"

namespace TestTools {

template <class T> class MagnitudeProbe : public SameTypeComparisonProbe<T> {
    ORVEX_GENERIC_CLASS(MagnitudeProbe);
public:
    // Both lengths below the tolerance, or their difference (rounded to a float) below it; strict,
    // in double precision, so a NaN never matches.
    static bool MagnitudesMatch(float first, float second, double tolerance) {
        if (std::fabs(double(first)) < tolerance && std::fabs(double(second)) < tolerance) return true;
        return std::fabs(double(float(double(first) - double(second)))) < tolerance;
    }

protected:
    // Mode 0 (near) holds when the lengths match, mode 1 (far) when they do not.
    static bool JudgeLengths(int32_t mode, T first, T second, double tolerance) {
        const bool near = MagnitudesMatch(first.get_magnitude(), second.get_magnitude(), tolerance);
        if (mode == 0) return near;
        if (mode == 1) return !near;
        RaiseUnknownMode();
    }
};

}  // namespace TestTools

ORVEX_REGISTER_GENERIC(TestTools::MagnitudeProbe, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "MagnitudeProbe`1") {}
