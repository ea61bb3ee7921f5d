// Reads arbitrary bytes as a movie clip file, then decodes its frames as a movie reader does.
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "Platform/GL/GLTextureCache.h"
#include "Platform/Media/MovieClip.h"
#include "Platform/Media/VideoAsset.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/orvex-movieclip-fuzz-" + std::to_string(getpid());
    if (!WriteBytesToFile(data, size, path)) std::abort();
    OrvexTest::LogCapture log;
    MovieClipInfo info;
    std::vector<std::vector<uint8_t>> frames;
    const bool ok = ReadMovieClipFrames(path, info, frames);
    // A refusal says why; a clip has a size, a rate and every frame it counts.
    if (!ok && log.Get().empty()) std::abort();
    if (ok && (info.width < 1 || info.height < 1 || info.framesPerSecond < 1 || frames.size() != size_t(info.frameCount))) std::abort();
    if (ok) {
        // Every frame handed out has the clip's size; one that has not ends the reading, said why.
        DeviceError error;
        std::unique_ptr<MediaAssetReader> reader = MediaAssetReader::Create(*MediaVideoAsset::Create("file://" + path), error);
        if (!reader) std::abort();
        const size_t logged = log.Get().size();
        int handedOut = 0;
        while (std::unique_ptr<MediaSampleBuffer> frame = reader->CopyNextSampleBuffer()) {
            if (OrvexGetPixelBufferWidth(frame->imageBuffer) != info.width || OrvexGetPixelBufferHeight(frame->imageBuffer) != info.height)
                std::abort();
            ++handedOut;
        }
        const bool allFrames = handedOut == info.frameCount;
        if (reader->Reading() || log.Get().size() != logged + (allFrames ? 0 : 1)) std::abort();
    }
    std::remove(path.c_str());
    return 0;
}
