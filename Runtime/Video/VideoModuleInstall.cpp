// Hands the video texture list's frame, pause and stop steps to the audio module, which the
// player loop and shutdown reach them through, and registers the webcam texture class.
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Video/BaseVideoTexture.h"
#include "Runtime/Video/WebCamTexture.h"

namespace { namespace ORVEX_FILE_ID {

const bool s_Installed = (SetVideoTextureCalls({&StopVideoTextures, &UpdateVideoTextures, &PauseVideoTextures}), true);

}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER_CLASS_CALLBACKS(WebCamTexture, kClassWebCamTexture, &WebCamTexture::RegisterClass, nullptr, nullptr, nullptr)
