/*
 * Finds which pair of neighbouring keys a time falls between, and gives both evaluations a zero
 * result that derived curves can replace. FindSegment settles the two ends and the cached segment
 * first and leaves the rest to SearchSegment. It reads cachedSegment but does not update it.
 */
#include "Managed/MeshKit/KeyedInterpolator.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

OrvexEngine::Vector3 KeyedInterpolator::EvaluatePoint(float) { return OrvexEngine::Vector3(0, 0, 0); }

float KeyedInterpolator::EvaluateValue(float) { return 0; }

int32_t KeyedInterpolator::FindSegment(float time) {
    ScriptArrayOf<float>& times = *keys;
    const int32_t count = times.GetLength();
    if (time <= times[1]) return 0;
    if (time >= times[count - 1]) return count - 2;
    const int32_t cached = cachedSegment;
    // Against count - 1: a cache of the largest int read from a file wrapped past the test.
    if (cached >= 0 && cached < count - 1 && times[cached] <= time && time < times[cached + 1]) return cached;
    // With keys 0, 1, 2, 3, 4 and time 2.5 the bounds are -1 and 4: mid 1 proves too early, then
    // mid 2 spans 2 to 3 and is the answer.
    return SearchSegment(time, -1, count - 1);
}

int32_t KeyedInterpolator::SearchSegment(float time, int32_t low, int32_t high) {
    ScriptArrayOf<float>& times = *keys;
    int32_t result = 0;
    // mid stays below high, so mid + 1 is a valid key index whenever high is.
    while (high - low > 1) {
        const int32_t mid = (low + high) / 2;
        result = mid;
        if (time >= times[mid]) {
            if (time <= times[mid + 1]) break;
            low = mid;
        } else {
            high = mid;
        }
    }
    return result;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::KeyedInterpolator, MeshKit::kMeshKitImage, "", "KeyedInterpolator") {
    c.field(ORVEX_FIELD(Public, keys)).field(ORVEX_FIELD(Public, cachedSegment)).field(ORVEX_FIELD(Public, cachedTime))
     .method(ORVEX_METHOD(Public, EvaluatePoint), {"time"}).method(ORVEX_METHOD(Public, EvaluateValue), {"time"})
     .method(ORVEX_METHOD(Public, FindSegment), {"time"}).method(ORVEX_METHOD(Public, SearchSegment), {"time", "low", "high"})
     .attributes(kTypePublic | kTypeSerializable);
}
