/*
 * Registers the most recently constructed manager for lookup and hands each sample to its handler
 * on a new thread.
 */
#include "Platform/Device/DeviceMotion.h"

#include <thread>

namespace { namespace ORVEX_FILE_ID {

DeviceMotionManager* s_Manager = nullptr;

}}  // namespace ::ORVEX_FILE_ID

DeviceMotionManager::DeviceMotionManager() { ORVEX_FILE_ID::s_Manager = this; }

DeviceMotionManager::~DeviceMotionManager() {
    // An older manager going away leaves a newer one registered.
    if (ORVEX_FILE_ID::s_Manager == this) ORVEX_FILE_ID::s_Manager = nullptr;
}

void DeviceMotionManager::StartAccelerometerUpdates(DeviceAccelerometerHandler handler) { m_Handler = std::move(handler); }

void DeviceMotionManager::StopAccelerometerUpdates() { m_Handler = nullptr; }

void DeviceMotionManager::DeliverAccelerometerSample(const DeviceAccelerometerData& data) {
    if (!m_Handler) return;
    // The join makes the caller wait, so the captured `this` and the handler's data pointer last
    // long enough.
    std::thread worker([this, data] { m_Handler(&data); });
    worker.join();
}

DeviceMotionManager* GetDeviceMotionManager() { return ORVEX_FILE_ID::s_Manager; }
