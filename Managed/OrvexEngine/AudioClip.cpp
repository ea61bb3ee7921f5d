/*
 * Connects the script-side clip to the engine's internal calls and carries sample callbacks
 * between the two. A clip made from script goes through the longest CreateUserClip, which checks
 * the arguments, constructs the object, stores the handlers in its two delegate fields and only
 * then lets Init_Internal pass the format to the engine. The invoke methods later read those same
 * fields and run what they hold. Handlers added or removed afterwards go through the event
 * accessors, which use the clip's monitor, while creation and invocation do not. The registration
 * blocks at the end publish the names and signatures that scripts see.
 */
#include "Managed/OrvexEngine/AudioClip.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

// A null reference becomes a null array pointer here, because calling Array() through it would
// dereference null. GetData and SetData therefore hand null on to the engine call.
ScriptArray* ArrayOf(const ScriptRef<ScriptArrayOf<float>>& data) { return data ? data->Array() : nullptr; }

// Combines without the event's lock: only for a clip nobody else holds yet.
template <class D> void CombineInto(ScriptRef<D>& field, const ScriptRef<D>& value) {
    // Combine works on the base delegate type, so both references are rewrapped as
    // System::Delegate and the result is turned back into D. This is a plain read, combine and
    // store: if two threads ran it on one field, both could start from the same old value and one
    // handler would be lost.
    field = ScriptRef<D>::FromObject(System::Delegate::Combine(ScriptRef<System::Delegate>::FromObject(field.Object()),
                                                               ScriptRef<System::Delegate>::FromObject(value.Object()))
                                         .Object());
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void AudioClip::add_pcmReaderCallback(const ScriptRef<PCMReaderCallback>& value) {
    // Delegates are immutable, so adding a handler means storing a new combined delegate in the
    // field. That is why the field itself is passed along with the monitor that guards the
    // exchange.
    Orvex::Script::AddHandler(GetMonitor(), pcmReaderCallback, value);
}
void AudioClip::remove_pcmReaderCallback(const ScriptRef<PCMReaderCallback>& value) {
    // Uses the same monitor as the add accessor, so an add and a remove running together cannot
    // overwrite each other's result. The position event shares this monitor too.
    Orvex::Script::RemoveHandler(GetMonitor(), pcmReaderCallback, value);
}
void AudioClip::add_pcmSetPositionCallback(const ScriptRef<PCMSetPositionCallback>& value) {
    Orvex::Script::AddHandler(GetMonitor(), pcmSetPositionCallback, value);
}
void AudioClip::remove_pcmSetPositionCallback(const ScriptRef<PCMSetPositionCallback>& value) {
    Orvex::Script::RemoveHandler(GetMonitor(), pcmSetPositionCallback, value);
}

// The string selects the engine function and the type beside it gives the native signature, with
// the clip as first argument. Both must agree with what the engine provides under that name, so
// change them only together with the engine side.
float AudioClip::get_length() { return ORVEX_ICALL("OrvexEngine.AudioClip::get_length", float(ScriptObject*))(this); }
int32_t AudioClip::get_samples() {
    return ORVEX_ICALL("OrvexEngine.AudioClip::get_samples", int32_t(ScriptObject*))(this);
}
int32_t AudioClip::get_channels() {
    return ORVEX_ICALL("OrvexEngine.AudioClip::get_channels", int32_t(ScriptObject*))(this);
}
int32_t AudioClip::get_frequency() {
    return ORVEX_ICALL("OrvexEngine.AudioClip::get_frequency", int32_t(ScriptObject*))(this);
}
bool AudioClip::get_isReadyToPlay() {
    return ORVEX_ICALL("OrvexEngine.AudioClip::get_isReadyToPlay", bool(ScriptObject*))(this);
}
void AudioClip::GetData(const ScriptRef<ScriptArrayOf<float>>& data, int32_t offsetSamples) {
    // The offset goes through as given; no range or array length is checked on this side. SetData
    // does the same.
    ORVEX_ICALL("OrvexEngine.AudioClip::GetData", void(ScriptObject*, ScriptArray*, int32_t))(
        this, ORVEX_FILE_ID::ArrayOf(data), offsetSamples);
}
void AudioClip::SetData(const ScriptRef<ScriptArrayOf<float>>& data, int32_t offsetSamples) {
    ORVEX_ICALL("OrvexEngine.AudioClip::SetData", void(ScriptObject*, ScriptArray*, int32_t))(
        this, ORVEX_FILE_ID::ArrayOf(data), offsetSamples);
}

ScriptRef<AudioClip> AudioClip::CreateUserClip(const ScriptRef<ScriptString>& name, int32_t lengthSamples, int32_t channels,
                                               int32_t frequency, bool _3D, bool stream) {
    // The null callbacks make the full overload skip both handler steps, and its argument checks
    // apply to this call as well.
    return CreateUserClip(name, lengthSamples, channels, frequency, _3D, stream, nullptr, nullptr);
}
ScriptRef<AudioClip> AudioClip::CreateUserClip(const ScriptRef<ScriptString>& name, int32_t lengthSamples, int32_t channels,
                                               int32_t frequency, bool _3D, bool stream,
                                               const ScriptRef<PCMReaderCallback>& pcmreadercallback) {
    return CreateUserClip(name, lengthSamples, channels, frequency, _3D, stream, pcmreadercallback, nullptr);
}
ScriptRef<AudioClip> AudioClip::CreateUserClip(const ScriptRef<ScriptString>& name, int32_t lengthSamples, int32_t channels,
                                               int32_t frequency, bool _3D, bool stream,
                                               const ScriptRef<PCMReaderCallback>& pcmreadercallback,
                                               const ScriptRef<PCMSetPositionCallback>& pcmsetpositioncallback) {
    // The checks run in order and the first failure ends the call, so a null name is reported even
    // if the length is also bad, and a length of 0 with 0 channels reports only the length.
    if (!name) Orvex::Script::ThrowNullReference();
    if (lengthSamples <= 0) RaiseSystemException("ArgumentException", "Length of created clip must be larger than 0");
    if (channels <= 0) RaiseSystemException("ArgumentException", "Number of channels in created clip must be greater than 0");
    if (frequency <= 0) RaiseSystemException("ArgumentException", "Frequency in created clip must be greater than 0");
    // From here until the return, this function holds the only script reference it has handed out
    // to nobody, which is what allows CombineInto to work without the monitor.
    ScriptRef<AudioClip> clip = Construct_Internal();
    if (pcmreadercallback) ORVEX_FILE_ID::CombineInto(clip->pcmReaderCallback, pcmreadercallback);
    if (pcmsetpositioncallback) ORVEX_FILE_ID::CombineInto(clip->pcmSetPositionCallback, pcmsetpositioncallback);
    // Must come after the handlers are stored: once the engine has the format it may ask for
    // samples, and a request that found an empty field would be dropped by the invoke method.
    clip->Init_Internal(name, lengthSamples, channels, frequency, _3D, stream);
    return clip;
}

void AudioClip::InvokePCMReaderCallback_Internal(const ScriptRef<ScriptArrayOf<float>>& data) {
    // Held across the call: the callback may replace the field.
    const ScriptRef<PCMReaderCallback> callback = pcmReaderCallback;
    // Without a handler the array is left as it came in.
    if (!callback) return;
    // An array is a reference type, so the argument slot holds the object pointer itself. With
    // several handlers combined, each gets this same array in turn, and a later one can overwrite
    // what an earlier one wrote.
    void* args[] = {data.Object()};
    callback->DynamicInvoke(args);
}
void AudioClip::InvokePCMSetPositionCallback_Internal(int32_t position) {
    // Copied for the same reason as the reader callback, and so that the null test and the call
    // see the same delegate.
    const ScriptRef<PCMSetPositionCallback> callback = pcmSetPositionCallback;
    if (!callback) return;
    // An integer is a value type, so the slot holds its address rather than an object. It points
    // at this call's own parameter and is valid only until the method returns.
    void* args[] = {&position};
    callback->DynamicInvoke(args);
}

ScriptRef<AudioClip> AudioClip::Construct_Internal() {
    // Yields a clip that has no name or format yet; Init_Internal has to follow before it is of
    // use.
    return ScriptRef<AudioClip>::FromObject(ORVEX_ICALL("OrvexEngine.AudioClip::Construct_Internal", ScriptObject*())());
}
void AudioClip::Init_Internal(const ScriptRef<ScriptString>& name, int32_t lengthSamples, int32_t channels, int32_t frequency,
                              bool _3D, bool stream) {
    // Relies on CreateUserClip having refused a null name and sizes of zero or less, since nothing
    // is checked again here.
    ORVEX_ICALL("OrvexEngine.AudioClip::Init_Internal",
                void(ScriptObject*, ScriptString*, int32_t, int32_t, int32_t, bool, bool))(
        this, name.Get(), lengthSamples, channels, frequency, _3D, stream);
}

}  // namespace OrvexEngine

