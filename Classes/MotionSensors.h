// The motion sensors as the engine sees them: accelerometer samples of the current touch frame
// and a sensor record of gyroscope and device-motion vectors, all turned to the orientation of
// the content shown.
#pragma once
#include <cstdint>
#include <vector>

struct AccelerationSample {
    float x, y, z;   // g
    float deltaTime;  // seconds since the previous sample
};

struct SensorRecord {
    float rotationRate[3] = {0, 0, 0};
    float gravity[3] = {0, 0, 0};
    float rotationRateUnbiased[3] = {0, 0, 0};
    float userAcceleration[3] = {0, 0, 0};
    float attitude[4] = {0, 0, 0, 1};
};

// Start-up once the graphics device exists; the accelerometer runs at the player settings'
// frequency when that is at least 1 Hz.
void StartMotionSensors();
// Stopping forgets the previous sample's time.
void StopMotionSensors();
// Every display-link tick before the touch step.
void UpdateMotionSensors();
bool IsGyroAvailable();

// Any thread.
void AddAccelerationSample(float x, float y, float z, double timestamp);
void ClearAccelerationSamples();
std::vector<AccelerationSample> GetAccelerationSamples();
void GetLastAcceleration(float out[3]);
SensorRecord GetSensorRecord();

// (x, y) of a vector as the content orientation o shows it; z never changes.
void AdjustVectorByOrientation(float vector[3], int orientation);
// The attitude q times the orientation's correction (q unchanged for portrait).
void AdjustAttitudeByOrientation(float attitude[4], int orientation);
