/*
 * Captures the camera's view at several times the screen's resolution and writes it as TGA or
 * JPEG, or posts the JPEG. Capture, which both output formats share, has Prepare make the buffers
 * and jitter offsets, then renders a scaleFactor by scaleFactor grid of passes, each shifted by a
 * fraction of a screen pixel, and interleaves their pixels into one large image. Within a pass,
 * jittered renders are averaged for antialiasing, and depth of field repeats that from points
 * around the lens. The steps share their buffers, frustum and saved camera pose through fields, so
 * Prepare has to succeed before a render step runs.
 */
#include "Managed/Game/HighResolutionCapture.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <new>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/MeshKit/JpegEncoder.h"
#include "Managed/MeshKit/SampleWeightGrid.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/WWW.h"
#include "Managed/OrvexEngine/WebForm.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/Environment.h"
#include "Platform/ScriptRuntime/ClassLibrary/FileStream.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

constexpr float kSecondsPerRender = 0.41f;
constexpr int32_t kWeightCells = 32;
constexpr float kWeightVariance = 0.4f;
constexpr char kSeparator[] = "_";
constexpr char kSizeSeparator[] = "x";
constexpr char kTgaExtension[] = ".tga";
constexpr char kJpegExtension[] = ".jpg";

// A null string reads as empty text, so callers can join optional fields and results without
// checking them first.
std::string Text(const ScriptRef<ScriptString>& s) { return s ? s->ToUtf8() : std::string(); }
ScriptRef<ScriptString> ToScript(const std::string& text) { return ScriptString::FromUtf8(text); }

// Puts the camera's pose, projection and the anisotropic setting back when a capture ends,
// whether it finished or a write raised. A script told of a render may have destroyed the camera:
// what is gone is left alone, as raising here would end the process.
class CaptureRestore {
public:
    // Reads the camera's world pose at once, so it has to be built before SetAperturePose first
    // moves the camera.
    CaptureRestore(Game::HighResolutionCapture& capture, const ScriptRef<OrvexEngine::Transform>& transform)
        : m_Capture(capture), m_Transform(transform), m_Position(transform->get_position()),
          m_Rotation(transform->get_rotation()) {}
    ~CaptureRestore() {
        if (Game::IsLive(m_Transform)) {
            m_Transform->set_position(m_Position);
            m_Transform->set_rotation(m_Rotation);
        }
        // Drops the shifted matrix left by the last TakeSample, so the projection follows the
        // camera's own field of view and clip planes again.
        if (Game::IsLive(m_Capture.captureCamera)) m_Capture.captureCamera->ResetProjectionMatrix();
        // The anisotropic setting is global and not the camera's, so it is put back even when the
        // camera is gone.
        m_Capture.RestoreAnisotropic();
    }
    // A copy would run the restore a second time when it went out of scope.
    CaptureRestore(const CaptureRestore&) = delete;
    CaptureRestore& operator=(const CaptureRestore&) = delete;

private:
    Game::HighResolutionCapture& m_Capture;
    ScriptRef<OrvexEngine::Transform> m_Transform;
    Vector3 m_Position;
    OrvexEngine::Quaternion m_Rotation;
};

// A product of the settings' counts, held at the largest integer: print sizes and sample counts
// can ask for more renders or pixels than one holds.
int32_t SaturatedProduct(std::initializer_list<int32_t> factors) {
    // Multiplying as double keeps a large product from wrapping: 65536 times 65536 is 4294967296,
    // which the conversion then holds at 2147483647.
    double product = 1.0;
    for (const int32_t factor : factors) product *= double(factor);
    return ScriptFloatToInt32(product);
}

// Writes the array from its first byte to its last. The array must not be null, and closing the
// file is left to the caller.
void WriteAll(System::IO::FileStream& file, const ScriptRef<ScriptArrayOf<uint8_t>>& bytes) {
    file.Write(ScriptRef<ScriptArray>::FromObject(bytes.Object()), 0, bytes->GetLength());
}

}  // namespace ORVEX_FILE_ID
}  // namespace

