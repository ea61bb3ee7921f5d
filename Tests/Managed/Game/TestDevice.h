// The headless device started with a test's own profile. The device keeps a stopped profile, and
// the identity read from it (model, generation) outlives the test: when the test ends the device
// gets back the profile it had before, so the next test reads the device it expects.
#pragma once
#include "Platform/Device/DeviceProfile.h"

namespace OrvexTest {

class TestDevice {
public:
    TestDevice();
    ~TestDevice() { Restore(); }
    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;

    // Starts the device with the profile (stopping a profile of this test's first) and clears
    // the identity read from the last one.
    void Start(const ::DeviceProfile& profile);
    // Stops the test's profile and restores the one the device had; nothing when none was started.
    void Restore();
    bool Started() const { return m_Started; }

private:
    ::DeviceProfile m_Before;
    bool m_WasActive;
    bool m_Started = false;
};

}  // namespace OrvexTest
