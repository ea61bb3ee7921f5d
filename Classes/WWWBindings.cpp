// Internal calls of the managed WWW class: the engine download sits in the handle's first
// pointer field, null once the handle is disposed.
#include <cstring>

#include "Classes/CreateTexture2DFromCode.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Graphics/ImageFileLoading.h"
#include "Runtime/Graphics/ScreenReadPermission.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingNativeHandle.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// The download type that get_bytes and GetTexture refuse to read. iPhoneWWW reports type 1, so its
// downloads pass that test.
constexpr int kCachedDownload = 2;
const char* const kCachedDataError = "WWWCached data can only be accessed using the assetBundle property!";

// Getters call this first, so a disposed handle becomes a managed exception. The dereference
// relies on RaiseNullException not returning. InitWWW and DestroyWWW work on the handle directly,
// because for them a null pointer is a normal state.
WWW& DownloadOrThrow(ScriptObject* handle) {
    auto* download = static_cast<WWW*>(GetScriptingNativeHandle(handle));
    if (download == nullptr) RaiseNullException("WWW class has already been disposed.");
    return *download;
}

// The element is held in a ScriptRef while its text is copied to a C++ string. The cast is
// unchecked, so the array must be an array of strings.
std::string StringElement(ScriptArray& array, int32_t index) {
    ScriptRef<ScriptObject> element = array.GetReference(index);
    return ScriptingStringToCpp(static_cast<const ScriptString*>(element.Get()));
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.WWW::DestroyWWW", void, (ScriptObject* self, bool cancel)) {
    // Taking the pointer out and leaving null in one step means a second call finds null and
    // returns, so the reference is released once.
    auto* download = static_cast<WWW*>(ExchangeScriptingNativeHandle(self, nullptr));
    if (download == nullptr) return;
    // Cancel has to come before Release, since the download may no longer exist afterwards.
    if (cancel) download->Cancel();
    download->Release();
}

ORVEX_INTERNAL_CALL("OrvexEngine.WWW::InitWWW", void,
                    (ScriptObject* self, ScriptString* url, ScriptArray* postData, ScriptArray* headers)) {
    using namespace ORVEX_FILE_ID;
    const std::string address = ScriptingStringToCpp(url);
    WWW::RequestHeaders map;
    const int32_t count = headers != nullptr ? GetScriptingArraySize(headers) : 0;
    // The headers arrive as one flat array of name, value, name, value. Stopping at count - 1
    // ignores a name without a value: with 5 elements the loop runs for 0 and 2 and skips element
    // 4. A null or empty array gives count 0 and no pass.
    for (int32_t i = 0; i < count - 1; i += 2) map[StringElement(*headers, i)] = StringElement(*headers, i + 1);
    const int32_t length = postData != nullptr ? GetScriptingArraySize(postData) : 0;
    // The address of element 0 is taken only when there is one. A null array passes length -1 and
    // an empty array 0, both with a null body, and iPhoneWWW sends a GET for either.
    const char* body =
        length > 0 ? static_cast<const char*>(ScriptingArrayElementAddress(postData, 0, 1)) : nullptr;
    WWW* download = WWW::Create(address.c_str(), body, postData != nullptr ? length : -1, map, false, 0, 0);
    // The handle already points to the new download when the old one is released, so initialising
    // the same object twice does not leak the first.
    if (auto* previous = static_cast<WWW*>(ExchangeScriptingNativeHandle(self, download))) previous->Release();
}

ORVEX_INTERNAL_CALL("OrvexEngine.WWW::get_responseHeadersString", ScriptString*, (ScriptObject* self)) {
    return CreateScriptingStringFromStdString(ORVEX_FILE_ID::DownloadOrThrow(self).GetResponseHeaders()).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.WWW::get_bytes", ScriptArray*, (ScriptObject* self)) {
    using namespace ORVEX_FILE_ID;
    WWW& download = DownloadOrThrow(self);
    // A cached download logs an error and gives null, whereas a missing permission below raises an
    // exception.
    if (download.GetDownloadType() == kCachedDownload) {
        ErrorString(kCachedDataError);
        return nullptr;
    }
    if (!download.HasCrossDomainPermission())
        RaiseSecurityException("No valid crossdomain policy available to allow access");
    const bool done = download.IsDone();
    // iPhoneWWW::GetData hands out the connection's bytes without checking for the end, so the
    // test of done is what keeps a partial body from scripts. Until then they get an empty array,
    // not null.
    const uint8_t* data = done ? download.GetData() : nullptr;
    const int32_t size = data != nullptr ? static_cast<int32_t>(download.GetSize()) : 0;
    ScriptRef<ScriptArray> bytes = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonByte), size);
    // The array may be null if it could not be made, and an empty one has no element 0 to take the
    // address of.
    if (bytes && size > 0) std::memcpy(ScriptingArrayElementAddress(bytes.Get(), 0, 1), data, static_cast<size_t>(size));
    return bytes.Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.WWW::get_error", ScriptString*, (ScriptObject* self)) {
    const char* error = ORVEX_FILE_ID::DownloadOrThrow(self).GetError();
    // No error becomes a null string, not an empty one, so scripts can test for null.
    return error != nullptr ? CreateScriptingString(error).Get() : nullptr;
}

ORVEX_INTERNAL_CALL("OrvexEngine.WWW::GetTexture", ScriptObject*, (ScriptObject* self, bool markNonReadable)) {
    using namespace ORVEX_FILE_ID;
    WWW& download = DownloadOrThrow(self);
    if (download.GetDownloadType() == kCachedDownload) {
        ErrorString(kCachedDataError);
        return nullptr;
    }
    Texture2D* texture = CreateTexture2DFromCode();
    // Before the end there is nothing to decode: the texture shows the error image.
    const bool done = download.IsDone();
    LoadImageIntoTexture(*texture, done ? download.GetData() : nullptr, done ? download.GetSize() : 0, false,
                         markNonReadable);
    // A picture the server did not permit may now be on screen: reading the screen back is refused.
    if (!download.HasCrossDomainPermission()) {
        // This applies even when markNonReadable is false. Unlike get_bytes, the call does not
        // raise here: the picture may be shown, but its pixels may not be read.
        texture->SetIsReadable(false);
        SetScreenReadAllowed(false);
    }
    return ObjectToScriptingObject(texture);
}

ORVEX_INTERNAL_CALL("OrvexEngine.WWW::get_isDone", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DownloadOrThrow(self).IsDone();
}

ORVEX_INTERNAL_CALL("OrvexEngine.WWW::get_uploadProgress", float, (ScriptObject* self)) {
    // With iPhoneWWW this becomes 1 as soon as the response arrives, whatever progress was last
    // reported.
    return ORVEX_FILE_ID::DownloadOrThrow(self).GetUploadProgress();
}
