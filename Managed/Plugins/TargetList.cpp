/*
 * Builds the bracketed text form of a target list: ToString gathers one name per record, in list
 * order, and Wrapped joins them.
 */
#include "Managed/Plugins/TargetList.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins::TargetKit {

// The separator goes before each item but the first: "a" and "b" give "[a, b]", one item gives
// "[a]" and none gives "[]".
std::string TargetList::Wrapped(const std::vector<std::string>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : ", ") + items[i];
    return text + "]";
}

ScriptRef<ScriptString> TargetList::ToString() {
    std::vector<std::string> names;
    // A record whose game object is null or destroyed still takes its place, as the missing-object
    // word, so the entries match the list's count.
    for (const Target& target : *this)
        names.push_back(OrvexEngine::Object::op_Implicit(target.gameObject) ? target.gameObject->get_name()->ToUtf8()
                                                                            : std::string(kMissingObjectWord));
    return ScriptString::FromUtf8(Wrapped(names));
}

}  // namespace Plugins::TargetKit

ORVEX_REGISTER(Plugins::TargetKit::TargetList, Plugins::kPluginsImage, "TargetKit", "TargetList") {
    using Plugins::TargetKit::TargetList;
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void())).ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<TargetList>&)), {"other"})
     .method(ORVEX_METHOD(Public, ToString));
}
