/*
 * Draws an immediate-mode overlay that asks the service for its state again on every GUI event and
 * stores nothing between events. Availability is checked first, then the record, and each failed
 * check draws one line and stops. Only with a record are the two status texts read and shown.
 */
#include "Managed/Game/ServiceStatusOverlay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/Plugins/OutsideServiceRecord.h"
#include "Managed/Plugins/OutsideServiceStatus.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

// The label text, then the status from the record's offset on, or a placeholder when there is none.
Str StatusLine(ScriptString* label, const Str& status, int32_t offset) {
    if (!status) return System::String::Concat(Str(label), Str("none"_s));
    // An offset of 3 turns "abcdef" into "def"; one beyond the text's length makes Substring
    // throw.
    return System::String::Concat(Str(label), System::String::Substring(status, offset));
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::GUI;
using OrvexEngine::Rect;
using Plugins::OutsideServiceStatus;

// A query that fails ends the event here; the engine logs the failure.
void ServiceStatusOverlay::OnGUI() {
    // Labels start 10 pixels from the left, so this width takes them to the right edge.
    const float width = static_cast<float>(OrvexEngine::Screen::get_width()) - 10.0f;
    if (!OutsideServiceStatus::IsAvailable()) {
        GUI::Label(Rect(10, 10, width, 20), "The service is not available"_s);
        return;
    }
    const ScriptRef<Plugins::OutsideServiceRecord> record = OutsideServiceStatus::CurrentRecord();
    if (!record) {
        GUI::Label(Rect(10, 10, width, 20), "The service has no status"_s);
        return;
    }
    // Both texts are fetched before anything is drawn, so a failure in either query leaves no
    // half-filled overlay.
    const Str first = OutsideServiceStatus::FirstStatus(record);
    const Str second = OutsideServiceStatus::SecondStatus(record);
    GUI::Label(Rect(10, 10, width, 20), StatusLine("Status: "_s, first, record->offset));
    GUI::Label(Rect(10, 25, width, 20), StatusLine("Detail: "_s, second, record->offset));
    // One missing text is enough to show the button, and the action runs only on the event in
    // which it is clicked.
    if (!first || !second)
        if (GUI::Button(Rect(10, 100, 100, 100), "Start"_s)) OutsideServiceStatus::StartAction();
}

}  // namespace Game

ORVEX_REGISTER(Game::ServiceStatusOverlay, Game::kGameImage, "", "ServiceStatusOverlay") { c.method(ORVEX_METHOD(Private, OnGUI)); }
