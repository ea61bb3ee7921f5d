/*
 * Keeps the process's one device pointer and implements the parts of the device that need no
 * concrete renderer. InitializeGfxDevice gets a device from the shell and stores it, the accessors
 * dereference that pointer, and DestroyGfxDevice clears and deletes it. Light vectors, the inverse
 * scale and the projection flip are written as values into m_BuiltinParamValues, so they have to
 * be in place before the draw that reads them. SetupVertexLight also reads the view matrix from
 * there, which therefore has to be set before the lights.
 */
#include "Runtime/GfxDevice/GfxDevice.h"

#include <atomic>
#include <cmath>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/TexEnvData.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"

namespace { namespace ORVEX_FILE_ID {

GfxDevice* s_GfxDevice = nullptr;
// fetch_add returns the old value and the issuing methods add one, so the first texture id is 11
// and the first secondary id is 1. The counters are atomic, so threads that ask at the same moment
// get different ids.
std::atomic<int> s_TextureIdCounter{10};
std::atomic<int> s_SecondaryIdCounter{0};

void ReportNoRecording() { ErrorString("GfxDevice does not support recording"); }

}}  // namespace ::ORVEX_FILE_ID

// Derived devices inherit this pair, so size is that of the concrete class. Both sides have to
// name the same memory label.
void* GfxDevice::operator new(size_t size) { return ORVEX_MALLOC_ALIGNED(kMemGfxDevice, size, 16); }

void GfxDevice::operator delete(void* pointer) { ORVEX_FREE(kMemGfxDevice, pointer); }

GfxDevice::GfxDevice() {}

GfxDevice::~GfxDevice() { FreeSharedBufferBatchStaging(); }

void GfxDevice::SetInvertProjectionMatrix(bool enable) {
    // The matrix entries below are negated from whatever sign they have now, so a repeated call
    // with the same value would undo the flip.
    if (enable == m_InvertProjectionMatrix) return;
    m_InvertProjectionMatrix = enable;
    m_BuiltinParamValues.GetWritableVectorParam(kShaderVecProjectionParams).x = enable ? -1.0f : 1.0f;
    Matrix4x4f& projection = m_BuiltinParamValues.GetWritableMatrixParam(kShaderMatProj);
    projection[5] = -projection[5];
    projection[13] = -projection[13];
}

void GfxDevice::RecordSetBlendState() { ORVEX_FILE_ID::ReportNoRecording(); }
void GfxDevice::RecordSetMaterial() { ORVEX_FILE_ID::ReportNoRecording(); }
void GfxDevice::RecordSetColor() { ORVEX_FILE_ID::ReportNoRecording(); }
void GfxDevice::RecordEnableFog() { ORVEX_FILE_ID::ReportNoRecording(); }

void GfxDevice::SetWorldMatrixAndTransformType(const float matrix[16], int transformType) {
    SetWorldMatrix(matrix);
    // Bits 0-1 are the mode and bit 2 is the backface flag: 6 (binary 110) gives mode 2 with
    // backface true.
    SetScaleNormalization(transformType & 3, ((transformType >> 2) & 1) != 0);
}

void GfxDevice::SetInverseScale(float invScale) {
    m_BuiltinParamValues.SetInstanceVectorParam(kShaderInstanceVecScale, Vector4f(0.0f, 0.0f, 0.0f, invScale));
}

bool GfxDevice::IsRenderTextureSizeSupported(int width, int height) const {
    return gGraphicsCaps.renderBufferSizeLimit >= width && gGraphicsCaps.renderBufferSizeLimit >= height;
}

TextureID GfxDevice::IssueTextureId() { return ORVEX_FILE_ID::s_TextureIdCounter.fetch_add(1) + 1; }

int GfxDevice::IssueSecondaryId() { return ORVEX_FILE_ID::s_SecondaryIdCounter.fetch_add(1) + 1; }

void GfxDevice::RegisterNativeTexture(TextureID texture, uint32_t name) { TextureIdMap::UpdateTexture(texture, name); }

uint32_t GfxDevice::LookupNativeTexture(TextureID texture) const { return TextureIdMap::QueryNativeTexture(texture); }

