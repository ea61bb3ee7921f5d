/*
 * Runs the script callbacks that the audio tests hang on the audio kit: filters that rewrite a
 * block, fail, or call back into the audio API, and readers that supply a clip's samples.
 * Callbacks and tests meet in the single record returned by AudioScripts(): a test stores the
 * objects to act on before sound runs, and the callbacks leave there what they saw. The
 * registrations at the end make the methods known to the script runtime by name, which a lookup
 * such as FindMethod("Fill") relies on.
 */
#include "Tests/Runtime/Audio/AudioTestScripts.h"

#include <utility>

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioListener.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace OrvexTest {

// One record serves the whole process, built on the first call. Nothing here resets it, so counts
// and pointers carry over from one test to the next until a test sets them again.
AudioScriptRecord& AudioScripts() {
    static AudioScriptRecord record;
    return record;
}

}  // namespace OrvexTest

namespace { namespace ORVEX_FILE_ID {

void Record(ScriptArray& data, int channels) {
    OrvexTest::AudioScriptRecord& record = OrvexTest::AudioScripts();
    record.lastLength = data.GetLength();
    record.lastChannels = channels;
    record.offMainThread = !IsScriptMainThread();
    record.attached = IsThreadAttachedToScripting();
    // Counted last: a thread that sees the new count also sees the length, channels and thread
    // flags stored before it.
    ++record.blocks;
}

// The second exception is handed to the first as its cause, so both messages travel with one
// throw.
[[noreturn]] void RaiseCausedFailure() {
    ThrowScriptException(New<System::Exception>(ScriptString::FromUtf8(OrvexTest::kFailureMessage),
                                                 New<System::Exception>(ScriptString::FromUtf8(OrvexTest::kFailureCauseMessage))));
}

}}  // namespace ::ORVEX_FILE_ID

