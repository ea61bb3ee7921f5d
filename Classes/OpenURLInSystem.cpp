/*
 * Forwards a URL to the device layer and ignores null.
 */
#include "Classes/OpenURLInSystem.h"

#include "Platform/Device/DeviceApplication.h"

void OpenURLInSystem(const char* url) {
    if (url != nullptr) DeviceOpenURL(url);
}
