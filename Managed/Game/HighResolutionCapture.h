// Renders one camera's view at a whole multiple of the screen size: each block of scale x scale
// output pixels comes from as many renders shifted by a fraction of a pixel, each anti-aliased by
// jittered re-renders, optionally blended over an aperture circle for depth of field. The image
// is written as a 24-bit TGA, or encoded as a JPEG and saved or posted.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/QualitySettings.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {
class Camera;
class Texture2D;
}
namespace MeshKit { class SampleWeightGrid; }

namespace Game {

class HighResolutionCapture final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HighResolutionCapture);
public:
    using Color = OrvexEngine::Color;
    using Str = ScriptRef<ScriptString>;
    using Bytes = ScriptRef<ScriptArrayOf<uint8_t>>;
    using Colours = ScriptRef<ScriptArrayOf<Color>>;
    using ColourGrid = ScriptRef<ScriptMultiArrayOf<Color, 2>>;

    // Neither file header can describe a side longer than this.
    static constexpr int64_t kMaxOutputSide = 65535;

    ScriptRef<OrvexEngine::Camera> captureCamera;
    Str fileNamePrefix;
    Str dateFormat;
    Str folderVariable;
    Str outputFolder;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> jitterOffsets;
    ScriptRef<OrvexEngine::Texture2D> readbackTexture;
    ColourGrid sampleSum;
    ColourGrid apertureSum;
    Bytes byteImage;
    Colours colourImage;
    ScriptRef<MeshKit::SampleWeightGrid> apertureWeights;
    // Empty: nothing is posted.
    Str uploadUrl;
    int32_t captureKey;
    int32_t scaleFactor;
    float jitterSpread;
    int32_t antialiasSamples;
    OrvexEngine::AnisotropicFiltering captureAnisotropic;
    bool randomJitter;
    bool depthOfField;
    float focalDistance;
    int32_t apertureSamples;
    float apertureRadius;
    bool usePrintSize;
    int32_t printDpi;
    float printWidth;
    int32_t renderCount;
    float estimatedSeconds;
    int32_t outputWidth;
    int32_t outputHeight;
    bool captureAtEndOfFrame;
    float frustumLeft;
    float frustumRight;
    float frustumTop;
    float frustumBottom;
    int32_t jitterCount;
    OrvexEngine::AnisotropicFiltering savedAnisotropic;
    OrvexEngine::Vector3 savedForward;
    OrvexEngine::Vector3 savedPosition;
    OrvexEngine::Matrix4x4 savedCameraMatrix;
    bool floatOutput;
    float jpegQuality;
    bool uploadInsteadOfSave;

    void ctor();

    // Rendering.
    bool Prepare(int32_t width, int32_t height, int32_t sampleCount);
    void StoreCameraPose(const ScriptRef<OrvexEngine::Camera>& camera);
    void SetAperturePose(int32_t sample);
    static OrvexEngine::Matrix4x4 PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far);
    OrvexEngine::Matrix4x4 ShiftedProjection(float left, float right, float bottom, float top, float near, float far,
                                             float shiftX, float shiftY);
    ScriptRef<OrvexEngine::Texture2D> RenderAntialiased(int32_t sampleCount, float shiftX, float shiftY);
    void RenderAntialiasedToSum(float shiftX, float shiftY);
    void RenderDepthOfField(int32_t sampleCount, float shiftX, float shiftY);
    void RestoreAnisotropic();
    void CaptureToTga();
    void CaptureToJpeg();
    // Output pixel of screen pixel (x, y) in the pass shifted by (j / s, i / s), rows from the bottom.
    int64_t OutputIndex(int32_t x, int32_t y, int32_t i, int32_t j);

    // Triggering, estimates and output.
    void RefreshEstimates();
    void ComputePrintScale();
    void ComputePrintScale(int32_t screenWidth, int32_t screenHeight);
    void ComputeEstimates();
    Enumerator CaptureAtEndOfFrame();
    Str BaseName();
    Str FolderPart();
    void WriteTga(const Str& path, int32_t width, int32_t height, const Bytes& bytes);
    void SaveJpeg(const Str& path, int32_t width, int32_t height, const Colours& pixels);
    void UploadJpeg(const Str& name, int32_t width, int32_t height, const Colours& pixels);
    void Upload(const Bytes& bytes, const Str& url, const Str& name);
    Enumerator UploadRoutine(Bytes bytes, Str url, Str name);
    Enumerator UploadSimpleRoutine(Bytes bytes, Str url, Str name);

private:
    void Update();
    // One whole capture into the byte or the colour image; the camera comes back however it ends.
    void Capture(bool colours);
    void TakeSample(int32_t sample, float shiftX, float shiftY);
    Bytes EncodeJpeg(int32_t width, int32_t height, const Colours& pixels);
};

}  // namespace Game
