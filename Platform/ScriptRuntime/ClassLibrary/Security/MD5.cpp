/*
 * Computes MD5 digests of byte arrays, array ranges and streams for scripts. The ComputeHash
 * overloads check their arguments and reduce the input to a pointer and a size, and Digest does
 * the hashing through OpenSSL's EVP interface. Digest also keeps the result in hashValue, which
 * get_Hash returns.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Security/MD5.h"
#include "Platform/ScriptRuntime/ClassLibrary/MemoryStream.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <openssl/evp.h>

#include <cstring>
#include <vector>

namespace System::Security::Cryptography {

ScriptRef<MD5> MD5::Create() { return ScriptRef<MD5>::FromObject(CreateScriptObject(StaticClass()).Object()); }

// The disposed test sits here so that it covers every overload. It runs after their argument
// checks, and for a stream after the stream has been read.
ScriptRef<ScriptArray> MD5::Digest(const uint8_t* data, size_t size) {
    if (disposed) RaiseSystemException("ObjectDisposedException", "Cannot access a disposed object.\nObject name: 'MD5'.");
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The length is checked as well as the return value because the array and the copy below are
    // fixed at 16 bytes.
    if (EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr) != 1 || length != 16)
        RaiseScriptException(kCoreLibraryImage, "System.Security.Cryptography", "CryptographicException", "The digest could not be computed.");
    // A new array is made each time, so a later hash leaves earlier results alone. The caller and
    // hashValue share this one array, so writing to the result also changes what get_Hash returns.
    hashValue = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), 16);
    std::memcpy(hashValue->Data(), digest, 16);
    return hashValue;
}

ScriptRef<ScriptArray> MD5::ComputeHash(const ScriptRef<ScriptArray>& buffer) {
    if (!buffer) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: buffer");
    return ComputeHash(buffer, 0, buffer->GetLength());
}

ScriptRef<ScriptArray> MD5::ComputeHash(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) {
    if (!buffer) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: buffer");
    // The offset is added to a byte pointer and count is used as a byte size, which is only right
    // when each element is one byte.
    if (buffer->GetElementClass() != Orvex::Script::GetPrimitiveClass(ScriptKind::U1))
        RaiseSystemException("ArgumentException", "The array is not a byte array.\nParameter name: buffer");
    if (offset < 0 || count < 0) RaiseSystemException("ArgumentOutOfRangeException", "Argument is out of range.\nParameter name: offset");
    // Added in 64 bits: offset 2147483647 plus count 1 would overflow an int32_t. An offset equal
    // to the length with count 0 passes and hashes no bytes.
    if (int64_t(offset) + count > buffer->GetLength()) RaiseSystemException("ArgumentException", "Invalid value for offset and count.");
    return Digest(reinterpret_cast<const uint8_t*>(buffer->Data()) + offset, size_t(count));
}

// Collects the whole stream in memory before hashing, so the cost grows with its length.
ScriptRef<ScriptArray> MD5::ComputeHash(const ScriptRef<IO::Stream>& inputStream) {
    if (!inputStream) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: inputStream");
    std::vector<uint8_t> bytes;
    ScriptRef<ScriptArray> chunk = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), 4096);
    // Only the n bytes just read are appended, so short reads are fine; a result of zero or less
    // ends the loop.
    for (int32_t n; (n = inputStream->Read(chunk, 0, chunk->GetLength())) > 0;)
        bytes.insert(bytes.end(), chunk->Data(), chunk->Data() + n);
    return Digest(bytes.data(), bytes.size());
}

}  // namespace System::Security::Cryptography

// The three ComputeHash overloads share one script name, so each is picked by its full signature.
ORVEX_REGISTER(System::Security::Cryptography::MD5, kCoreLibraryImage, "System.Security.Cryptography", "MD5") {
    using System::Security::Cryptography::MD5;
    c.field(ORVEX_FIELD(Private, hashValue)).field(ORVEX_FIELD(Private, disposed)).implements<System::IDisposable>()
     .method(ORVEX_STATIC_METHOD(Public, Create))
     .method(ORVEX_OVERLOAD(Public, ComputeHash, ScriptRef<ScriptArray>(const ScriptRef<ScriptArray>&)), {"buffer"})
     .method(ORVEX_OVERLOAD(Public, ComputeHash, ScriptRef<ScriptArray>(const ScriptRef<ScriptArray>&, int32_t, int32_t)),
             {"buffer", "offset", "count"})
     .method(ORVEX_OVERLOAD(Public, ComputeHash, ScriptRef<ScriptArray>(const ScriptRef<System::IO::Stream>&)), {"inputStream"})
     .method(ORVEX_METHOD(Public, get_Hash)).method(ORVEX_METHOD(Public, Clear)).method(ORVEX_METHOD(Public, Dispose));
}