namespace AudioTestScripts {

void NegateFilter::OnAudioFilterRead(const ScriptRef<ScriptArray>& data, int32_t channels) {
    ORVEX_FILE_ID::Record(*data.Get(), channels);
    // The array is input and output at once, so the negated samples replace the block in place.
    for (int32_t i = 0; i < data->GetLength(); ++i) data->At<float>(i) = -data->At<float>(i);
}

void ThrowingFilter::OnAudioFilterRead(const ScriptRef<ScriptArray>& data, int32_t channels) {
    ORVEX_FILE_ID::Record(*data.Get(), channels);
    // The whole block is overwritten before the raise, so output taken from a failed filter would
    // show as 0.75.
    for (int32_t i = 0; i < data->GetLength(); ++i) data->At<float>(i) = 0.75f;
    RaiseArgumentException("filter failed");
}

void CausedFailureFilter::OnAudioFilterRead(const ScriptRef<ScriptArray>& data, int32_t channels) {
    ORVEX_FILE_ID::Record(*data.Get(), channels);
    ORVEX_FILE_ID::RaiseCausedFailure();
}

void CallingFilter::OnAudioFilterRead(const ScriptRef<ScriptArray>&, int32_t) {
    using OrvexTest::FilterCall;
    OrvexTest::AudioScriptRecord& record = OrvexTest::AudioScripts();
    // The count lives in the record, not in the filter, so several CallingFilters share it. Runs 1
    // and 2 return, run 3 acts, and later runs return again, which makes the call happen once per
    // reset of the count.
    if (++record.callingRuns != 3) return;
    OrvexEngine::AudioSource* source = record.callingSource;
    switch (record.filterCall) {
        case FilterCall::None: break;
        case FilterCall::SetSourceVolume: source->set_volume(0.5f); break;
        case FilterCall::StopSource: source->Stop(); break;
        case FilterCall::PlaySource: source->Play(); break;
        case FilterCall::PauseSource: source->Pause(); break;
        case FilterCall::PlayOneShot: source->PlayOneShot(record.oneShot); break;
        case FilterCall::SetListenerVolume: OrvexEngine::AudioListener::set_volume(0.5f); break;
        case FilterCall::DestroyTheOtherFilter: DestroyImmediate(record.otherFilter); break;
        case FilterCall::DestroyTheClip: DestroyImmediate(record.oneShot); break;
        case FilterCall::DisableItself: set_enabled(false); break;
        // This and the next case may end the filter's own life, so nothing after the switch may
        // touch a member.
        case FilterCall::DestroyItself: DestroyImmediate(this); break;
        case FilterCall::DestroyItsGameObject: DestroyImmediate(get_gameObject()); break;
        case FilterCall::DestroyTheDoomed: DestroyImmediate(record.doomed); break;
    }
}

void ClipFeeder::Fail(const ScriptRef<ScriptArray>& data) {
    ORVEX_FILE_ID::Record(*data.Get(), 1);
    for (int32_t i = 0; i < data->GetLength(); ++i) data->At<float>(i) = 0.75f;
    ORVEX_FILE_ID::RaiseCausedFailure();
}

void ClipFeeder::Fill(const ScriptRef<ScriptArray>& data) {
    // A reader is given no channel count, so 1 is recorded whatever the clip's layout.
    ORVEX_FILE_ID::Record(*data.Get(), 1);
    for (int32_t i = 0; i < data->GetLength(); ++i) data->At<float>(i) = 0.25f;
}

void ClipFeeder::FillAsking(const ScriptRef<ScriptArray>& data) {
    Fill(data);
    OrvexTest::AudioScriptRecord& record = OrvexTest::AudioScripts();
    if (record.askedClip) record.askedSamples = record.askedClip->get_samples();
    if (record.askedSource) record.askedSource->set_volume(0.5f);
}

void ClipFeeder::FillDestroying(const ScriptRef<ScriptArray>& data) {
    Fill(data);
    OrvexTest::AudioScriptRecord& record = OrvexTest::AudioScripts();
    // The pointer is cleared before the destruction, so a read set off by it finds null and does
    // not destroy the object twice.
    if (OrvexEngine::Object* doomed = std::exchange(record.doomed, nullptr)) OrvexEngine::Object::DestroyImmediate(doomed);
}

void ClipFeeder::FillPlaying(const ScriptRef<ScriptArray>& data) {
    Fill(data);
    OrvexTest::AudioScriptRecord& record = OrvexTest::AudioScripts();
    // Cleared before Play for the same reason: a read that starts inside Play only fills.
    if (OrvexEngine::AudioSource* source = std::exchange(record.played, nullptr)) source->Play();
}

void ClipFeeder::FillDisabling(const ScriptRef<ScriptArray>& data) {
    Fill(data);
    OrvexTest::AudioScriptRecord& record = OrvexTest::AudioScripts();
    OrvexEngine::AudioSource* source = std::exchange(record.disabled, nullptr);
    if (source == nullptr) return;
    if (record.deactivate) source->get_gameObject()->SetActive(false);
    else source->set_enabled(false);
}

void ClipFeeder::FillRampCreating(const ScriptRef<ScriptArray>& data) {
    OrvexTest::AudioScriptRecord& record = OrvexTest::AudioScripts();
    // Compares the number of earlier reads: 0 acts on the first read, 2 on the third, and the
    // default -1 on none.
    if (record.rampReads++ == record.createOnRead) {
        ScriptRef<ClipFeeder> feeder = New<ClipFeeder>();
        const auto reader = script_cast<OrvexEngine::AudioClip::PCMReaderCallback>(System::Delegate::Create(
            OrvexEngine::AudioClip::PCMReaderCallback::StaticClass(), feeder, StaticClass()->FindMethod("Fill")));
        const ScriptRef<OrvexEngine::AudioClip> clip =
            OrvexEngine::AudioClip::CreateUserClip(CreateScriptingString("inner"), 100, 1, 44100, false, false, reader);
        // The record keeps the ID, not a reference, so it does not hold the clip alive.
        record.createdClip = clip->GetInstanceID();
    }
    // Halving the index gives both samples of a stereo frame one value: with rampFrames at 100,
    // indices 0 and 1 get 0.00100, and 2 and 3 get 0.00101.
    for (int32_t i = 0; i < data->GetLength(); ++i) data->At<float>(i) = float(record.rampFrames + i / 2) * 1e-5f;
    // Advances by frames, not samples, so the next read continues the ramp without a step; 200
    // samples add 100.
    record.rampFrames += data->GetLength() / 2;
}

}  // namespace AudioTestScripts

using OrvexTest::kAudioScriptsImage;

ORVEX_REGISTER(AudioTestScripts::NegateFilter, kAudioScriptsImage, "Audio", "NegateFilter") {
    c.method(ORVEX_METHOD(Private, OnAudioFilterRead), {"data", "channels"});
}
ORVEX_REGISTER(AudioTestScripts::ThrowingFilter, kAudioScriptsImage, "Audio", "ThrowingFilter") {
    c.method(ORVEX_METHOD(Private, OnAudioFilterRead), {"data", "channels"});
}
ORVEX_REGISTER(AudioTestScripts::CausedFailureFilter, kAudioScriptsImage, "Audio", "CausedFailureFilter") {
    c.method(ORVEX_METHOD(Private, OnAudioFilterRead), {"data", "channels"});
}
ORVEX_REGISTER(AudioTestScripts::CallingFilter, kAudioScriptsImage, "Audio", "CallingFilter") {
    c.method(ORVEX_METHOD(Private, OnAudioFilterRead), {"data", "channels"});
}
ORVEX_REGISTER(AudioTestScripts::ClipFeeder, kAudioScriptsImage, "Audio", "ClipFeeder") {
    c.method(ORVEX_METHOD(Public, Fill), {"data"})
        .method(ORVEX_METHOD(Public, FillAsking), {"data"})
        .method(ORVEX_METHOD(Public, FillDestroying), {"data"})
        .method(ORVEX_METHOD(Public, FillPlaying), {"data"})
        .method(ORVEX_METHOD(Public, FillDisabling), {"data"})
        .method(ORVEX_METHOD(Public, FillRampCreating), {"data"})
        .method(ORVEX_METHOD(Public, Fail), {"data"});
}
