/*
 * Keeps the device's list of vertex buffers and walks it to rebuild their GPU storage or forget
 * their GPU names, invalidating the draw records first in both cases.
 */
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/DrawRecord.h"
#include "Runtime/GfxDevice/VBO.h"

void GfxDevice::AddResource(VBO* vbo) {
    if (vbo != nullptr) m_VBOList.PushFront(*vbo);
}

void GfxDevice::RemoveResource(VBO* vbo) {
    // The element unlinks itself, so the list is not searched.
    if (vbo != nullptr) vbo->RemoveFromList();
}

void GfxDevice::RecreateAllResources() {
    InvalidateDrawRecords();
    for (ListElement* e = m_VBOList.Begin(); e != m_VBOList.End(); e = e->GetNext())
        static_cast<VBO*>(e)->RebuildGpuStorage();
    GetDynamicVBO().RebuildGpuStorage();
}

void GfxDevice::DropAllResourceBuffers() {
    InvalidateDrawRecords();
    for (ListElement* e = m_VBOList.Begin(); e != m_VBOList.End(); e = e->GetNext())
        static_cast<VBO*>(e)->ForgetGpuNames();
}
