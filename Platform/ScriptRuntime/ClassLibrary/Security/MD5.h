// System.Security.Cryptography.MD5: the RFC 1321 digest, computed by the platform's crypto library.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace System::IO { class Stream; }

namespace System::Security::Cryptography {

class MD5 final : public ScriptObject, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(MD5);
public:
    static ScriptRef<MD5> Create();
    // The 16 digest bytes. ArgumentNullException for null, ArgumentException for a range
    // outside the buffer, ObjectDisposedException after Dispose.
    ScriptRef<ScriptArray> ComputeHash(const ScriptRef<ScriptArray>& buffer);
    ScriptRef<ScriptArray> ComputeHash(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count);
    // Everything from the stream's position to its end.
    ScriptRef<ScriptArray> ComputeHash(const ScriptRef<IO::Stream>& inputStream);
    // The digest of the last ComputeHash; null before the first.
    ScriptRef<ScriptArray> get_Hash() { return hashValue; }
    void Clear() { Dispose(); }
    void Dispose() override { disposed = true; }
    ScriptRef<ScriptArray> hashValue;
    bool disposed;
private:
    ScriptRef<ScriptArray> Digest(const uint8_t* data, size_t size);
};

}  // namespace System::Security::Cryptography
