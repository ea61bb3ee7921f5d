/*
 * Puts a counting allocator into the script runtime's host, runs a long chain of vector, rotation,
 * matrix and shape arithmetic, and requires the count to stay at zero. AllocationCounter installs
 * the hook when it is built and restores the saved host when it goes; in between, CountingAllocate
 * adds one and passes the request on, so the runtime works as before. The count and the real
 * allocator are globals because the hook is a plain function with no object to hold them.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Color32.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Plane.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Bounds;
using OrvexEngine::Color;
using OrvexEngine::Color32;
using OrvexEngine::Mathf;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Quaternion;
using OrvexEngine::Ray;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

int g_Allocations = 0;
void* (*g_Allocate)(size_t, size_t) = nullptr;

void* CountingAllocate(size_t size, size_t alignment) {
    ++g_Allocations;
    return g_Allocate(size, alignment);
}

// Counts the runtime's allocations while it lives.
struct AllocationCounter {
    // The whole host is copied and only its allocate entry replaced. g_Allocate must be set before
    // SetScriptHost, since the hook may be called from then on. Only one counter may live at a
    // time: a nested one would save CountingAllocate as the real allocator, which would then call
    // itself without end.
    AllocationCounter() : saved(GetScriptHost()) {
        ScriptHost counting = saved;
        g_Allocate = saved.allocate;
        counting.allocate = &CountingAllocate;
        g_Allocations = 0;
        SetScriptHost(counting);
    }
    ~AllocationCounter() { SetScriptHost(saved); }
    ScriptHost saved;
};

TEST(MathAllocations, TheArithmeticMembersAllocateNothing) {
    // Collects the results so that the calculations have a use, and is declared outside the block
    // so that it can be read after the counter is gone.
    float sink = 0;
    {
        AllocationCounter counter;
        Vector3 v(1, 2, 3), velocity(0, 0, 0);
        v = Vector3::Slerp(v, Vector3(0, 1, 0), 0.3f) + Vector3::RotateTowards(v, Vector3(1, 0, 0), 0.1f, 1);
        v = Vector3::SmoothDamp(v, Vector3(4, 4, 4), velocity, 0.2f, 10, 0.1f);
        Vector3 n(0, 1, 0), t(1, 1, 0);
        Vector3::OrthoNormalize(n, t);
        const Quaternion q = Quaternion::Euler(10, 20, 30) * Quaternion::AngleAxis(40, v);
        const Quaternion r = Quaternion::Slerp(q, Quaternion::LookRotation(Vector3(1, 0, 1)), 0.5f);
        const Matrix4x4 m = Matrix4x4::TRS(v, r, Vector3(1, 2, 3));
        const Vector3 p = m.get_inverse().get_transpose().MultiplyPoint(v);
        const Vector3 euler = Quaternion::Lerp(q, r, 0.2f).get_eulerAngles();
        Rect rect(0, 0, 2, 2);
        float enter = 0;
        // The ray starts at height 5 and points straight down at a plane through the origin, so
        // enter becomes 5.
        OrvexEngine::Plane(Vector3(0, 1, 0), Vector3(0, 0, 0)).Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -1, 0)), enter);
        Bounds box(v, Vector3(1, 1, 1));
        box.Encapsulate(p);
        sink = p.x + euler.y + enter + Mathf::SmoothDampAngle(10, 350, sink, 0.3f, 100, 0.1f) + Mathf::Repeat(7, 3) +
               (rect.Contains(Vector2(1, 1)) ? 1.0f : 0.0f) + box.get_size().z + Color32::FromColor(Color::get_yellow()).g +
               float(v.GetHashCode() ^ q.GetHashCode() ^ m.GetHashCode() ^ rect.GetHashCode());
        // Has to be checked before ToString, which raises the count.
        EXPECT_EQ(g_Allocations, 0);
        // The text form does allocate, which shows the counter sees the runtime's allocations.
        EXPECT_TRUE(v.ToString());
        EXPECT_GT(g_Allocations, 0);
    }
    // The number has no meaning; the comparison merely uses sink.
    EXPECT_NE(sink, 12345.0f);
}

}}  // namespace ::ORVEX_FILE_ID
