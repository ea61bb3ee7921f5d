/*
 * Maps a result code to a fixed English sentence by searching a constant table. The lookup has a
 * fallback both for codes outside the known range and for codes inside it that have no entry, so a
 * caller gets a string and not null. The strings are literals: they stay valid for the whole run
 * and must not be freed.
 */
#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

struct Entry {
    int code;
    const char* text;
};

// Entries are found by their code, not by their position, so their order is free; if a code
// appeared twice, the first entry would win.
constexpr Entry kTexts[] = {
    {kOk, "No errors."},
    {kErrBadCommand, "The call is not allowed on this kind of object."},
    {kErrAlreadyStarted, "The mixer is already running; close it first."},
    {kErrDsp, "An effect failed to process or could not be connected."},
    {kErrFileBad, "The file or data is corrupt or has an unexpected layout."},
    {kErrCouldNotSeek, "The position could not be reached in the data."},
    {kErrFileEof, "The end of the data was reached before the request was filled."},
    {kErrFileNotFound, "The file could not be found or opened."},
    {kErrUnsupported, "The operation is not supported on this sound or voice."},
    {kErrFormat, "The data is in a format no decoder of the kit accepts."},
    {kErrInitialization, "The call must come before the mixer is created or started."},
    {kErrNotInitialized, "The mixer has not been started."},
    {kErrInvalidHandle, "The handle no longer names a live object (a voice that ended or was stopped)."},
    {kErrInvalidParam, "A parameter is out of range or missing."},
    {kErrMemory, "Not enough memory, or a size too large to allocate."},
    {kErrNotReady, "The data is not available yet."},
    {kErrOutput, "The output could not be opened or written."},
    {kErrInternal, "An internal error of the kit."},
    {kErrTooManyChannels, "No voice is free and none may be taken over."},
};

}}  // namespace ::ORVEX_FILE_ID

const char* ResultText(int code) {
    using namespace ORVEX_FILE_ID;
    if (code < 0 || code > kLastResultCode) return "Unknown error.";
    for (const Entry& entry : kTexts)
        if (entry.code == code) return entry.text;
    // Reached by a code within the range that the table lacks, such as one newly added without a
    // text.
    return "An error without a more specific description.";
}

}  // namespace AudioKit
