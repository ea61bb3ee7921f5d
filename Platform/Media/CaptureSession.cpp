/*
 * Runs camera capture from the device's tick. One static hook walks the registered sessions, makes
 * a test-pattern frame for each session that is due and hands it to that session's output. The
 * output queues a call that carries only its id and the frame, and the call looks the output up
 * again under a shared lock before it runs the delegate. The hook then waits for the serial queues
 * it used and drops its own references to the frames.
 */
#include "Platform/Media/CaptureSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/GL/GLTextureCache.h"
#include "Platform/Media/CameraTestPattern.h"
#include "Platform/Media/CaptureDevice.h"
#include "Platform/Media/MediaDispatchQueue.h"

namespace { namespace ORVEX_FILE_ID {

constexpr double kDefaultFrameDuration = 1.0 / 30.0;

const MediaSessionPreset kLow{192, 144};
const MediaSessionPreset kMedium{480, 360};
const MediaSessionPreset k640x480{640, 480};
const MediaSessionPreset k1280x720{1280, 720};
const MediaSessionPreset k1920x1080{1920, 1080};

// Outputs by id, so that a frame queued for an output that is gone meanwhile is dropped. The lock
// is held through each delegate call, so an output is never destroyed inside one.
std::recursive_mutex& OutputsMutex() {
    // Recursive because a delegate runs with the lock held: one that creates another output locks
    // it again on the same thread, which a plain mutex would not allow.
    static std::recursive_mutex mutex;
    return mutex;
}
std::unordered_map<uint64_t, MediaVideoDataOutput*>& Outputs() {
    static std::unordered_map<uint64_t, MediaVideoDataOutput*> outputs;
    return outputs;
}
// Ids count up and are not reused, so a call queued for a destroyed output cannot reach a newer
// one that happens to sit at the same address.
uint64_t s_NextOutputId = 1;

// Sessions in creation order; main thread only.
std::vector<MediaCaptureSession*>& Sessions() {
    static std::vector<MediaCaptureSession*> sessions;
    return sessions;
}

// One hook serves all sessions. A second registration would count each session's ticks twice and
// so double its frame rate.
void InstallTickHookOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    GetDevice().AddTickHook(&MediaCaptureSession::DeliverDueFrames);
}

// The caller owns the one reference to the returned frame and must release it; null means no
// buffer could be created. The fill uses the buffer's own row stride instead of assuming width
// times 4.
OrvexPixelBuffer* MakeFrame(int width, int height) {
    OrvexPixelBuffer* frame = OrvexCreatePixelBuffer(width, height);
    if (frame == nullptr) return nullptr;
    uint8_t* pixels = OrvexLockPixelBuffer(frame, kOrvexPixelBufferReadWrite);
    FillCameraTestPattern(pixels, width, height, OrvexGetPixelBufferBytesPerRow(frame));
    OrvexUnlockPixelBuffer(frame, kOrvexPixelBufferReadWrite);
    return frame;
}

}}  // namespace ::ORVEX_FILE_ID

// The presets are constants that live as long as the program, so a session can keep the bare
// pointer.
const MediaSessionPreset* MediaPresetLow() { return &ORVEX_FILE_ID::kLow; }
const MediaSessionPreset* MediaPresetMedium() { return &ORVEX_FILE_ID::kMedium; }
const MediaSessionPreset* MediaPreset640x480() { return &ORVEX_FILE_ID::k640x480; }
const MediaSessionPreset* MediaPreset1280x720() { return &ORVEX_FILE_ID::k1280x720; }
const MediaSessionPreset* MediaPreset1920x1080() {
    // atoi reads the leading digits only, so "4.3" gives 4 and null, while "5.0.1" gives 5.
    // Comparing numbers also places "10.2" after 5, which comparing text would not.
    return std::atoi(GetDevice().Profile().osVersion.c_str()) >= 5 ? &ORVEX_FILE_ID::k1920x1080 : nullptr;
}

MediaVideoDataOutput::MediaVideoDataOutput() {
    using namespace ORVEX_FILE_ID;
    std::lock_guard<std::recursive_mutex> lock(OutputsMutex());
    m_Id = s_NextOutputId++;
    Outputs()[m_Id] = this;
}

MediaVideoDataOutput::~MediaVideoDataOutput() {
    {
        std::lock_guard<std::recursive_mutex> lock(ORVEX_FILE_ID::OutputsMutex());
        ORVEX_FILE_ID::Outputs().erase(m_Id);
    }
    // Done after the lock is given up: if this is the last reference, the queue's destructor joins
    // its worker, and calls still queued there need the lock to finish. They find no entry for the
    // id and return.
    m_Queue.reset();
}

void MediaVideoDataOutput::SetSampleBufferDelegate(SampleBufferDelegate delegate,
                                                   std::shared_ptr<MediaDispatchQueue> queue) {
    std::lock_guard<std::recursive_mutex> lock(ORVEX_FILE_ID::OutputsMutex());
    // A frame that is already queued looks the delegate up when its call runs, so it goes to the
    // new delegate, or nowhere if that is empty.
    m_Delegate = std::move(delegate);
    m_Queue = std::move(queue);
}