namespace Game {

using namespace ORVEX_FILE_ID;

void HighResolutionCapture::ctor() {
    fileNamePrefix = ToScript("Capture");
    dateFormat = ToScript("yyyy-MM-dd_HH-mm-ss");
    folderVariable = ToScript("");
    outputFolder = ToScript("");
    uploadUrl = ToScript("");
    captureKey = 115;
    scaleFactor = 1;
    jitterSpread = 1.0f;
    antialiasSamples = 8;
    captureAnisotropic = OrvexEngine::AnisotropicFiltering::ForceEnable;
    focalDistance = 8.0f;
    apertureSamples = 8;
    apertureRadius = 1.0f;
    printDpi = 300;
    printWidth = 24.0f;
    floatOutput = true;
    jpegQuality = 75.0f;
}

// Returns false, with a logged reason, when no capture can be made. Up to the point where the
// anisotropic setting is changed a failure has nothing to undo; after it, Prepare has to undo the
// change itself, because Capture builds its CaptureRestore only on success.
bool HighResolutionCapture::Prepare(int32_t width, int32_t height, int32_t sampleCount) {
    // Made anew for each capture so that its layers match the current apertureSamples, which
    // RenderDepthOfField counts through.
    apertureWeights = New<MeshKit::SampleWeightGrid>(kWeightCells, kWeightCells, apertureSamples, kWeightVariance, true);
    // The scale is a divisor in TakeSample and Capture, and a small print size can compute it as
    // 0.
    if (scaleFactor < 1) scaleFactor = 1;
    if (antialiasSamples < 1) antialiasSamples = 1;
    // A capture hands in the count it read before the clamp above: no samples would average
    // every pixel to no number.
    if (sampleCount < 1) sampleCount = 1;
    // A destroyed camera counts as none, as the script's comparison with null does.
    if (!IsLive(captureCamera)) captureCamera = OrvexEngine::Camera::get_main();
    if (!IsLive(captureCamera)) {
        LogErrorLine("HighResolutionCapture: no camera to capture");
        return false;
    }
    // Print sizes can ask for more than a header can describe or an array can hold.
    const int64_t outW = int64_t(width) * scaleFactor;
    const int64_t outH = int64_t(height) * scaleFactor;
    // A colour image takes one element per pixel and a byte image three: 1920x1080 at scale 2 is
    // 8294400 colours or 24883200 bytes. Keeping this within an int32_t is also what lets Capture
    // narrow its 64-bit indexes when it stores pixels.
    const int64_t elements = outW * outH * (floatOutput ? 1 : 3);
    if (outW > kMaxOutputSide || outH > kMaxOutputSide || elements > std::numeric_limits<int32_t>::max()) {
        LogErrorLine("HighResolutionCapture: an image of " + std::to_string(outW) + "x" + std::to_string(outH) +
                     " pixels is too large to capture");
        return false;
    }
    // Only the buffer for the chosen output is made; the other field keeps what it held. Running
    // out of memory can show up as either exception, and both end the capture with a log line
    // instead of leaving Update.
    try {
        if (floatOutput) colourImage = ScriptArrayOf<Color>::Create(int32_t(elements));
        else byteImage = ScriptArrayOf<uint8_t>::Create(int32_t(elements));
    } catch (const std::bad_alloc&) {
        LogErrorLine("HighResolutionCapture: no memory for an image of " + std::to_string(outW) + "x" + std::to_string(outH));
        return false;
    } catch (const ScriptException&) {
        LogErrorLine("HighResolutionCapture: no memory for an image of " + std::to_string(outW) + "x" + std::to_string(outH));
        return false;
    }
    // Must come before the first render, as SetAperturePose moves the camera relative to this
    // stored pose.
    StoreCameraPose(captureCamera);
    // The old setting is read before the new one is applied. A second Prepare without a
    // RestoreAnisotropic between them would save the capture's own value as the old one.
    savedAnisotropic = OrvexEngine::QualitySettings::get_anisotropicFiltering();
    OrvexEngine::QualitySettings::set_anisotropicFiltering(captureAnisotropic);
    // Each capture makes its own; the last one's texture would otherwise stay until an unload.
    if (readbackTexture) Object::DestroyImmediate(readbackTexture);
    // The texture and both sums hold one pass at screen size, not the enlarged output. The sums
    // are indexed by x first, then y.
    readbackTexture = New<OrvexEngine::Texture2D>(width, height, OrvexEngine::TextureFormat::RGB24, false);
    sampleSum = ScriptMultiArrayOf<Color, 2>::Create(width, height);
    apertureSum = ScriptMultiArrayOf<Color, 2>::Create(width, height);
    if (!readbackTexture || !sampleSum || !apertureSum) {
        LogErrorLine("HighResolutionCapture: the capture buffers could not be made");
        // No CaptureRestore exists yet on this path, so the setting changed above is put back by
        // hand.
        RestoreAnisotropic();
        return false;
    }
    // The offsets span a range of width jitterSpread centred on 0.5. A spread of 1 gives 0 to 1, a
    // spread of 0.5 gives 0.25 to 0.75, and a spread of 0 puts every sample at 0.5.
    const float lo = (1.0f - jitterSpread) * 0.5f;
    const float hi = 1.0f + (jitterSpread - 1.0f) * 0.5f;
    if (randomJitter) {
        jitterCount = sampleCount;
        jitterOffsets = ScriptArrayOf<Vector2>::Create(sampleCount);
        for (int32_t i = 0; i < sampleCount; ++i) {
            const float x = OrvexEngine::Mathf::Lerp(lo, hi, OrvexEngine::Random::get_value());
            const float y = OrvexEngine::Mathf::Lerp(lo, hi, OrvexEngine::Random::get_value());
            (*jitterOffsets)[i] = Vector2(x, y);
        }
    } else {
        // The regular grid takes the largest square that fits the count. For 8 samples the root
        // 2.83 becomes 2, so 4 offsets are made; with a spread of 1 they are (0, 0), (0.5, 0), (0,
        // 0.5) and (0.5, 0.5). The averages divide by jitterCount, not by the requested count, so
        // they stay correct.
        const int32_t n = std::max(1, int32_t(std::sqrt(float(sampleCount))));
        jitterCount = n * n;
        jitterOffsets = ScriptArrayOf<Vector2>::Create(jitterCount);
        int32_t next = 0;
        for (int32_t j = 0; j < n; ++j)
            for (int32_t k = 0; k < n; ++k)
                (*jitterOffsets)[next++] = Vector2(OrvexEngine::Mathf::Lerp(lo, hi, float(k) / float(n)),
                                                   OrvexEngine::Mathf::Lerp(lo, hi, float(j) / float(n)));
    }
    return true;
}

// Keeps the pose that the aperture points are measured from. CaptureRestore holds its own copy for
// putting the camera back.
void HighResolutionCapture::StoreCameraPose(const ScriptRef<OrvexEngine::Camera>& camera) {
    ScriptRef<OrvexEngine::Transform> transform = camera->get_transform();
    savedCameraMatrix = transform->get_localToWorldMatrix();
    savedPosition = transform->get_position();
    savedForward = transform->get_forward();
}

// Places the camera on a circle around its stored position and turns it to the focal point, so
// what lies there stays in place between samples while nearer and farther things shift and blur.
// With 8 samples, sample 2 has an angle of a quarter turn and sits apertureRadius straight up in
// the camera's own axes. Working from the stored pose, not the current one, keeps the offsets from
// adding up.
void HighResolutionCapture::SetAperturePose(int32_t sample) {
    const float angle = float(sample) / float(apertureSamples) * 3.1415927f * 2.0f;
    const Vector3 offset(std::cos(angle) * apertureRadius, std::sin(angle) * apertureRadius, 0.0f);
    const Vector3 focus = savedPosition + savedForward * focalDistance;
    ScriptRef<OrvexEngine::Transform> transform = captureCamera->get_transform();
    transform->set_position(savedCameraMatrix.MultiplyPoint3x4(offset));
    transform->LookAt(focus);
}

// Builds a perspective matrix for a near-plane window that need not be centred on the view axis.
// The m02 and m12 terms carry the off-centre part and are 0 for a symmetric window. Left and
// right, bottom and top, and near and far must each differ, or a division is by zero.
Matrix4x4 HighResolutionCapture::PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far) {
    Matrix4x4 m = Matrix4x4::get_identity();
    m.m00 = 2.0f * near / (right - left);
    m.m11 = 2.0f * near / (top - bottom);
    m.m02 = (right + left) / (right - left);
    m.m12 = (top + bottom) / (top - bottom);
    m.m22 = -(far + near) / (far - near);
    m.m23 = -(2.0f * far * near) / (far - near);
    // This row makes w the negated view depth, which gives the perspective divide; the identity's
    // 1 in m33 has to be cleared for that.
    m.m32 = -1.0f;
    m.m33 = 0.0f;
    return m;
}

