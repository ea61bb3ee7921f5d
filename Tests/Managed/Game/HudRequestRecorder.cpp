#include "Tests/Managed/Game/HudRequestRecorder.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

void HudRequestRecorder::ResumeFromPause() { requests.push_back("ResumeFromPause"); }
void HudRequestRecorder::QuitToMap() { requests.push_back("QuitToMap"); }
void HudRequestRecorder::OnRetryPressed() { requests.push_back("OnRetryPressed"); }

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::HudRequestRecorder, OrvexTest::kTestScriptsImage, "", "HudRequestRecorder") {
    c.method(ORVEX_METHOD(Public, ResumeFromPause)).method(ORVEX_METHOD(Public, QuitToMap))
     .method(ORVEX_METHOD(Public, OnRetryPressed));
}
