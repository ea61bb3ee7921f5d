#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/SecondaryScriptsImages.h"

template <> Generator ScriptGenerator::Promise::get_return_object() {
    auto g = ScriptRef<ScriptGenerator>::FromObject(CreateScriptObject(ScriptGenerator::StaticClass()).Object());
    g->body.Adopt(std::coroutine_handle<ScriptGenerator::Promise>::from_promise(*this), *this);
    g->owner = ScriptRef<ScriptObject>::FromObject(owner);
    enumerator = g.Get();
    return Generator(std::move(g));
}

ScriptRef<System::Collections::IEnumerator> ScriptGenerator::GetEnumerator() {
    return ScriptRef<System::Collections::IEnumerator>(this);
}

bool ScriptGenerator::MoveNext() {
    if (state == kFinished || body.Done()) {
        state = kFinished;
        return false;
    }
    const int32_t point = state == kNew ? kFirstResumePoint : Orvex::Script::NextResumeState(state);
    state = kFinished;   // a body that throws ends the generator
    ScriptRef<ScriptObject> self(this);
    if (!body.Resume()) return false;
    state = point;
    return true;
}

void ScriptGenerator::Reset() { RaiseSystemException("NotSupportedException", "Specified method is not supported."); }

void ScriptGenerator::Dispose() {
    state = kFinished;
    body.Destroy();
}

ORVEX_REGISTER(ScriptGenerator, SecondaryScripts::kSupportImage, "SecondaryScripts.Support", "ScriptGenerator") {
    c.implements<System::Collections::IEnumerable>().implements<System::Collections::IEnumerator>()
     .implements<System::IDisposable>()
     .field(ORVEX_FIELD(Private, owner)).field(ORVEX_FIELD(Private, current)).field(ORVEX_FIELD(Private, state))
     .method(ORVEX_METHOD(Public, GetEnumerator)).method(ORVEX_METHOD(Public, MoveNext))
     .method(ORVEX_METHOD(Public, get_Current)).method(ORVEX_METHOD(Public, Reset)).method(ORVEX_METHOD(Public, Dispose));
}