// Slides the near-plane window by a fraction of a screen pixel without changing its size. If the
// window runs from -0.96 to 0.96 on a 1920-pixel screen, a pixel is 0.001 wide, and a shiftX of
// 0.5 moves both edges by -0.0005. The window goes left and down as the shifts grow, which is the
// direction OutputIndex counts in.
Matrix4x4 HighResolutionCapture::ShiftedProjection(float left, float right, float bottom, float top, float near, float far,
                                                   float shiftX, float shiftY) {
    const float pw = (right - left) / float(OrvexEngine::Screen::get_width());
    const float ph = (top - bottom) / float(OrvexEngine::Screen::get_height());
    return PerspectiveOffCenter(left - shiftX * pw, right - shiftX * pw, bottom - shiftY * ph, top - shiftY * ph, near, far);
}

void HighResolutionCapture::TakeSample(int32_t sample, float shiftX, float shiftY) {
    const Vector2 jitter = (*jitterOffsets)[sample];
    // The jitter is scaled down to cover one output pixel, not one screen pixel: at scale 2, an
    // offset of 0.5 becomes 0.25 of a screen pixel.
    const float sx = shiftX + jitter.x / float(scaleFactor);
    const float sy = shiftY + jitter.y / float(scaleFactor);
    captureCamera->set_projectionMatrix(ShiftedProjection(frustumLeft, frustumRight, frustumBottom, frustumTop,
                                                          captureCamera->get_nearClipPlane(),
                                                          captureCamera->get_farClipPlane(), sx, sy));
    // The read-back below takes the frame this call has just drawn, so the two must stay together
    // and in this order.
    captureCamera->Render();
    const float w = float(OrvexEngine::Screen::get_width());
    const float h = float(OrvexEngine::Screen::get_height());
    readbackTexture->ReadPixels(OrvexEngine::Rect(0, 0, w, h), 0, 0);
    readbackTexture->Apply();
}

// Averages jitterCount renders and returns the shared readbackTexture, so the caller must read the
// result before the next pass overwrites it. The sample argument is ignored, as Prepare has
// already fixed the count.
ScriptRef<OrvexEngine::Texture2D> HighResolutionCapture::RenderAntialiased(int32_t, float shiftX, float shiftY) {
    const int32_t w = sampleSum->GetLength(0);
    const int32_t h = sampleSum->GetLength(1);
    for (int32_t i = 0; i < jitterCount; ++i) {
        TakeSample(i, shiftX, shiftY);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const Color c = readbackTexture->GetPixel(x, y);
                Color& sum = (*sampleSum)(x, y);
                // The first sample replaces what the previous pass left in the sum, so no separate
                // clearing is needed.
                sum = i == 0 ? c : sum + c;
            }
    }
    // Writing the average into the RGB24 texture rounds it to 8 bits per channel.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) readbackTexture->SetPixel(x, y, (*sampleSum)(x, y) / float(jitterCount));
    readbackTexture->Apply();
    return readbackTexture;
}

// Does the same averaging as RenderAntialiased but leaves the result in sampleSum as floats, so no
// precision is lost before the aperture layers are weighted together. The texture ends up holding
// just the last sample.
void HighResolutionCapture::RenderAntialiasedToSum(float shiftX, float shiftY) {
    const int32_t w = sampleSum->GetLength(0);
    const int32_t h = sampleSum->GetLength(1);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) (*sampleSum)(x, y) = Color(0, 0, 0, 1);
    for (int32_t i = 0; i < jitterCount; ++i) {
        TakeSample(i, shiftX, shiftY);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) (*sampleSum)(x, y) = (*sampleSum)(x, y) + readbackTexture->GetPixel(x, y);
    }
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) (*sampleSum)(x, y) = (*sampleSum)(x, y) / float(jitterCount);
}

// Leaves its result in apertureSum, which is cleared at the start of each pass. Every aperture
// point costs a full set of jittered renders: 8 points with 4 offsets make 32 renders per pass.
// The camera stays at the last point afterwards.
void HighResolutionCapture::RenderDepthOfField(int32_t, float shiftX, float shiftY) {
    const int32_t w = apertureSum->GetLength(0);
    const int32_t h = apertureSum->GetLength(1);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) (*apertureSum)(x, y) = Color(0, 0, 0, 1);
    for (int32_t i = 0; i < apertureSamples; ++i) {
        SetAperturePose(i);
        RenderAntialiasedToSum(shiftX, shiftY);
        // sampleSum is overwritten for the next aperture point, so it must be added here. Capture
        // reads the weighted total as it stands, with no division afterwards.
        apertureWeights->AddWeightedLayer(apertureSum, sampleSum, w, h, i);
    }
}

