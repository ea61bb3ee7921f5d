/*
 * Drives a capture session against the headless device and checks which cameras, presets and
 * frames come out. The device is shared by the whole process, so a test installs its camera list
 * first and only then builds a RecordingSession, which takes the first camera as its input. Device
 * ticks then move frames from the camera through the session to the output, whose delegate copies
 * what it sees into a list that the test reads. The delegate runs on a named queue's thread, or on
 * the main thread when the queue is null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/GL/GLTextureCache.h"
#include "Platform/Media/CaptureDevice.h"
#include "Platform/Media/CaptureSession.h"
#include "Platform/Media/MediaDispatchQueue.h"

namespace { namespace ORVEX_FILE_ID {

// Starts the device again with a new profile without stopping it first, so a test may call this
// several times to swap cameras or OS version under objects that already exist.
void StartDevice(const std::vector<DeviceCamera>& cameras, const std::string& os = "6.0") {
    DeviceProfile profile;
    profile.osVersion = os;
    profile.cameras = cameras;
    GetDevice().Start(profile, true, 0, 0);
}

DeviceCamera Camera(const std::string& name, bool front, int width, int height) {
    DeviceCamera camera;
    camera.name = name;
    camera.frontFacing = front;
    camera.maxWidth = width;
    camera.maxHeight = height;
    return camera;
}

// Holds plain copies of what the delegate saw, since the pixels are only read between the lock and
// the unlock.
struct Frame {
    int width = 0, height = 0;
    std::string queue;
    bool mainThread = false;
    uint8_t topLeft[4] = {}, bottomRight[4] = {};
};

// A session on the first camera whose frames are recorded by the delegate.
struct RecordingSession {
    // The device needs at least one camera by now, as at(0) throws on an empty list. The delegate
    // captures this, so the object has to stay where it was built.
    explicit RecordingSession(std::shared_ptr<MediaDispatchQueue> queue) {
        // Taken here because inside the delegate the current thread is the delivering one.
        const std::thread::id main = std::this_thread::get_id();
        output->SetSampleBufferDelegate(
            [this, main](OrvexPixelBuffer* buffer) {
                Frame frame;
                frame.width = OrvexGetPixelBufferWidth(buffer);
                frame.height = OrvexGetPixelBufferHeight(buffer);
                frame.queue = MediaDispatchQueue::CurrentQueueName();
                frame.mainThread = std::this_thread::get_id() == main;
                const uint8_t* pixels = OrvexLockPixelBuffer(buffer, kOrvexPixelBufferReadOnly);
                const int rowBytes = OrvexGetPixelBufferBytesPerRow(buffer);
                for (int c = 0; c < 4; ++c) {
                    frame.topLeft[c] = pixels[c];
                    // Rows are stepped by the buffer's own row size, which may exceed width * 4.
                    // For a 192 x 144 frame the last pixel starts at 143 * rowBytes + 764.
                    frame.bottomRight[c] = pixels[(frame.height - 1) * rowBytes + (frame.width - 1) * 4 + c];
                }
                OrvexUnlockPixelBuffer(buffer, kOrvexPixelBufferReadOnly);
                frames.push_back(frame);
            },
            std::move(queue));
        session.AddInput(MediaVideoCaptureDevices().at(0));
        session.AddOutput(output);
    }
    // Members are destroyed in reverse order, frames first, so the session has to stop before that
    // or a late delegate call would write to a dead vector.
    ~RecordingSession() { session.StopRunning(); }
    std::shared_ptr<MediaVideoDataOutput> output = std::make_shared<MediaVideoDataOutput>();
    MediaCaptureSession session;
    std::vector<Frame> frames;
};

TEST(CaptureDevices, ListTheDeviceFileCamerasInOrder) {
    StartDevice({});
    EXPECT_TRUE(MediaVideoCaptureDevices().empty());
    StartDevice({Camera("Back", false, 1280, 720), Camera("Front", true, 640, 480)});
    const auto devices = MediaVideoCaptureDevices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0]->LocalizedName(), "Back");
    EXPECT_EQ(devices[0]->Position(), kMediaPositionBack);
    EXPECT_EQ(devices[1]->LocalizedName(), "Front");
    EXPECT_EQ(devices[1]->Position(), kMediaPositionFront);
    EXPECT_EQ(MediaVideoCaptureDevices()[0], devices[0]) << "an unchanged camera list keeps its devices";
    // The profile still names a camera, but on 3.1 capture is not available and the list comes
    // back empty.
    StartDevice({Camera("Back", false, 1280, 720)}, "3.1");
    EXPECT_FALSE(MediaCaptureAvailable());
    EXPECT_TRUE(MediaVideoCaptureDevices().empty());
}

TEST(CaptureSession, TakesOnlyPresetsTheCameraReaches) {
    StartDevice({Camera("Front", true, 640, 480)});
    RecordingSession recording(nullptr);
    MediaCaptureSession& session = recording.session;
    EXPECT_TRUE(session.CanSetSessionPreset(MediaPresetLow()));
    EXPECT_TRUE(session.CanSetSessionPreset(MediaPreset640x480()));
    EXPECT_FALSE(session.CanSetSessionPreset(MediaPreset1280x720()));
    EXPECT_FALSE(session.CanSetSessionPreset(nullptr));
    int width = 0, height = 0;
    session.FrameSize(width, height);
    EXPECT_EQ(width, 640) << "without a preset the camera's largest frames";
    // A preset the camera cannot reach is ignored, and the session keeps the null preset it had.
    session.SetSessionPreset(MediaPreset1280x720());
    EXPECT_EQ(session.SessionPreset(), nullptr);
    // The largest preset depends on the OS version: null on 4.3, present from the 5.0 profile.
    StartDevice({}, "4.3");
    EXPECT_EQ(MediaPreset1920x1080(), nullptr);
    StartDevice({}, "5.0");
    EXPECT_NE(MediaPreset1920x1080(), nullptr);
}

TEST(CaptureSession, SerialQueueFramesArriveOnTheQueueWithinTheirTick) {
    StartDevice({Camera("Back", false, 640, 480)});
    RecordingSession recording(std::make_shared<MediaDispatchQueue>("cameraQueue"));
    recording.session.SetSessionPreset(MediaPresetLow());
    for (int i = 0; i < 3; ++i) GetDevice().Tick();
    EXPECT_TRUE(recording.frames.empty()) << "nothing before the session runs";
    recording.session.StartRunning();
    // 1/30 s a frame: every second tick, from the first running one.
    for (int i = 0; i < 6; ++i) {
        GetDevice().Tick();
        // For i from 0 to 5 the expected count runs 1, 1, 2, 2, 3, 3. It is checked right after
        // the tick with no waiting here, so Tick may not return before the queue's delegate is
        // done.
        EXPECT_EQ(recording.frames.size(), size_t(i / 2 + 1)) << "tick " << i;
    }
    // Bound only after the loop, as a push_back may move the elements and leave a reference
    // dangling.
    const Frame& frame = recording.frames[0];
    EXPECT_EQ(frame.width, 192);
    EXPECT_EQ(frame.height, 144);
    EXPECT_EQ(frame.queue, "cameraQueue");
    EXPECT_FALSE(frame.mainThread);
    // Bytes lie in the order blue, green, red, alpha.
    const uint8_t red[4] = {0, 0, 255, 255}, white[4] = {255, 255, 255, 255};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(frame.topLeft[c], red[c]) << "the top row comes first, red at its left";
        EXPECT_EQ(frame.bottomRight[c], white[c]);
    }
    recording.session.StopRunning();
    // Two ticks span a whole frame duration, so a session still running would have to add a frame.
    GetDevice().Tick();
    GetDevice().Tick();
    EXPECT_EQ(recording.frames.size(), 3u);
}

TEST(CaptureSession, MainQueueFramesFollowTheFrameDuration) {
    StartDevice({Camera("Back", false, 640, 480)}, "7.0");
    RecordingSession recording(nullptr);
    MediaCaptureDevice& camera = *recording.session.Input();
    ASSERT_TRUE(camera.LockForConfiguration());
    EXPECT_FALSE(camera.LockForConfiguration()) << "one configuration lock at a time";
    // At 1/60 s a frame is due on each tick, so four ticks give four frames where the usual 1/30 s
    // would give two.
    camera.SetActiveMinFrameDuration(1.0 / 60.0);
    camera.UnlockForConfiguration();
    recording.session.StartRunning();
    for (int i = 0; i < 4; ++i) GetDevice().Tick();
    ASSERT_EQ(recording.frames.size(), 4u);
    EXPECT_TRUE(recording.frames[0].mainThread);
    EXPECT_EQ(recording.frames[0].queue, "");
    EXPECT_EQ(recording.frames[0].width, 640);
    // The camera keeps its configuration for the process, as a device's does.
    ASSERT_TRUE(camera.LockForConfiguration());
    camera.SetActiveMinFrameDuration(0);
    camera.UnlockForConfiguration();
}

TEST(CaptureSession, AFrameQueuedForAnOutputThatIsGoneIsDropped) {
    StartDevice({Camera("Back", false, 640, 480)});
    int calls = 0;
    auto output = std::make_shared<MediaVideoDataOutput>();
    output->SetSampleBufferDelegate([&](OrvexPixelBuffer*) { ++calls; }, nullptr);
    OrvexPixelBuffer* frame = OrvexCreatePixelBuffer(4, 4);
    output->Deliver(frame);
    OrvexReleasePixelBuffer(frame);
    // Drops the only owner the test holds while the frame still waits for the main thread's tick.
    // The delegate must then not run, so the waiting delivery cannot keep the output alive.
    output.reset();
    GetDevice().Tick();
    EXPECT_EQ(calls, 0);
}

}}  // namespace ::ORVEX_FILE_ID
