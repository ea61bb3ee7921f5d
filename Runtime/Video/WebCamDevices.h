// The device's cameras as webcam devices: names made unique in list order, and the index of the
// camera a webcam texture opens.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"

// Laid out as the managed WebCamDevice: the name, then a 32-bit flag.
struct WebCamDevice {
    ScriptRef<ScriptString> name;
    int32_t isFrontFacing = 0;
};

// Empties the list, then one record per camera in the platform's order.
void GetWebCamDevices(std::vector<WebCamDevice>& list);
// The index of the first camera of that name, or of the first camera for an empty name; -1,
// with an error, when there is none.
int GetWebCamDeviceIndex(const std::string& name);
// The name, with " 1", " 2", ... appended while a record of the list already has it.
std::string MakeUniqueWebCamName(const std::string& name, const std::vector<WebCamDevice>& list);
