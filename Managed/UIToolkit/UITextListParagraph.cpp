/*
 * Registers the paragraph class with the script runtime as a type nested in the text list, with
 * both fields public.
 */
#include "Managed/UIToolkit/UITextListParagraph.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::UITextList::Paragraph, UIToolkit::kUIToolkitImage, "", "Paragraph") {
    c.nestedIn<UIToolkit::UITextList>()
     .field(ORVEX_FIELD(Public, text)).field(ORVEX_FIELD(Public, lines))
     .ctor(ORVEX_METHOD(Public, ctor));
}
