#include "Platform/ScriptRuntime/ClassLibrary/ComponentModel/DescriptionAttribute.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace System::ComponentModel {

void DescriptionAttribute::ctor() { descriptionValue = ""_s; }

void DescriptionAttribute::ctor(const ScriptRef<ScriptString>& description) { descriptionValue = description; }

}  // namespace System::ComponentModel

ORVEX_REGISTER(System::ComponentModel::DescriptionAttribute, kCoreLibraryImage, "System.ComponentModel", "DescriptionAttribute") {
    c.field(ORVEX_FIELD(Private, descriptionValue))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void())).ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"description"})
     .method(ORVEX_METHOD(Public, get_Description));
}
