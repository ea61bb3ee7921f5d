/*
 * Receives accelerometer samples, turns them to the content orientation and keeps those of the
 * current touch frame for the engine to read. StartMotionSensors installs the callback, which
 * passes each sample to AddAccelerationSample; a mutex guards the list because samples may arrive
 * on another thread, and readers receive copies. The sensor record takes a separate path and is
 * rebuilt whole by UpdateMotionSensors.
 */
#include "Classes/MotionSensors.h"

#include <memory>

#include "Classes/TouchTable.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Platform/Device/DeviceMotion.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Settings/PlayerSettings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kHalfSqrt2 = 0.70710677f;

struct AccelerationState {
    Mutex mutex;
    std::vector<AccelerationSample> samples;
    float last[3] = {0, 0, 0};
    // A value of 0 or below means that there is no previous sample to measure from.
    double previousTimestamp = -1.0;
    uint32_t frame = 0;
};

AccelerationState& Acceleration() {
    static AccelerationState state;
    return state;
}

std::unique_ptr<DeviceMotionManager> s_MotionManager;
SensorRecord s_Sensors;

void OnAccelerometerData(const DeviceAccelerometerData* data) {
    float v[3] = {0, 0, 0};
    if (data != nullptr) {
        v[0] = float(data->x);
        v[1] = float(data->y);
        v[2] = float(data->z);
    }
    // The orientation is read as the sample arrives, so samples in one list may have been turned
    // differently if the content rotated between them.
    AdjustVectorByOrientation(v, OrvexGetContentOrientation());
    AddAccelerationSample(v[0], v[1], v[2], data != nullptr ? data->timestamp : 0.0);
}

}}  // namespace ::ORVEX_FILE_ID

void StartMotionSensors() {
    using namespace ORVEX_FILE_ID;
    // A further call does nothing while the manager exists, even if the first one started no
    // updates. A changed frequency therefore takes effect after StopMotionSensors.
    const bool created = s_MotionManager == nullptr;
    if (created) s_MotionManager = std::make_unique<DeviceMotionManager>();
    DeviceMotionManager& manager = *s_MotionManager;
    // The build uses no gyroscope, so no gyroscope or device-motion updates start.
    if (!created || !manager.AccelerometerAvailable()) return;
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    const int frequency = settings != nullptr ? settings->accelerometerFrequency : 0;
    if (frequency < 1) return;
    manager.StartAccelerometerUpdates(&OnAccelerometerData);
    manager.SetAccelerometerUpdateInterval(1.0 / frequency);
}

// The first sample after a restart has no previous one.
void StopMotionSensors() {
    using namespace ORVEX_FILE_ID;
    if (s_MotionManager == nullptr) return;
    // Updates end before the time is forgotten, because a sample arriving after the reset would
    // set it again.
    s_MotionManager->StopAccelerometerUpdates();
    s_MotionManager.reset();
    Mutex::AutoLock lock(Acceleration().mutex);
    Acceleration().previousTimestamp = -1.0;
}

// Without gyroscope or device motion the vectors are zero and the attitude the identity.
void UpdateMotionSensors() {
    using namespace ORVEX_FILE_ID;
    const int orientation = OrvexGetContentOrientation();
    SensorRecord sensors;
    for (float* vector : {sensors.rotationRate, sensors.rotationRateUnbiased, sensors.userAcceleration, sensors.gravity})
        AdjustVectorByOrientation(vector, orientation);
    // Starting from the identity, the result is the correction itself, for example (0, 0, 1, 0)
    // for orientation 2.
    AdjustAttitudeByOrientation(sensors.attitude, orientation);
    s_Sensors = sensors;
}

bool IsGyroAvailable() { return ORVEX_FILE_ID::s_MotionManager != nullptr && ORVEX_FILE_ID::s_MotionManager->GyroAvailable(); }

void AddAccelerationSample(float x, float y, float z, double timestamp) {
    ORVEX_FILE_ID::AccelerationState& s = ORVEX_FILE_ID::Acceleration();
    Mutex::AutoLock lock(s.mutex);
    const uint32_t frame = GetTouchFrameCounter();
    // The called function locks the same mutex again, so Mutex has to let one thread lock it
    // twice. The previous timestamp survives the clearing, so the time step also spans two frames:
    // 10.00 followed by 10.02 gives 0.02.
    if (frame != s.frame) ClearAccelerationSamples();
    const float delta = s.previousTimestamp > 0 ? float(timestamp - s.previousTimestamp) : 0.0f;
    s.samples.push_back({x, y, z, delta});
    s.last[0] = x;
    s.last[1] = y;
    s.last[2] = z;
    s.previousTimestamp = timestamp;
    s.frame = frame;
}

// Old samples stay readable until this is called or until the first sample of a later frame
// arrives.
void ClearAccelerationSamples() {
    ORVEX_FILE_ID::AccelerationState& s = ORVEX_FILE_ID::Acceleration();
    Mutex::AutoLock lock(s.mutex);
    s.samples.clear();
    s.last[0] = s.last[1] = s.last[2] = 0;
}

std::vector<AccelerationSample> GetAccelerationSamples() {
    ORVEX_FILE_ID::AccelerationState& s = ORVEX_FILE_ID::Acceleration();
    Mutex::AutoLock lock(s.mutex);
    return s.samples;
}

void GetLastAcceleration(float out[3]) {
    ORVEX_FILE_ID::AccelerationState& s = ORVEX_FILE_ID::Acceleration();
    Mutex::AutoLock lock(s.mutex);
    for (int i = 0; i < 3; ++i) out[i] = s.last[i];
}

SensorRecord GetSensorRecord() { return ORVEX_FILE_ID::s_Sensors; }

void AdjustVectorByOrientation(float vector[3], int orientation) {
    // Both inputs are copied first, since each result may need a component that has already been
    // overwritten. The vector (1, 0) becomes (0, 1) for orientation 3 and (0, -1) for orientation
    // 4.
    const float x = vector[0], y = vector[1];
    switch (orientation) {
        case 2: vector[0] = -x; vector[1] = -y; break;
        case 3: vector[0] = -y; vector[1] = x; break;
        case 4: vector[0] = y; vector[1] = -x; break;
        default: break;
    }
}

void AdjustAttitudeByOrientation(float q[4], int orientation) {
    using ORVEX_FILE_ID::kHalfSqrt2;
    // The correction is a rotation about z: half a turn for orientation 2 and a quarter turn in
    // opposite directions for 3 and 4.
    float c[4];
    switch (orientation) {
        case 2: c[0] = 0; c[1] = 0; c[2] = 1; c[3] = 0; break;
        case 3: c[0] = 0; c[1] = 0; c[2] = kHalfSqrt2; c[3] = -kHalfSqrt2; break;
        case 4: c[0] = 0; c[1] = 0; c[2] = -kHalfSqrt2; c[3] = -kHalfSqrt2; break;
        default: return;
    }
    const float x = q[0], y = q[1], z = q[2], w = q[3];
    // This is the quaternion product q * c. The order of the factors matters, and swapping them
    // would turn the attitude about a different frame.
    q[0] = w * c[0] + x * c[3] + y * c[2] - z * c[1];
    q[1] = w * c[1] - x * c[2] + y * c[3] + z * c[0];
    q[2] = w * c[2] + x * c[1] - y * c[0] + z * c[3];
    q[3] = w * c[3] - x * c[0] - y * c[1] - z * c[2];
}