// The namespace is empty because a nested type is found through its enclosing class, which
// nestedIn supplies.
ORVEX_REGISTER(OrvexEngine::AudioClip::PCMReaderCallback, kEngineImage, "", "PCMReaderCallback") {
    c.nestedIn<OrvexEngine::AudioClip>();
}
ORVEX_REGISTER(OrvexEngine::AudioClip::PCMSetPositionCallback, kEngineImage, "", "PCMSetPositionCallback") {
    c.nestedIn<OrvexEngine::AudioClip>();
}
ORVEX_REGISTER(OrvexEngine::AudioClip, kEngineImage, "OrvexEngine", "AudioClip") {
    using OrvexEngine::AudioClip;
    using Reader = const ScriptRef<AudioClip::PCMReaderCallback>&;
    using Seeker = const ScriptRef<AudioClip::PCMSetPositionCallback>&;
    using Name = const ScriptRef<ScriptString>&;
    // The three CreateUserClip overloads share one name, so each is picked by its full signature,
    // and its list of parameter names must match that signature in count and order: six, seven and
    // eight names. kNoAccessor in the second slot makes a property read-only for scripts.
    c.field(ORVEX_FIELD(Private, pcmReaderCallback))
     .field(ORVEX_FIELD(Private, pcmSetPositionCallback))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, add_pcmReaderCallback), {"value"})
     .method(ORVEX_METHOD(Public, remove_pcmReaderCallback), {"value"})
     .method(ORVEX_METHOD(Public, add_pcmSetPositionCallback), {"value"})
     .method(ORVEX_METHOD(Public, remove_pcmSetPositionCallback), {"value"})
     .property("length", ORVEX_METHOD(Public, get_length), kNoAccessor)
     .property("samples", ORVEX_METHOD(Public, get_samples), kNoAccessor)
     .property("channels", ORVEX_METHOD(Public, get_channels), kNoAccessor)
     .property("frequency", ORVEX_METHOD(Public, get_frequency), kNoAccessor)
     .property("isReadyToPlay", ORVEX_METHOD(Public, get_isReadyToPlay), kNoAccessor)
     .method(ORVEX_METHOD(Public, GetData), {"data", "offsetSamples"})
     .method(ORVEX_METHOD(Public, SetData), {"data", "offsetSamples"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CreateUserClip, ScriptRef<AudioClip>(Name, int32_t, int32_t, int32_t, bool, bool)),
             {"name", "lengthSamples", "channels", "frequency", "_3D", "stream"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CreateUserClip,
                                   ScriptRef<AudioClip>(Name, int32_t, int32_t, int32_t, bool, bool, Reader)),
             {"name", "lengthSamples", "channels", "frequency", "_3D", "stream", "pcmreadercallback"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CreateUserClip,
                                   ScriptRef<AudioClip>(Name, int32_t, int32_t, int32_t, bool, bool, Reader, Seeker)),
             {"name", "lengthSamples", "channels", "frequency", "_3D", "stream", "pcmreadercallback", "pcmsetpositioncallback"})
     .method(ORVEX_METHOD(Private, InvokePCMReaderCallback_Internal), {"data"})
     .method(ORVEX_METHOD(Private, InvokePCMSetPositionCallback_Internal), {"position"})
     .method(ORVEX_STATIC_METHOD(Private, Construct_Internal))
     .method(ORVEX_METHOD(Private, Init_Internal), {"name", "lengthSamples", "channels", "frequency", "_3D", "stream"});
}
