#include "Runtime/Serialize/WebStream/UncompressedFileStreamDiskCache.h"

#include <algorithm>

UncompressedFileStreamDiskCache::UncompressedFileStreamDiskCache(const std::string& url, int version)
    : m_Writer(url, version) {
    if (!m_Writer.GetSetupError().empty()) SetError(m_Writer.GetSetupError());
}

void UncompressedFileStreamDiskCache::Feed(const uint8_t* bytes, size_t length) {
    const uint32_t received = m_Received.load(std::memory_order_relaxed);
    if (HasError() || length == 0 || received > GetTotalSize()) return;
    if (!CheckAnnouncedSize("file size", GetTotalSize())) return;
    length = CountReceived(length);
    if (length == 0) return;
    if (m_DirectoryRead) {
        WriteAt(received, bytes, length);
        return;
    }
    m_Head.insert(m_Head.end(), bytes, bytes + length);
    // The directory lies in the first piece, as a compressed stream's does: a longer head without
    // a whole one is refused, where every later piece read the growing head again from its start.
    const bool mayGrow = m_Head.size() < kPieceSize;
    if (!ReadDirectory(m_Head.data(), mayGrow ? m_Head.size() : kPieceSize, mayGrow)) return;
    m_DirectoryRead = true;
    std::string error = DiskCacheWriter::CheckDirectory(CopyDirectory(), GetTotalSize());
    if (error.empty()) m_Writer.CheckSpace(GetTotalSize(), error);
    if (!error.empty()) {
        SetError(error);
        return;
    }
    std::vector<uint8_t> head;
    head.swap(m_Head);
    WriteAt(0, head.data(), head.size());
}

void UncompressedFileStreamDiskCache::WriteAt(uint32_t position, const uint8_t* bytes, size_t length) {
    const std::vector<FileStreamEntry> directory = CopyDirectory();
    std::string error;
    for (size_t done = 0; done < length && !HasError(); done += kPieceSize) {
        const size_t piece = std::min(kPieceSize, length - done);
        if (!m_Writer.Write(directory, position + static_cast<uint32_t>(done), bytes + done, piece, error)) SetError(error);
    }
}

void UncompressedFileStreamDiskCache::Finish() {
    std::string error;
    if (!HasError() && !m_DirectoryRead) ReadDirectory(m_Head.data(), m_Head.size(), false);
    if (!HasError() && !m_Writer.Commit(CopyDirectory(), GetExpectedCrc(), error)) SetError(error);
}
