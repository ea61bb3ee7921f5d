/*
 * Routes each decoded piece to files on disk instead of keeping it in memory. The first piece
 * triggers the space check, yields the directory and has it validated before any contained file is
 * made. Each accepted piece then goes through the writer, and the end of the stream commits the
 * folder unless an error is set.
 */
#include "Runtime/Serialize/WebStream/CompressedFileStreamDiskCache.h"

CompressedFileStreamDiskCache::CompressedFileStreamDiskCache(const std::string& url, int version)
    : m_Writer(url, version) {
    if (!m_Writer.GetSetupError().empty()) SetError(m_Writer.GetSetupError());
}

// The first piece holds the directory.
void CompressedFileStreamDiskCache::ConsumeDecompressed(size_t length) {
    std::string error;
    if (!m_DirectoryRead) {
        if (!m_Writer.CheckSpace(GetTotalSize(), error)) {
            SetError(error);
            return;
        }
        if (!ReadDirectory(GetOutput(), length, false)) return;
        m_DirectoryRead = true;
        error = DiskCacheWriter::CheckDirectory(CopyDirectory(), GetTotalSize());
        if (!error.empty()) {
            SetError(error);
            return;
        }
    }
    // GetDecompressed() serves as the start of this piece in the file block, so it must not count
    // the piece yet.
    if (!m_Writer.Write(CopyDirectory(), GetDecompressed(), GetOutput(), length, error)) SetError(error);
}

void CompressedFileStreamDiskCache::Finish() {
    std::string error;
    // A payload that produced no piece brought no directory.
    if (!HasError() && !m_DirectoryRead) ReadDirectory(nullptr, 0, false);
    if (!HasError() && !m_Writer.Commit(CopyDirectory(), GetExpectedCrc(), error)) SetError(error);
    FreeDecoder();
}
