// Parses arbitrary text as a device file or an event file; the first byte picks which.
#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Device/DeviceProfile.h"
#include "Platform/Device/EventScript.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        std::vector<DeviceEvent> events;
        const bool ok = ParseEventScript(text, events);
        // A refusal logs and hands back nothing; ticks never go backwards.
        if (!ok && (events.size() != 0 || log.Get().empty())) std::abort();
        for (size_t i = 1; i < events.size(); ++i) {
            if (events[i].tick < events[i - 1].tick) std::abort();
        }
    } else {
        DeviceProfile profile;
        const bool ok = ParseDeviceProfile(text, profile);
        if (!ok && log.Get().empty()) std::abort();
        if (ok && (profile.screenWidth < 1 || profile.screenHeight < 1 || !(profile.scale > 0.0f))) std::abort();
        for (const DeviceCamera& camera : profile.cameras)
            if (camera.name.empty() || camera.maxWidth < 1 || camera.maxHeight < 1) std::abort();
    }
    return 0;
}