// Meaningful only once Prepare has stored the earlier setting.
void HighResolutionCapture::RestoreAnisotropic() { OrvexEngine::QualitySettings::set_anisotropicFiltering(savedAnisotropic); }

// Each screen pixel covers a block of s by s output pixels, and pass (i, j) fills one cell of it,
// counted back from the far end because larger shifts look further left and down. At scale 2 on a
// 1920-wide screen, pixel (5, 3) in pass (0, 0) lands in row 7, column 11: 3840 * 7 + 11 = 26891.
// The 64-bit arithmetic leaves room for the caller's factor of 3.
int64_t HighResolutionCapture::OutputIndex(int32_t x, int32_t y, int32_t i, int32_t j) {
    const int64_t s = scaleFactor;
    const int64_t W = int64_t(sampleSum->GetLength(0)) * s;
    return W * (s * y + s - 1 - i) + (s * x + s - 1 - j);
}

void HighResolutionCapture::CaptureToTga() { Capture(false); }
void HighResolutionCapture::CaptureToJpeg() { Capture(true); }

void HighResolutionCapture::Capture(bool colours) {
    const int32_t w = OrvexEngine::Screen::get_width();
    const int32_t h = OrvexEngine::Screen::get_height();
    // Set before Prepare, which chooses the buffer by it. The value stays, so a direct call to
    // CaptureToTga or CaptureToJpeg also decides the format of later key presses.
    floatOutput = colours;
    if (!Prepare(w, h, antialiasSamples)) return;
    // Built after Prepare, which makes sure there is a live camera, and before anything moves it.
    // Every way out from here on restores the camera.
    CaptureRestore restore(*this, captureCamera->get_transform());
    // The field of view is the full vertical angle in degrees, so half of it in radians gives the
    // window's top edge. A near plane of 0.3 and 60 degrees give 0.3 * tan(30 degrees), about
    // 0.173; the aspect ratio then gives the sides.
    frustumTop = captureCamera->get_nearClipPlane() * std::tan(captureCamera->get_fieldOfView() * 0.5f * 0.017453292f);
    frustumBottom = -frustumTop;
    frustumLeft = frustumBottom * captureCamera->get_aspect();
    frustumRight = frustumTop * captureCamera->get_aspect();
    if (antialiasSamples < 1) antialiasSamples = 1;
    const int32_t s = scaleFactor;
    for (int32_t i = 0; i < s; ++i)
        for (int32_t j = 0; j < s; ++j) {
            // At scale 2 the shifts are 0 and 0.5 of a screen pixel, so the four passes together
            // sample every output pixel once.
            const float shiftX = float(j) / float(s);
            const float shiftY = float(i) / float(s);
            ScriptRef<OrvexEngine::Texture2D> pass;
            // With depth of field the result is in apertureSum and pass stays null, which is why
            // the pixel loop below picks its source by the same flag.
            if (depthOfField) RenderDepthOfField(antialiasSamples, shiftX, shiftY);
            else pass = RenderAntialiased(antialiasSamples, shiftX, shiftY);
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x) {
                    const Color c = depthOfField ? (*apertureSum)(x, y) : pass->GetPixel(x, y);
                    const int64_t k = OutputIndex(x, y, i, j);
                    // Bytes are stored blue, green, red, the order a 24-bit TGA expects. The
                    // conversion cuts off the fraction, so 0.5 becomes 127.
                    if (colours) {
                        (*colourImage)[int32_t(k)] = c;
                    } else {
                        (*byteImage)[int32_t(3 * k)] = uint8_t(c.b * 255.0f);
                        (*byteImage)[int32_t(3 * k + 1)] = uint8_t(c.g * 255.0f);
                        (*byteImage)[int32_t(3 * k + 2)] = uint8_t(c.r * 255.0f);
                    }
                }
        }
    const int32_t W = w * s;
    const int32_t H = h * s;
    // Uploading applies to JPEG alone; a TGA capture goes to a file whatever uploadInsteadOfSave
    // says.
    if (!colours) WriteTga(ToScript(Text(FolderPart()) + Text(BaseName()) + kTgaExtension), W, H, byteImage);
    else if (uploadInsteadOfSave) UploadJpeg(ToScript(Text(BaseName()) + kJpegExtension), W, H, colourImage);
    else SaveJpeg(ToScript(Text(FolderPart()) + Text(BaseName()) + kJpegExtension), W, H, colourImage);
}

