// Reads arbitrary bytes as a movie clip file.
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "Platform/Media/MovieClip.h"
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
    std::remove(path.c_str());
    return 0;
}
