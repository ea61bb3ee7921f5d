#include "Runtime/Serialize/LoadProgress.h"

#include <atomic>

void LoadProgress::PublishFraction() const {
    const float fraction = total == 0 ? 1.0f : float(done) * maximum / float(total);
    // Read by the main thread while the loading thread writes it.
    std::atomic_ref<float>(*output).store(fraction, std::memory_order_relaxed);
}