void MediaVideoDataOutput::Deliver(OrvexPixelBuffer* frame) {
    const uint64_t id = m_Id;
    // Captures the id and not the output itself, which may be destroyed before the call runs.
    auto call = [id, frame] {
        using namespace ORVEX_FILE_ID;
        std::lock_guard<std::recursive_mutex> lock(OutputsMutex());
        auto found = Outputs().find(id);
        if (found != Outputs().end() && found->second->m_Delegate) found->second->m_Delegate(frame);
    };
    if (m_Queue) {
        m_Queue->Async(call);
        return;
    }
    // The main queue may run the call after DeliverDueFrames has released the frame, so the posted
    // task holds a reference of its own. It releases that even when the output is gone and the
    // delegate is not called.
    OrvexRetainPixelBuffer(frame);
    GetMainThreadQueue().Post([call, frame] {
        call();
        OrvexReleasePixelBuffer(frame);
    });
}

MediaCaptureSession::MediaCaptureSession() {
    ORVEX_FILE_ID::InstallTickHookOnce();
    ORVEX_FILE_ID::Sessions().push_back(this);
}

MediaCaptureSession::~MediaCaptureSession() {
    std::vector<MediaCaptureSession*>& sessions = ORVEX_FILE_ID::Sessions();
    // The find cannot miss, since the constructor adds each session once and sessions are not
    // copied; erasing at end() would be undefined.
    sessions.erase(std::find(sessions.begin(), sessions.end(), this));
}

bool MediaCaptureSession::AddInput(std::shared_ptr<MediaCaptureDevice> device) {
    if (!device || m_Input) return false;
    m_Input = std::move(device);
    return true;
}

void MediaCaptureSession::RemoveInput() { m_Input.reset(); }

bool MediaCaptureSession::AddOutput(std::shared_ptr<MediaVideoDataOutput> output) {
    if (!output || m_Output) return false;
    m_Output = std::move(output);
    return true;
}

void MediaCaptureSession::RemoveOutput() { m_Output.reset(); }

// Needs an input to measure against, so add the camera before choosing a preset. A 1280 x 720
// camera accepts 640 x 480 and refuses 1920 x 1080.
bool MediaCaptureSession::CanSetSessionPreset(const MediaSessionPreset* preset) const {
    return preset != nullptr && m_Input && preset->width <= m_Input->MaxWidth() &&
           preset->height <= m_Input->MaxHeight();
}

void MediaCaptureSession::SetSessionPreset(const MediaSessionPreset* preset) {
    // A refused preset is ignored and the earlier choice stays in force.
    if (CanSetSessionPreset(preset)) m_Preset = preset;
}

void MediaCaptureSession::StartRunning() {
    // Counting restarts only when the session was stopped, so the first tick after a start yields
    // a frame, and a repeated start does not disturb the rhythm.
    if (!m_Running) m_TicksRun = 0;
    m_Running = true;
}

void MediaCaptureSession::StopRunning() { m_Running = false; }

void MediaCaptureSession::FrameSize(int& width, int& height) const {
    width = m_Preset ? m_Preset->width : (m_Input ? m_Input->MaxWidth() : 0);
    height = m_Preset ? m_Preset->height : (m_Input ? m_Input->MaxHeight() : 0);
}

int MediaCaptureSession::TicksPerFrame() const {
    double duration = ORVEX_FILE_ID::kDefaultFrameDuration;
    if (m_Input && m_Input->ActiveMinFrameDuration() > 0)
        duration = m_Input->ActiveMinFrameDuration();
    else if (m_Output && m_Output->MinFrameDuration() > 0)
        duration = m_Output->MinFrameDuration();
    // At a refresh rate of 60, 1/25 s is 2.4 ticks and becomes 2, while 1/240 s is 0.25 and would
    // become 0. The minimum of 1 keeps the modulo in DeliverDueFrames from dividing by zero.
    return std::max(1, (int)std::lround(duration * kDeviceRefreshRate));
}

void MediaCaptureSession::DeliverDueFrames() {
    std::vector<OrvexPixelBuffer*> frames;
    std::vector<MediaDispatchQueue*> queues;
    for (MediaCaptureSession* session : ORVEX_FILE_ID::Sessions()) {
        if (!session->m_Running || !session->m_Input || !session->m_Output) continue;
        // The count rises on ticks that are not due as well: with 2 ticks per frame, counts 0, 2
        // and 4 deliver. Ticks without an input or output are not counted, because the check above
        // skips them.
        if (session->m_TicksRun++ % session->TicksPerFrame() != 0) continue;
        int width = 0, height = 0;
        session->FrameSize(width, height);
        OrvexPixelBuffer* frame = ORVEX_FILE_ID::MakeFrame(width, height);
        if (frame == nullptr) continue;
        session->m_Output->Deliver(frame);
        frames.push_back(frame);
        if (MediaDispatchQueue* queue = session->m_Output->DelegateQueue()) queues.push_back(queue);
    }
    // Frames reach their delegates within the tick they are due in, so that runs repeat.
    for (MediaDispatchQueue* queue : queues) queue->WaitUntilIdle();
    // Only now have the serial queues finished with the frames, as they hold no references. The
    // wait blocks the ticking thread, so a delegate on a serial queue must not itself wait for
    // that thread.
    for (OrvexPixelBuffer* frame : frames) OrvexReleasePixelBuffer(frame);
}
