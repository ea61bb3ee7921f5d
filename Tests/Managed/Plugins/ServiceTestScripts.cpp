#include "Tests/Managed/Plugins/ServiceTestScripts.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/CallbackManagerBase.h"
#include "Managed/Plugins/MainThreadDispatcher.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace TestScripts {

std::vector<std::string>& ServiceRecorder::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

void ServiceRecorder::HearText(const ScriptRef<ScriptString>& text) {
    Heard().push_back(get_gameObject()->get_name()->ToUtf8() + ":" + (text ? text->ToUtf8() : "null"));
}
void ServiceRecorder::HearNothing() { Heard().push_back(get_gameObject()->get_name()->ToUtf8()); }
void ServiceRecorder::HearStatic(const ScriptRef<ScriptString>& text) { Heard().push_back("static:" + text->ToUtf8()); }
void ServiceRecorder::HearFlag(bool value) { Heard().push_back(value ? "flag true" : "flag false"); }
void ServiceRecorder::HearKeys(const ScriptRef<System::List<ScriptRef<ScriptObject>>>& keys) {
    std::string line = "keys";
    for (int32_t i = 0; i < keys->get_Count(); ++i) line += (i ? "," : " ") + keys->get_Item(i)->ToString()->ToUtf8();
    Heard().push_back(line);
}
void ServiceRecorder::HearDocuments(const ScriptRef<Plugins::iCloudDocument::Documents>& documents) {
    Heard().push_back("documents " + std::to_string(documents->get_Count()));
    for (int32_t i = 0; i < documents->get_Count(); ++i) Heard().push_back(documents->get_Item(i)->ToString()->ToUtf8());
}
void ServiceRecorder::HearIdentity() { Heard().push_back("identity"); }
void ServiceRecorder::FirstAction() { Heard().push_back("action 1"); }
void ServiceRecorder::SecondAction() { Heard().push_back("action 2"); }
void ServiceRecorder::ChainedAction() {
    Heard().push_back("chained");
    Plugins::CallbackManagerBase::get_Dispatcher()->Enqueue(
        BindStaticDelegate<System::Action<>, ServiceRecorder>("FirstAction"));
}
void ServiceRecorder::FailingAction() { RaiseSystemException("InvalidOperationException", "action failed"); }

}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::ServiceRecorder, OrvexTest::kTestScriptsImage, "Services", "ServiceRecorder") {
    c.method(ORVEX_METHOD(Public, HearText), {"text"}).method(ORVEX_METHOD(Public, HearNothing))
     .method(ORVEX_STATIC_METHOD(Public, HearStatic), {"text"}).method(ORVEX_STATIC_METHOD(Public, HearFlag), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, HearKeys), {"keys"}).method(ORVEX_STATIC_METHOD(Public, HearDocuments), {"documents"})
     .method(ORVEX_STATIC_METHOD(Public, HearIdentity))
     .method(ORVEX_STATIC_METHOD(Public, FirstAction)).method(ORVEX_STATIC_METHOD(Public, SecondAction))
     .method(ORVEX_STATIC_METHOD(Public, ChainedAction)).method(ORVEX_STATIC_METHOD(Public, FailingAction));
}
