/*
 * Appends each handled event, as an integer, to one static list shared by all instances, so a test
 * needs no reference to the machine, and events nobody takes stay there for the next test.
 */
#include "Tests/Managed/Game/RecordingFSM.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

std::vector<int32_t>& RecordingFSM::Heard() {
    static std::vector<int32_t> heard;
    return heard;
}

std::vector<int32_t> RecordingFSM::Take() {
    std::vector<int32_t> taken;
    taken.swap(Heard());
    return taken;
}

void RecordingFSM::HandleEvent(FSMEvent event) { Heard().push_back(static_cast<int32_t>(event)); }

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::RecordingFSM, OrvexTest::kTestScriptsImage, "", "RecordingFSM") {
    c.method(ORVEX_METHOD(Public, HandleEvent), {"event"});
}
