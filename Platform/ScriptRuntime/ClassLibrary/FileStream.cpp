/*
 * Carries script stream calls to a stdio FILE: the constructor resolves the path, checks mode and
 * access against the file's presence, and opens it with the matching fopen mode. Reading, writing,
 * seeking and the length fetch the handle through Open, which raises once Close has cleared it.
 * The access chosen at construction is checked again by Read and Write before bytes move.
 */
#include "Platform/ScriptRuntime/ClassLibrary/FileStream.h"
#include "Platform/ScriptRuntime/ClassLibrary/ApplicationPaths.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <sys/stat.h>

namespace { namespace ORVEX_FILE_ID {

// A folder counts as absent, so opening one with FileMode::Open raises FileNotFoundException.
bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

[[noreturn]] void RaiseIO(const char* name, const char* format, const std::string& path) {
    RaiseScriptException(kCoreLibraryImage, "System.IO", name, FormatExceptionMessage(format, path.c_str()));
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::IO {

// Covers a stream dropped without Close; after Close the handle is null, so it is not closed
// twice.
FileStream::~FileStream() {
    if (m_File) std::fclose(m_File);
}

void FileStream::ctor(const ScriptRef<ScriptString>& path, FileMode mode, FileAccess access) {
    using namespace ORVEX_FILE_ID;
    const std::string p = ResolveApplicationPath(path);
    const bool exists = Exists(p);
    const bool reads = access != FileAccess::Write;
    const bool writes = access != FileAccess::Read;
    // Tested before the access, so Truncate with Read on a missing file raises
    // FileNotFoundException, not ArgumentException.
    if ((mode == FileMode::Open || mode == FileMode::Truncate) && !exists) RaiseIO("FileNotFoundException", "Could not find file \"%s\".", p);
    if (mode == FileMode::CreateNew && exists) RaiseIO("IOException", "The file \"%s\" already exists.", p);
    if (mode != FileMode::Open && mode != FileMode::OpenOrCreate && !writes)
        RaiseSystemException("ArgumentException", "The file mode needs write access.");
    const char* how;
    // Append creates a missing file and puts each write at the end. r+b keeps the contents of an
    // existing file, while the w modes create or empty it: OpenOrCreate with ReadWrite takes r+b
    // when the file is there and w+b when it is not.
    if (mode == FileMode::Append) how = "ab";
    else if (mode == FileMode::Open || (mode == FileMode::OpenOrCreate && exists)) how = writes ? "r+b" : "rb";
    else how = reads ? "w+b" : "wb";
    m_File = std::fopen(p.c_str(), how);
    if (!m_File) RaiseIO("IOException", "Sharing violation or missing folder on path \"%s\".", p);
    m_Access = access;
}

std::FILE* FileStream::Open() const {
    if (!m_File) RaiseSystemException("ObjectDisposedException", "Cannot access a closed file.");
    return m_File;
}

int32_t FileStream::Read(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) {
    CheckRange(buffer, offset, count);
    std::FILE* f = Open();
    if (m_Access == FileAccess::Write) RaiseSystemException("NotSupportedException", "Stream does not support reading");
    // A count below the one asked for, down to 0 at the end of the file, is returned rather than
    // raised.
    return static_cast<int32_t>(std::fread(buffer->Data() + offset, 1, size_t(count), f));
}

void FileStream::Write(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) {
    CheckRange(buffer, offset, count);
    std::FILE* f = Open();
    if (m_Access == FileAccess::Read) RaiseSystemException("NotSupportedException", "Stream does not support writing");
    if (std::fwrite(buffer->Data() + offset, 1, size_t(count), f) != size_t(count))
        RaiseScriptException(kCoreLibraryImage, "System.IO", "IOException", "Disk full");
}

int64_t FileStream::Seek(int64_t offset, SeekOrigin origin) {
    std::FILE* f = Open();
    const int whence = origin == SeekOrigin::Begin ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
    if (fseeko(f, offset, whence) != 0)
        RaiseScriptException(kCoreLibraryImage, "System.IO", "IOException", "An attempt was made to move the position before the beginning of the stream.");
    // At position 10, an offset of -4 from Current answers 6.
    return ftello(f);
}

int64_t FileStream::get_Length() {
    std::FILE* f = Open();
    // Bytes still in stdio's buffer are not in the size fstat reports, so they are pushed out
    // first.
    std::fflush(f);
    struct stat info;
    return fstat(fileno(f), &info) == 0 ? int64_t(info.st_size) : 0;
}

int64_t FileStream::get_Position() { return ftello(Open()); }

void FileStream::Flush() { std::fflush(Open()); }

void FileStream::Close() {
    if (m_File) std::fclose(m_File);
    m_File = nullptr;
}

}  // namespace System::IO

ORVEX_REGISTER(System::IO::FileStream, kCoreLibraryImage, "System.IO", "FileStream") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"path", "mode", "access"}).method(ORVEX_METHOD(Public, Close)).method(ORVEX_METHOD(Public, Flush));
}