void GfxDevice::SetupVertexLight(int light, const VertexLightDesc& data) {
    // The light index is added to the constants of light 0, so an index outside 0-7 would write
    // into other parameters.
    if (light < 0 || light >= 8) return;
    BuiltinShaderParamValues& values = m_BuiltinParamValues;
    const Matrix4x4f& view = values.GetMatrixParam(kShaderMatView);
    values.SetVectorParam(kShaderVecLight0Diffuse + light,
                          Vector4f(data.color[0], data.color[1], data.color[2], data.color[3]));
    const Vector3f position(data.position[0], data.position[1], data.position[2]);
    // For type 1 the position field holds a direction: it is transformed as a vector, negated and
    // stored with w 0. Other types become a view-space point with w 1.
    if (data.type == 1) {
        const Vector3f d = view.MultiplyVector3(position);
        values.SetVectorParam(kShaderVecLight0Position + light, Vector4f(-d.x, -d.y, -d.z, 0.0f));
    } else {
        const Vector3f p = view.MultiplyPoint3(position);
        values.SetVectorParam(kShaderVecLight0Position + light, Vector4f(p.x, p.y, p.z, 1.0f));
    }
    const float rangeSquared = data.range * data.range;
    // Without a spot cone, x gets -1, the lowest value a cosine can have, where a spot light
    // stores the cosine of its half angle.
    if (data.spotAngle <= 0.0f) {
        values.SetVectorParam(kShaderVecLight0SpotDirection + light, Vector4f(0.0f, 0.0f, 1.0f, 0.0f));
        values.SetVectorParam(kShaderVecLight0Atten + light, Vector4f(-1.0f, 1.0f, data.quadAtten, rangeSquared));
        return;
    }
    const Vector3f s = view.MultiplyVector3(Vector3f(data.spotDirection[0], data.spotDirection[1], data.spotDirection[2]));
    values.SetVectorParam(kShaderVecLight0SpotDirection + light, Vector4f(-s.x, -s.y, -s.z, 0.0f));
    // spotAngle is the full cone in degrees. For 60, cosHalf is cos 30 = 0.866 and difference is
    // cos 15 - cos 30 = 0.100, so the stored y is about 10.
    const float theta = (data.spotAngle / 360.0f) * 2.0f * 3.14159265358979f;
    const float cosHalf = std::cos(theta / 2.0f);
    const float difference = std::cos(theta / 4.0f) - cosHalf;
    // For a very narrow cone both cosines can round to the same float; y is then 1 instead of a
    // division by zero.
    values.SetVectorParam(kShaderVecLight0Atten + light,
                          Vector4f(cosHalf, difference == 0.0f ? 1.0f : 1.0f / difference, data.quadAtten, rangeSquared));
}

GpuProgram* GfxDevice::CreateGpuProgram(const std::string& source, CreateGpuProgramOutput& output) {
    // The leading :: is needed because the member's own name hides the free function inside the
    // class.
    return ::CreateGpuProgram(source, output, m_Renderer);
}

void GfxDevice::DestroyGpuProgram(GpuProgram* program) { delete program; }

void GfxDevice::SetPerObjectProperties(const PerObjectProperty* properties, size_t count, const uint32_t* values,
                                       size_t valueCount) {
    m_PerObjectProperties.assign(properties, properties + count);
    m_PerObjectValues.assign(values, values + valueCount);
}

void GfxDevice::ApplyPreparedTexEnv(int unit, int samplerUnit, const TexEnvData& data) {
    const int dimension = data.flags & kTexEnvDataDimensionMask;
    SetTexture(kShaderFragment, unit, samplerUnit, data.textureId, dimension, data.mipBias);
    if (unit < 0 || unit >= 8) return;
    const int texGen = (data.flags & kTexEnvDataTexGenMask) >> kTexEnvDataTexGenShift;
    SetTextureTransform(unit, dimension, texGen, (data.flags & kTexEnvDataIdentityMatrix) != 0, data.matrix);
}

GfxDevice& GetGfxDevice() { return *ORVEX_FILE_ID::s_GfxDevice; }
GfxDevice& GetRealGfxDevice() { return *ORVEX_FILE_ID::s_GfxDevice; }
bool IsGfxDevice() { return ORVEX_FILE_ID::s_GfxDevice != nullptr; }
void SetGfxDevice(GfxDevice* device) { ORVEX_FILE_ID::s_GfxDevice = device; }

bool InitializeGfxDevice() {
    const GfxDeviceShellServices& shell = GetGfxDeviceShellServices();
    GfxDevice* device = shell.createGraphicsDevice ? shell.createGraphicsDevice() : nullptr;
    // Stored even when null, so after a failed start IsGfxDevice answers false.
    SetGfxDevice(device);
    if (device == nullptr) return false;
    gGraphicsCaps.ComputeDerivedCaps(ShellPhysicalMemoryMB());
    return true;
}

void DestroyGfxDevice() {
    using namespace ORVEX_FILE_ID;
    GfxDevice* device = s_GfxDevice;
    // Cleared before the delete, so IsGfxDevice is already false while the destructor runs. A
    // second call deletes null, which does nothing.
    s_GfxDevice = nullptr;
    delete device;
}

bool GetInvertProjectionMatrix() { return IsGfxDevice() && GetGfxDevice().GetInvertProjectionMatrix(); }