void HighResolutionCapture::Update() {
    if (!OrvexEngine::Input::GetKeyDown(OrvexEngine::KeyCode(captureKey))) return;
    // Replaces outputFolder on every capture key press, so a value set elsewhere lasts only for
    // captures started directly. The closing slash is needed because the file name is appended as
    // it is.
    outputFolder = ToScript(Text(OrvexEngine::Application::get_persistentDataPath()) + "/");
    if (usePrintSize) ComputePrintScale();
    ComputeEstimates();
    // The coroutine captures later in the frame, so this path returns without the timing log.
    if (captureAtEndOfFrame) {
        StartCoroutine(ScriptRef<System::Collections::IEnumerator>(CaptureAtEndOfFrame().TakeObject()));
        return;
    }
    // The capture runs to its end inside this Update and holds up the frame. Real time is used so
    // that the game's time scale does not affect the figure.
    const float t0 = OrvexEngine::Time::get_realtimeSinceStartup();
    if (floatOutput) CaptureToJpeg();
    else CaptureToTga();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", OrvexEngine::Time::get_realtimeSinceStartup() - t0);
    LogLine(std::string("HighResolutionCapture: captured in ") + seconds + " seconds");
}

void HighResolutionCapture::RefreshEstimates() {
    if (usePrintSize) ComputePrintScale();
    ComputeEstimates();
}

void HighResolutionCapture::ComputePrintScale() {
    ComputePrintScale(OrvexEngine::Screen::get_width(), OrvexEngine::Screen::get_height());
}

// Divides the print width by the width the screen would have at printDpi. With 24 at 300 dpi on a
// 1920-pixel screen, 24 / 6.4 = 3.75 becomes a scale of 3 and an outputWidth of 5760. The fraction
// is dropped, so the print can come out below the requested density.
void HighResolutionCapture::ComputePrintScale(int32_t screenWidth, int32_t screenHeight) {
    // A print size of no number, or one no integer holds, saturates as the script's conversion does.
    scaleFactor = ScriptFloatToInt32(printWidth / (float(screenWidth) / float(printDpi)));
    outputWidth = SaturatedProduct({screenWidth, scaleFactor});
    outputHeight = SaturatedProduct({screenHeight, scaleFactor});
}

// Multiplies the counts in the settings. Scale 2 with 8 antialiasing samples gives 32 renders and
// about 13.1 seconds; 8 aperture samples on top give 256 renders and about 105 seconds.
void HighResolutionCapture::ComputeEstimates() {
    renderCount = depthOfField ? SaturatedProduct({scaleFactor, scaleFactor, antialiasSamples, apertureSamples})
                               : SaturatedProduct({scaleFactor, scaleFactor, antialiasSamples});
    estimatedSeconds = float(renderCount) * kSecondsPerRender;
}

