/*
 * Turns the reports of a location manager into one shared state that the rest of the engine reads.
 * Each report marks its own service as running and replaces the previous reading as a whole, while
 * an error marks both services failed and keeps the last readings. A later report sets its service
 * back to running.
 */
#include "Classes/LocationService.h"

#include <cmath>

#include "Classes/MotionSensors.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"

namespace { namespace ORVEX_FILE_ID {

float OrientationHeadingOffset(int orientation) {
    switch (orientation) {
        case 4: return -90.0f;
        case 3: return -270.0f;
        case 2: return -180.0f;
        default: return 0.0f;
    }
}

// Adding 360 keeps the sum positive for headings from 0 up, since fmod keeps the sign of its first
// argument: 30 turned by -90 gives 300 and not -60.
float TurnHeading(double heading, float offset) { return std::fmod(float(heading) + 360.0f + offset, 360.0f); }

}}  // namespace ::ORVEX_FILE_ID

LocationState& GetLocationState() {
    static LocationState state;
    return state;
}

void SetLastLocation(const LastLocation& location) { GetLocationState().location = location; }

void SetLastHeading(const LastHeading& heading) { GetLocationState().heading = heading; }

void LocationServiceDelegate::DidUpdateToLocation(const DeviceLocationReport& report) {
    GetLocationState().locationStatus = kLocationRunning;
    LastLocation location;
    // The time stays a double, because a float near 1.7 billion seconds has steps of 128 seconds.
    location.timestamp = report.timestamp;
    location.latitude = float(report.latitude);
    location.longitude = float(report.longitude);
    location.altitude = float(report.altitude);
    location.horizontalAccuracy = float(report.horizontalAccuracy);
    location.verticalAccuracy = float(report.verticalAccuracy);
    SetLastLocation(location);
}

void LocationServiceDelegate::DidUpdateHeading(const DeviceHeadingReport& report) {
    using namespace ORVEX_FILE_ID;
    GetLocationState().headingStatus = kLocationRunning;
    // Read once, so that the raw vector and both headings are turned for the same orientation.
    const int orientation = OrvexGetContentOrientation();
    LastHeading heading;
    heading.raw[0] = float(report.x);
    heading.raw[1] = float(report.y);
    heading.raw[2] = float(report.z);
    AdjustVectorByOrientation(heading.raw, orientation);
    const float offset = OrientationHeadingOffset(orientation);
    heading.magneticHeading = TurnHeading(report.magneticHeading, offset);
    heading.trueHeading = TurnHeading(report.trueHeading, offset);
    heading.timestamp = report.timestamp;
    SetLastHeading(heading);
}

void LocationServiceDelegate::DidFailWithError() {
    GetLocationState().locationStatus = kLocationFailed;
    GetLocationState().headingStatus = kLocationFailed;
}
