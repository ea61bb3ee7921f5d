#include "Tests/Managed/Game/TestDevice.h"

#include <cstdint>
#include <string>

#include "Classes/DeviceIdentity.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/HeadlessDevice.h"

namespace { namespace ORVEX_FILE_ID {

// Starting sets the virtual clock back to 0; it is wound forward again so that the time the later
// scenes measure does not stand still until the clock passes its old reading.
void StartKeepingTheClock(const DeviceProfile& profile) {
    const int64_t refreshes = GetDeviceClock().Refreshes();
    GetDevice().Start(profile, true, 0, 1);
    while (GetDeviceClock().Refreshes() < refreshes) GetDeviceClock().AdvanceRefresh();
    ResetDeviceIdentity(std::string());
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

TestDevice::TestDevice() : m_Before(GetDevice().Profile()), m_WasActive(GetDevice().Active()) {}

void TestDevice::Start(const ::DeviceProfile& profile) {
    if (m_Started) GetDevice().Stop();
    ORVEX_FILE_ID::StartKeepingTheClock(profile);
    m_Started = true;
}

void TestDevice::Restore() {
    if (!m_Started) return;
    GetDevice().Stop();
    ORVEX_FILE_ID::StartKeepingTheClock(m_Before);
    if (!m_WasActive) GetDevice().Stop();
    m_Started = false;
}

}  // namespace OrvexTest