// Waits until the frame has been drawn, so the capture's own renders do not mix with it, then
// captures in one go. Yielding null afterwards lets one more frame pass before the coroutine ends.
Enumerator HighResolutionCapture::CaptureAtEndOfFrame() {
    auto endOfFrame = New<OrvexEngine::WaitForEndOfFrame>();
    co_yield endOfFrame;
    if (floatOutput) CaptureToJpeg();
    else CaptureToTga();
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

// Puts the output size and the current time in the name, as in Capture_3840x2160_ followed by the
// time for a 1920x1080 screen at scale 2. Capture calls it after Prepare has raised the scale to
// at least 1. With the default format, two captures of one size within the same second get the
// same name.
HighResolutionCapture::Str HighResolutionCapture::BaseName() {
    const int32_t W = OrvexEngine::Screen::get_width() * scaleFactor;
    const int32_t H = OrvexEngine::Screen::get_height() * scaleFactor;
    return ToScript(Text(fileNamePrefix) + kSeparator + std::to_string(W) + kSizeSeparator + std::to_string(H) + kSeparator +
               System::DateTime::get_Now().ToString(Text(dateFormat)));
}

// The variable's value is joined straight onto outputFolder, so any separator must be part of one
// of them. A variable that is not set adds nothing.
HighResolutionCapture::Str HighResolutionCapture::FolderPart() {
    const std::string variable = Text(folderVariable);
    const std::string prefix = variable.empty() ? std::string() : Text(System::Environment::GetEnvironmentVariable(folderVariable));
    return ToScript(prefix + Text(outputFolder));
}

// Writes an 18-byte header and then the raw pixels, replacing a file of the same name. Header
// bytes left at zero mean no colour map and a bottom-left origin, which suits an image whose row 0
// is the lowest.
void HighResolutionCapture::WriteTga(const Str& path, int32_t width, int32_t height, const Bytes& bytes) {
    auto file = New<System::IO::FileStream>(path, System::IO::FileMode::Create, System::IO::FileAccess::Write);
    Bytes header = ScriptArrayOf<uint8_t>::Create(18);
    (*header)[2] = 2;
    (*header)[12] = uint8_t(width & 0xFF);
    (*header)[13] = uint8_t((width >> 8) & 0xFF);
    (*header)[14] = uint8_t(height & 0xFF);
    (*header)[15] = uint8_t((height >> 8) & 0xFF);
    (*header)[16] = 24;
    // Sizes are stored low byte first: 3840 is 0x0F00, written as 0x00, 0x0F. Each side has just
    // two bytes, so it must stay below 65536.
    WriteAll(*file, header);
    WriteAll(*file, bytes);
    file->Close();
}

// The clamped quality is written back to the field. Encode has to run before GetBytes has a result
// to give.
HighResolutionCapture::Bytes HighResolutionCapture::EncodeJpeg(int32_t width, int32_t height, const Colours& pixels) {
    jpegQuality = OrvexEngine::Mathf::Clamp(jpegQuality, 0.0f, 100.0f);
    auto encoder = New<MeshKit::JpegEncoder>(pixels, width, height, jpegQuality);
    encoder->Encode();
    return encoder->GetBytes();
}

void HighResolutionCapture::SaveJpeg(const Str& path, int32_t width, int32_t height, const Colours& pixels) {
    auto file = New<System::IO::FileStream>(path, System::IO::FileMode::Create, System::IO::FileAccess::Write);
    WriteAll(*file, EncodeJpeg(width, height, pixels));
    file->Close();
}

void HighResolutionCapture::UploadJpeg(const Str& name, int32_t width, int32_t height, const Colours& pixels) {
    Upload(EncodeJpeg(width, height, pixels), uploadUrl, name);
}

void HighResolutionCapture::Upload(const Bytes& bytes, const Str& url, const Str& name) {
    // Nothing leaves the machine until an address is configured.
    if (Text(url).empty()) {
        LogWarningLine("HighResolutionCapture: no upload address is set; the capture is not posted");
        return;
    }
    LogLine("HighResolutionCapture: uploading");
    // The routine keeps running after this call returns, so the byte count logged next says what
    // was handed over, not that the server accepted it.
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(UploadRoutine(bytes, url, name).TakeObject()));
    LogLine("HighResolutionCapture: bytes posted " + std::to_string(bytes->GetLength()));
}

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references could dangle once it resumes.
Enumerator HighResolutionCapture::UploadRoutine(Bytes bytes, Str url, Str name) {
    auto form = New<OrvexEngine::WebForm>();
    form->AddField(ToScript("action"), ToScript("capture"));
    form->AddField(ToScript("source"), ToScript("HighResolutionCapture"));
    form->AddBinaryData(ToScript("file"), bytes, name, ToScript("image/jpeg"));
    LogLine("HighResolutionCapture: posting to " + Text(url));
    auto request = New<OrvexEngine::WWW>(url, form);
    // Hands the request to the engine and resumes when it has finished, so the error is read only
    // after that.
    co_yield request;
    if (request->get_error()) {
        LogErrorLine("HighResolutionCapture: the upload failed");
        LogErrorLine(Text(request->get_error()));
        co_return;
    }
    if (request->get_uploadProgress() == 1.0f && request->get_isDone()) {
        auto wait = New<OrvexEngine::WaitForSeconds>(5.0f);
        co_yield wait;
    }
}

