// Engine memory for the whole executable.
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);

}}  // namespace ::ORVEX_FILE_ID
