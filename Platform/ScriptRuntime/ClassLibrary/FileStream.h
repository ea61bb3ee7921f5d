// System.IO.FileStream over the platform's files.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/MemoryStream.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdio>

namespace System::IO {

// Create and Truncate both empty an existing file, but Truncate demands that it exist; CreateNew
// demands that it not.
enum class FileMode : int32_t { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };
enum class FileAccess : int32_t { Read = 1, Write = 2, ReadWrite = 3 };

class FileStream final : public Stream {
    ORVEX_SCRIPT_CLASS(FileStream);
public:
    ~FileStream() override;
    // FileNotFoundException for a missing file opened without creation, IOException otherwise.
    void ctor(const ScriptRef<ScriptString>& path, FileMode mode, FileAccess access);
    int32_t Read(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) override;
    void Write(const ScriptRef<ScriptArray>& buffer, int32_t offset, int32_t count) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    int64_t get_Length() override;
    int64_t get_Position() override;
    // A negative position raises IOException through Seek, and a closed stream
    // ObjectDisposedException.
    void set_Position(int64_t position) override { Seek(position, SeekOrigin::Begin); }
    void Flush();
    void Close();
private:
    std::FILE* Open() const;   // ObjectDisposedException once closed
    // Owned by the stream; null once closed, which is what Open tests.
    std::FILE* m_File;
    // Set by ctor after the open succeeds; Read and Write test it before touching the file.
    FileAccess m_Access;
};

}  // namespace System::IO
