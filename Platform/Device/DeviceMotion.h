// The motion sensors: an accelerometer whose samples arrive on a worker thread of their own,
// and neither gyroscope nor device motion.
#pragma once
#include <functional>

struct DeviceAccelerometerData {
    double x = 0, y = 0, z = 0;  // g
    double timestamp = 0;        // seconds since start-up
};

// Null data stands for a sample without acceleration.
using DeviceAccelerometerHandler = std::function<void(const DeviceAccelerometerData* data)>;

// The manager the shell creates; while one exists, scripted samples go to it.
class DeviceMotionManager {
public:
    DeviceMotionManager();
    ~DeviceMotionManager();
    DeviceMotionManager(const DeviceMotionManager&) = delete;
    DeviceMotionManager& operator=(const DeviceMotionManager&) = delete;

    bool AccelerometerAvailable() const { return true; }
    bool GyroAvailable() const { return false; }
    bool DeviceMotionAvailable() const { return false; }

    void StartAccelerometerUpdates(DeviceAccelerometerHandler handler);
    void SetAccelerometerUpdateInterval(double seconds) { m_Interval = seconds; }
    void StopAccelerometerUpdates();
    bool AccelerometerActive() const { return static_cast<bool>(m_Handler); }
    double AccelerometerUpdateInterval() const { return m_Interval; }

    // Runs the handler on the accelerometer's worker thread and returns once it has run, so a
    // scripted sample is in before its tick goes on. Nothing happens while updates are off.
    void DeliverAccelerometerSample(const DeviceAccelerometerData& data);

private:
    DeviceAccelerometerHandler m_Handler;
    double m_Interval = 0;
};

// The live manager, or null.
DeviceMotionManager* GetDeviceMotionManager();
