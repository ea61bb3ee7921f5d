// The location-service delegate and the location state it fills. Nothing in the system starts
// location or heading updates, so the state stays as it starts unless a location manager reports.
#pragma once

// Status: 0 stopped, 2 running, 3 failed.
enum LocationServiceStatus { kLocationStopped = 0, kLocationRunning = 2, kLocationFailed = 3 };

struct LastLocation {
    double timestamp = 0;  // seconds since 1970
    float latitude = 0, longitude = 0, altitude = 0, horizontalAccuracy = 0, verticalAccuracy = 0;
};

struct LastHeading {
    float magneticHeading = 0, trueHeading = 0;  // degrees
    float raw[3] = {0, 0, 0};
    double timestamp = 0;  // seconds since 1970
};

// What a location manager reports.
struct DeviceLocationReport {
    double timestamp = 0;
    double latitude = 0, longitude = 0, altitude = 0, horizontalAccuracy = 0, verticalAccuracy = 0;
};
struct DeviceHeadingReport {
    double magneticHeading = 0, trueHeading = 0;
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

struct LocationState {
    int locationStatus = kLocationStopped;
    int headingStatus = kLocationStopped;
    double desiredAccuracy = 1000.0;  // metres: the one-kilometre accuracy
    double distanceFilter = 500.0;    // metres
    LastLocation location;
    LastHeading heading;
};

LocationState& GetLocationState();
void SetLastLocation(const LastLocation& location);
void SetLastHeading(const LastHeading& heading);

class LocationServiceDelegate {
public:
    void DidUpdateToLocation(const DeviceLocationReport& location);
    // Raw x and y turn with the content orientation; the headings turn by its angle.
    void DidUpdateHeading(const DeviceHeadingReport& heading);
    bool ShouldDisplayHeadingCalibration() const { return false; }
    void DidFailWithError();
};