// Posts without the source field and logs both the response and the error whatever the outcome; a
// null error is logged as empty text.
Enumerator HighResolutionCapture::UploadSimpleRoutine(Bytes bytes, Str url, Str name) {
    LogLine("HighResolutionCapture: uploading " + Text(name));
    auto form = New<OrvexEngine::WebForm>();
    form->AddField(ToScript("action"), ToScript("capture"));
    form->AddBinaryData(ToScript("file"), bytes, name, ToScript("image/jpeg"));
    LogLine("HighResolutionCapture: posting to " + Text(url));
    auto request = New<OrvexEngine::WWW>(url, form);
    co_yield request;
    LogLine("HighResolutionCapture: response " + Text(request->get_text()));
    LogLine("HighResolutionCapture: error " + Text(request->get_error()));
}

}  // namespace Game

// Lists what the script runtime can find by name, including the private Update. Helpers such as
// Capture, TakeSample and OutputIndex are not registered and can be called from C++ alone.
ORVEX_REGISTER(Game::HighResolutionCapture, Game::kGameImage, "", "HighResolutionCapture") {
    c.field(ORVEX_FIELD(Public, captureCamera)).field(ORVEX_FIELD(Public, fileNamePrefix)).field(ORVEX_FIELD(Public, dateFormat))
     .field(ORVEX_FIELD(Public, folderVariable)).field(ORVEX_FIELD(Public, outputFolder))
     .field(ORVEX_FIELD(Public, jitterOffsets)).field(ORVEX_FIELD(Public, readbackTexture))
     .field(ORVEX_FIELD(Public, sampleSum)).field(ORVEX_FIELD(Public, apertureSum)).field(ORVEX_FIELD(Public, byteImage))
     .field(ORVEX_FIELD(Public, colourImage)).field(ORVEX_FIELD(Public, apertureWeights)).field(ORVEX_FIELD(Public, uploadUrl))
     .field(ORVEX_FIELD(Public, captureKey)).field(ORVEX_FIELD(Public, scaleFactor)).field(ORVEX_FIELD(Public, jitterSpread))
     .field(ORVEX_FIELD(Public, antialiasSamples)).field(ORVEX_FIELD(Public, captureAnisotropic))
     .field(ORVEX_FIELD(Public, randomJitter)).field(ORVEX_FIELD(Public, depthOfField)).field(ORVEX_FIELD(Public, focalDistance))
     .field(ORVEX_FIELD(Public, apertureSamples)).field(ORVEX_FIELD(Public, apertureRadius))
     .field(ORVEX_FIELD(Public, usePrintSize)).field(ORVEX_FIELD(Public, printDpi)).field(ORVEX_FIELD(Public, printWidth))
     .field(ORVEX_FIELD(Public, renderCount)).field(ORVEX_FIELD(Public, estimatedSeconds))
     .field(ORVEX_FIELD(Public, outputWidth)).field(ORVEX_FIELD(Public, outputHeight))
     .field(ORVEX_FIELD(Public, captureAtEndOfFrame)).field(ORVEX_FIELD(Public, frustumLeft))
     .field(ORVEX_FIELD(Public, frustumRight)).field(ORVEX_FIELD(Public, frustumTop)).field(ORVEX_FIELD(Public, frustumBottom))
     .field(ORVEX_FIELD(Public, jitterCount)).field(ORVEX_FIELD(Public, savedAnisotropic))
     .field(ORVEX_FIELD(Public, savedForward)).field(ORVEX_FIELD(Public, savedPosition))
     .field(ORVEX_FIELD(Public, savedCameraMatrix)).field(ORVEX_FIELD(Public, floatOutput))
     .field(ORVEX_FIELD(Public, jpegQuality)).field(ORVEX_FIELD(Public, uploadInsteadOfSave))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Public, Prepare), {"width", "height", "sampleCount"})
     .method(ORVEX_METHOD(Public, StoreCameraPose), {"camera"}).method(ORVEX_METHOD(Public, SetAperturePose), {"sample"})
     .method(ORVEX_METHOD(Public, RestoreAnisotropic)).method(ORVEX_METHOD(Public, CaptureToTga))
     .method(ORVEX_METHOD(Public, CaptureToJpeg)).method(ORVEX_METHOD(Public, RefreshEstimates))
     .method(ORVEX_METHOD(Public, ComputeEstimates)).method(ORVEX_METHOD(Public, CaptureAtEndOfFrame))
     .method(ORVEX_METHOD(Public, Upload), {"bytes", "url", "name"})
     .method(ORVEX_METHOD(Public, UploadRoutine), {"bytes", "url", "name"})
     .method(ORVEX_METHOD(Public, UploadSimpleRoutine), {"bytes", "url", "name"});
}
