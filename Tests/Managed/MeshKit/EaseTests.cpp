/*
 * Easing curves are checked by value at chosen fractions, through the function that SetKind
 * installs in the holder and by direct calls to its curve methods.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "Managed/MeshKit/MeshDeformEase.h"
#include "Managed/MeshKit/MeshDeformEaseFunction.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformEase;

TEST(MeshDeformEaseSelector, KindsOutsideTheTableGiveLinearAndEveryFunctionRunsStartToEnd) {
    ScriptRef<MeshDeformEase> ease = New<MeshDeformEase>();
    // A new holder eases with SineInOut.
    EXPECT_NEAR(ease->function->Invoke(0, 10, 0.25f), 10 * (1 - std::cos(3.1415927f * 0.25f)) / 2, 1e-4f);
    for (const int32_t kind : {9, -1, 100}) {
        ease->SetKind(kind);
        // Linear gives 10 * 0.25 = 2.5 where the initial SineInOut gives about 1.46, so a kind
        // that left the old function in place would fail.
        EXPECT_FLOAT_EQ(ease->function->Invoke(0, 10, 0.25f), 2.5f) << kind;
        EXPECT_FLOAT_EQ(ease->function->Invoke(0, 10, 2), 10) << kind;   // only Linear clamps
    }
    for (int32_t kind = 0; kind <= 8; ++kind) {
        ease->SetKind(kind);
        EXPECT_NEAR(ease->function->Invoke(2, 6, 0), 2, 1e-2f) << kind;
        EXPECT_NEAR(ease->function->Invoke(2, 6, 1), 6, 1e-2f) << kind;   // the exponential ends 2^-10 short
    }
}

TEST(MeshDeformEaseSelector, StepSwitchesAtTheMiddleAndBackOvershoots) {
    ScriptRef<MeshDeformEase> ease = New<MeshDeformEase>();
    EXPECT_EQ(ease->Step(1, 2, 0.5f), 2);
    EXPECT_EQ(ease->Step(1, 2, 0.4999f), 1);
    EXPECT_LT(ease->BackInOut(0, 1, 0.25f), 0);
    EXPECT_FLOAT_EQ(ease->QuadInOut(0, 1, 0.5f), 0.5f);
    // The first half of the cubic is 4t³: 4 * 0.25³ = 0.0625, and 0.0625 * 8 = 0.5.
    EXPECT_FLOAT_EQ(ease->CubicInOut(0, 8, 0.25f), 0.5f);
}

}}  // namespace ::ORVEX_FILE_ID
