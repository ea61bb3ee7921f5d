// Engine memory and a shader cache folder of its own for the whole executable.
#include "Tests/Support/GLTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new OrvexTest::GLTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID
