// The audio module beside the second language's engine, for the tests that play sounds.
#include <gtest/gtest.h>

#include "Runtime/Audio/AudioModule.h"

namespace { namespace ORVEX_FILE_ID {

class AudioModuleEnvironment : public testing::Environment {
public:
    void SetUp() override { InitializeAudioModule(); }
    void TearDown() override { CleanupAudioModule(); }
};

testing::Environment* const s_Audio = testing::AddGlobalTestEnvironment(new AudioModuleEnvironment);

}}  // namespace ::ORVEX_FILE_ID
