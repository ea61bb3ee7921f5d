// A video texture fed by a camera: the requested capture size and rate and the camera's name
// (empty opens the first camera).
#pragma once
#include <string>

#include "Runtime/Video/BaseVideoTexture.h"

class BaseWebCamTexture : public BaseVideoTexture {
public:
    explicit BaseWebCamTexture(MemoryLabel label) : BaseVideoTexture(label) {}

    virtual bool IsCaptureOpen() const = 0;

    void SetRequestedWidth(int width) { m_RequestedWidth = width; }
    void SetRequestedHeight(int height) { m_RequestedHeight = height; }
    void SetRequestedFPS(float fps) { m_RequestedFPS = fps; }
    void SetDeviceName(const std::string& name) { m_DeviceName = name; }
    const std::string& GetDeviceName() const { return m_DeviceName; }

protected:
    int m_RequestedWidth = 0;
    int m_RequestedHeight = 0;
    float m_RequestedFPS = 0;
    std::string m_DeviceName;
};
