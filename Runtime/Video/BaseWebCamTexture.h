// A video texture fed by a camera: the requested capture size and rate and the camera's name
// (empty opens the first camera).
#pragma once
#include <string>

#include "Runtime/Video/BaseVideoTexture.h"

class BaseWebCamTexture : public BaseVideoTexture {
public:
    explicit BaseWebCamTexture(MemoryLabel label) : BaseVideoTexture(label) {}

    virtual bool IsCaptureOpen() const = 0;

    // Read when the camera opens.
    void SetRequestedWidth(int width) { m_RequestedWidth = width; }
    void SetRequestedFPS(float fps) { m_RequestedFPS = fps; }
    void SetDeviceName(const std::string& name) { m_DeviceName = name; }

protected:
    int m_RequestedWidth = 0;
    int m_RequestedHeight = 0;
    float m_RequestedFPS = 0;
    std::string m_DeviceName;
};
