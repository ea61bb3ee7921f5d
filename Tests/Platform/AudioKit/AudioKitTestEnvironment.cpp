// The kit's mixer thread starts through the core's thread wrapper, which needs engine memory.
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);

}}  // namespace ::ORVEX_FILE_ID
