/*
 * Turns decoded JSON objects from the cloud store plugin into typed document records and lists of
 * them. FromJsonList builds one record per list element, and the record's constructor reads its
 * members through MemberText, which hands them over as text for each field to parse.
 */
#include "Managed/Plugins/iCloudDocument.h"

#include "Managed/Plugins/JsonDictionary.h"
#include "Managed/Plugins/JsonList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// The text form of the member's value, or null when the member is absent.
ScriptRef<ScriptString> MemberText(const ScriptRef<Plugins::JsonDictionary>& values, const char* name) {
    // Null stands for an absent member only. A member that is present with a null value still
    // gives a string object, so the constructor assigns or parses it instead of keeping the
    // default.
    ScriptRef<ScriptObject> value;
    if (!values->TryGetValue(ScriptString::FromUtf8(name), value)) return nullptr;
    return value ? value->ToString() : ScriptRef<ScriptString>(""_s);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void iCloudDocument::ctor(const ScriptRef<JsonDictionary>& values) {
    using ORVEX_FILE_ID::MemberText;
    if (ScriptRef<ScriptString> text = MemberText(values, "filename")) filename = text;
    if (ScriptRef<ScriptString> text = MemberText(values, "isDownloaded")) isDownloaded = System::Boolean::Parse(text);
    // The seconds may have a fraction and are added to midnight of 1 January 1970: 86400 gives 2
    // January 1970, 00:00. The start is marked as UTC first because the sum keeps the kind of the
    // time it is added to.
    if (ScriptRef<ScriptString> text = MemberText(values, "contentChangedDate"))
        contentChangedDate = System::DateTime::SpecifyKind(System::DateTime::FromParts(1970, 1, 1, 0, 0, 0), System::DateTimeKind::Utc).AddSeconds(System::Double::Parse(text));
}

ScriptRef<iCloudDocument::Documents> iCloudDocument::FromJsonList(const ScriptRef<JsonList>& list) {
    ScriptRef<Documents> documents = New<Documents>();
    // Elements are converted in order, and one that fails ends the whole conversion, so a caller
    // gets the full list or none.
    for (int32_t i = 0; i < list->get_Count(); ++i) documents->Add(New<iCloudDocument>(script_cast<JsonDictionary>(list->get_Item(i))));
    return documents;
}

ScriptRef<ScriptString> iCloudDocument::ToString() {
    return ScriptString::FromUtf8("[iCloudDocument] " + ToUtf8(filename) + ", downloaded: " + (isDownloaded ? "True" : "False") +
                                  ", changed: " + contentChangedDate.ToString());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::iCloudDocument, Plugins::kPluginsImage, "", "iCloudDocument") {
    c.field(ORVEX_FIELD(Public, filename)).field(ORVEX_FIELD(Public, isDownloaded)).field(ORVEX_FIELD(Public, contentChangedDate))
     .ctor(ORVEX_METHOD(Public, ctor), {"values"}).method(ORVEX_STATIC_METHOD(Public, FromJsonList), {"list"})
     .method(ORVEX_METHOD(Public, ToString));
}
