/*
 * Maps a colour name to a fixed colour and applies it to the widget on the same object, which is
 * looked up when first needed and then kept.
 */
#include "Managed/UIToolkit/ColorChoiceReceiver.h"

#include <string>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;

struct NamedColor { const char* name; Color color; };
// These names are matched exactly, including case, so a list offering choices must spell them as
// here.
const NamedColor kColors[] = {
    {"White", Color(1, 1, 1, 1)}, {"Red", Color::get_red()}, {"Green", Color(0, 1, 0, 1)}, {"Blue", Color(0, 0, 1, 1)},
    {"Yellow", Color::get_yellow()}, {"Cyan", Color::get_cyan()}, {"Magenta", Color::get_magenta()},
};

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

void ColorChoiceReceiver::OnSelectionChange(const ScriptRef<ScriptString>& val) {
    // Looking the widget up on demand needs no earlier setup call, and replaces one that has since
    // been destroyed.
    if (!IsAlive(mWidget)) mWidget = GetComponent<UIWidget>();
    if (!IsAlive(mWidget) || !val) return;
    const std::string name = val->ToUtf8();
    // A name outside the table leaves the widget's colour unchanged.
    for (const auto& named : ORVEX_FILE_ID::kColors)
        if (name == named.name) mWidget->set_color(named.color);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::ColorChoiceReceiver, UIToolkit::kUIToolkitImage, "", "ColorChoiceReceiver") {
    c.field(ORVEX_FIELD(Private, mWidget)).ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, OnSelectionChange), {"val"});
}
