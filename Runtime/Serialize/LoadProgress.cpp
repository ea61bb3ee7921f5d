#include "Runtime/Serialize/LoadProgress.h"

#include <atomic>

void LoadProgress::Increment(int count) {
    done = done + count < total ? done + count : total;
    if (output == nullptr) return;
    const float fraction = total == 0 ? 1.0f : float(done) * maximum / float(total);
    // Read by the main thread while the loading thread writes it.
    std::atomic_ref<float>(*output).store(fraction, std::memory_order_relaxed);
}
