/*
 * Hands the object and the delay to the delayed-call manager, whose callback then destroys the
 * object, so it still exists when DestroyObjectDelayed returns.
 */
#include "Runtime/Graphics/DestroyObjectDelayed.h"

#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"

namespace { namespace ORVEX_FILE_ID {

void DestroyWhenDue(Object* object, void*) { DestroyObjectHighLevel(object); }

// Runs in fixed and dynamic frame-rate updates.
constexpr int kDestroyModes = DelayedCallManager::kRunFixedFrameRate | DelayedCallManager::kRunDynamicFrameRate;

}}  // namespace ::ORVEX_FILE_ID

void DestroyObjectDelayed(Object* object, float delay) {
    using namespace ORVEX_FILE_ID;
    GetDelayedCallManager().CallDelayed(&DestroyWhenDue, object, delay, nullptr, 0.0f, nullptr, kDestroyModes);
}
