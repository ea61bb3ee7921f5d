/*
 * Decompresses LZMA data as it arrives in pieces. Feed parses the header from the first piece,
 * then Decompress fills one output buffer again and again and passes each fill to
 * ConsumeDecompressed. The next round overwrites that buffer, so a consumer must take the bytes
 * before it returns. An error stops later feeding, and both Finish and the destructor release the
 * decoder and the buffer.
 */
#include "Runtime/Serialize/WebStream/CompressedFileStream.h"

#include <lzma/LzmaDec.h>

#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/WebStream/LzmaDictionaryAllocator.h"

struct LzmaDecoderState {
    CLzmaDec decoder;
};

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kSmallestDictionary = 4096;

// LzmaDec_Allocate and LzmaDec_Free must be given the same callbacks, or memory would go back to
// an allocator it did not come from.
ISzAlloc s_Allocator = {&LzmaDictionaryAllocator::Allocate, &LzmaDictionaryAllocator::Free};

uint32_t ReadLittleEndian32(const uint8_t* bytes) {
    // Each byte is widened before the shift, so a top byte of 0x80 or more does not run into the
    // sign bit of an int. The bytes 00 00 10 00 give 0x100000.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

}}  // namespace ::ORVEX_FILE_ID

CompressedFileStream::CompressedFileStream() = default;

CompressedFileStream::~CompressedFileStream() { FreeDecoder(); }

// Resets both pointers, so the destructor frees nothing twice after Finish. They are tested
// separately because a decoder exists without a buffer when the buffer's allocation failed.
void CompressedFileStream::FreeDecoder() {
    if (m_Decoder != nullptr) {
        LzmaDec_Free(&m_Decoder->decoder, &ORVEX_FILE_ID::s_Allocator);
        ORVEX_DELETE(m_Decoder, kMemFile);
        m_Decoder = nullptr;
    }
    if (m_Output != nullptr) {
        ORVEX_FREE(kMemFile, m_Output);
        m_Output = nullptr;
    }
}

void CompressedFileStream::Finish() {
    FileStream::Finish();
    FreeDecoder();
}

bool CompressedFileStream::ReadLzmaHeader(const uint8_t* bytes, size_t length) {
    using namespace ORVEX_FILE_ID;
    // The first piece must hold the whole header, since bytes are not gathered across calls.
    if (length < kLzmaHeaderSize) {
        SetError(FormatString("Invalid Orvex Web File (LZMA header to short, got %d, needed %d).",
                              static_cast<int>(length), static_cast<int>(kLzmaHeaderSize)));
        return false;
    }
    // The dictionary size is in bytes 1 to 4 and the output size starts at byte 5, both low byte
    // first.
    m_TotalSize = ReadLittleEndian32(bytes + 5);
    const uint32_t dictionary = ReadLittleEndian32(bytes + 1);
    if (!CheckAnnouncedSize("uncompressed size", m_TotalSize) || !CheckAnnouncedSize("dictionary size", dictionary))
        return false;
    // No distance can reach past the output, so a dictionary larger than the whole output is
    // never used.
    uint8_t properties[LZMA_PROPS_SIZE];
    std::memcpy(properties, bytes, LZMA_PROPS_SIZE);
    // An output of 10000 bytes cuts an 8 MiB dictionary to 10000, stored as 10 27 00 00; an output
    // of 100 bytes still asks for 4096. A dictionary of exactly kSharedDictionarySize keeps its
    // announced size.
    const uint32_t needed = m_TotalSize < kSmallestDictionary ? kSmallestDictionary : m_TotalSize;
    if (dictionary > needed && dictionary != LzmaDictionaryAllocator::kSharedDictionarySize) {
        properties[1] = uint8_t(needed);
        properties[2] = uint8_t(needed >> 8);
        properties[3] = uint8_t(needed >> 16);
        properties[4] = uint8_t(needed >> 24);
    }
    m_Decoder = ORVEX_NEW(LzmaDecoderState, kMemFile)();
    // Sets the decoder's buffer pointers to null, which LzmaDec_Allocate inspects before it
    // allocates.
    LzmaDec_Construct(&m_Decoder->decoder);
    const SRes result = LzmaDec_Allocate(&m_Decoder->decoder, properties, LZMA_PROPS_SIZE, &s_Allocator);
    if (result != SZ_OK) {
        // LzmaDec_Allocate releases its own memory when it fails, so only the wrapper is left to
        // delete.
        ORVEX_DELETE(m_Decoder, kMemFile);
        m_Decoder = nullptr;
        SetError(FormatString("Invalid Orvex Web File (Couldn't Decode LZMA Header, Error %d, props: %02x%02x%02x%02x%02x)",
                              static_cast<int>(result), bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]));
        return false;
    }
    LzmaDec_Init(&m_Decoder->decoder);
    m_Output = static_cast<uint8_t*>(ORVEX_MALLOC(kMemFile, kOutputSize));
    if (m_Output == nullptr) {
        SetError("Invalid Orvex Web File (Decompression Failure).");
        return false;
    }
    // Set last, so Decompress is reached only with both the decoder and the output buffer in
    // place.
    m_HeaderRead = true;
    return true;
}

void CompressedFileStream::Feed(const uint8_t* bytes, size_t length) {
    if (HasError()) return;
    if (!m_HeaderRead) {
        if (!ReadLzmaHeader(bytes, length)) return;
        bytes += kLzmaHeaderSize;
        length -= kLzmaHeaderSize;
    }
    Decompress(bytes, length);
}

void CompressedFileStream::Decompress(const uint8_t* bytes, size_t length) {
    // After Finish the decoder is gone; later bytes have nowhere to go.
    if (m_Decoder == nullptr) return;
    for (;;) {
        const uint32_t remaining = m_TotalSize - GetDecompressed();
        const bool last = remaining < kOutputSize;
        // Capping the request at what remains keeps the output within m_TotalSize, the size that
        // ConsumeDecompressed allocates for.
        SizeT produced = last ? remaining : kOutputSize;
        SizeT consumed = length;
        ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
        // Both sizes go in as limits and come back as the amounts actually produced and consumed.
        const SRes result = LzmaDec_DecodeToBuf(&m_Decoder->decoder, m_Output, &produced, bytes, &consumed,
                                                last ? LZMA_FINISH_END : LZMA_FINISH_ANY, &status);
        if (result != SZ_OK) {
            SetError("Invalid Orvex Web File (Decompression Failure).");
            return;
        }
        // Ends the loop, not an empty input: a match cut off by a full buffer can still yield
        // bytes when no input is left. Input already consumed is kept in the decoder's state for
        // the next call.
        if (produced == 0) return;
        ConsumeDecompressed(produced);
        if (HasError()) return;
        // Stored only after the bytes were consumed without error. The release order lets a thread
        // that loads the new count with acquire also see the data behind it.
        m_Decompressed.store(GetDecompressed() + static_cast<uint32_t>(produced), std::memory_order_release);
        bytes += consumed;
        length -= consumed;
    }
}

void CompressedFileStreamMemory::ConsumeDecompressed(size_t length) {
    // Allocated at the first output, because the total size is known only once the header has been
    // read.
    if (!m_Blocks.IsAllocated() && !m_Blocks.Allocate(GetTotalSize())) {
        SetError("Could not allocate decompress buffer blocks array.");
        return;
    }
    if (!m_Blocks.Append(GetOutput(), length)) SetError("Could not allocate small decompress buffer block.");
}
