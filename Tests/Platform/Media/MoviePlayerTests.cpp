/*
 * Writes small clips with the data builder's writer and reads them back through the clip
 * functions, the asset reader and the two players. Damaged clips are made by changing bytes of a
 * good file, and a log capture then shows that the refusal was reported once. The players are
 * checked for where a seek lands and for when the end is announced. One is advanced by hand and
 * the other by device ticks, so the device is started before a player is made and stopped after it
 * is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/GL/GLTextureCache.h"
#include "Platform/Media/MoviePlayer.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/MovieClipWriter.h"

namespace { namespace ORVEX_FILE_ID {

// A clip of grey frames, `count` at `rate` frames a second.
std::string WriteGreyClip(const OrvexTest::TemporaryFolder& folder, int count, int rate) {
    MovieClipSource clip;
    clip.width = 8;
    clip.height = 4;
    clip.framesPerSecond = rate;
    // Each frame is 96 bytes of one grey: 0, 40, 80 and so on. The cast wraps from the eighth
    // frame on, where 280 becomes 24.
    for (int i = 0; i < count; ++i) clip.rgbFrames.emplace_back(8 * 4 * 3, uint8_t(40 * i));
    const std::string path = folder.Join("clip.ovclip");
    EXPECT_TRUE(WriteMovieClip(clip, path));
    return path;
}

TEST(MovieClip, TheBuildersClipReadsBackAndBrokenOnesAreRefused) {
    OrvexTest::TemporaryFolder folder;
    const std::string path = WriteGreyClip(folder, 3, 2);
    MovieClipInfo info;
    ASSERT_TRUE(ReadMovieClipInfo(path, info));
    EXPECT_EQ(info.width, 8);
    EXPECT_EQ(info.height, 4);
    EXPECT_EQ(info.frameCount, 3);
    // Three frames at two a second last 1.5 s.
    EXPECT_DOUBLE_EQ(info.DurationSeconds(), 1.5);
    // Opened before the two bad reads so that it counts exactly one message for each of them.
    OrvexTest::LogCapture log;
    EXPECT_FALSE(ReadMovieClipInfo(folder.Join("missing"), info));
    const std::string junk = folder.Join("junk");
    // The length is given by hand because the text holds zero bytes. It is eight characters, a
    // word of ones and a word of zeros, 16 bytes in all, less than the 24 of a full header.
    ASSERT_TRUE(WriteBytesToFile("OVMCLIP1\xff\xff\xff\xff\0\0\0\0", 16, junk));
    EXPECT_FALSE(ReadMovieClipInfo(junk, info));
    EXPECT_EQ(log.Get().size(), 2u);
    MovieClipSource wrong;
    wrong.width = 2;
    wrong.height = 2;
    wrong.framesPerSecond = 30;
    // A 2 x 2 frame needs 12 bytes and this one has 5. The writer refuses it, and no readable clip
    // is found at the path afterwards.
    wrong.rgbFrames.emplace_back(5, 0);
    EXPECT_FALSE(WriteMovieClip(wrong, folder.Join("wrong")));
    EXPECT_FALSE(ReadMovieClipInfo(folder.Join("wrong"), info));
}

// A header or a frame length that claims more than the file holds is refused as cut short, before
// anything is made for it: the builder's clip with its frame count or its first frame's length
// raised.
TEST(MovieClip, CountsAndLengthsPastTheFileAreRefused) {
    OrvexTest::TemporaryFolder folder;
    const std::string path = WriteGreyClip(folder, 2, 2);
    std::string bytes;
    ASSERT_TRUE(ReadStringFromFile(bytes, path));
    // Gives a copy of the clip with the 32-bit word at the offset replaced, lowest byte first: 3
    // is stored as 03 00 00 00. The good bytes stay untouched for the next case.
    const auto withWord = [&](size_t at, uint32_t value) {
        std::string changed = bytes;
        for (int i = 0; i < 4; ++i) changed[at + size_t(i)] = char((value >> (8 * i)) & 0xFF);
        return changed;
    };
    // Offset 20 holds the frame count and 24 the first frame's length. The clip has two frames, so
    // a count of 3 is the smallest lie, and 1 << 24 claims 16777216 frames. The lengths claim 60
    // MiB and 1 MiB.
    const std::string broken[] = {withWord(20, 1u << 24), withWord(20, 3), withWord(24, 60u << 20), withWord(24, 1u << 20)};
    for (const std::string& clip : broken) {
        const std::string brokenPath = folder.Join("broken");
        ASSERT_TRUE(WriteBytesToFile(clip.data(), clip.size(), brokenPath));
        OrvexTest::LogCapture log;
        MovieClipInfo info;
        std::vector<std::vector<uint8_t>> frames;
        EXPECT_FALSE(ReadMovieClipFrames(brokenPath, info, frames));
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find("a frame is cut short"), std::string::npos) << log.Get()[0].message;
    }
    // The unchanged clip still reads, so the refusals above come from the changed word alone.
    MovieClipInfo info;
    std::vector<std::vector<uint8_t>> frames;
    EXPECT_TRUE(ReadMovieClipFrames(path, info, frames));
    EXPECT_EQ(frames.size(), 2u);
}

// Readers hand out frames of the clip's size, which their users draw at: a frame that decodes
// to another size, or not at all, is logged and ends the reading. The builder's 8 x 4 clip with
// its header's size changed, and with its second frame's bytes spoilt.
TEST(MediaAssetReader, FramesNotOfTheClipsSizeEndTheReading) {
    OrvexTest::TemporaryFolder folder;
    const std::string path = WriteGreyClip(folder, 3, 2);
    std::string bytes;
    ASSERT_TRUE(ReadStringFromFile(bytes, path));
    // Reads the given bytes as a clip, expects goodFrames proper frames and then the failure.
    // Opening must still succeed, as the fault shows only when a frame is decoded. An ASSERT in
    // here leaves the lambda, not the test.
    const auto read = [&](const std::string& clip, size_t goodFrames) {
        const std::string brokenPath = folder.Join("broken");
        ASSERT_TRUE(WriteBytesToFile(clip.data(), clip.size(), brokenPath));
        DeviceError error;
        std::unique_ptr<MediaAssetReader> reader = MediaAssetReader::Create(*MediaVideoAsset::Create("file://" + brokenPath), error);
        ASSERT_NE(reader, nullptr);
        OrvexTest::LogCapture log;
        for (size_t i = 0; i < goodFrames; ++i) {
            std::unique_ptr<MediaSampleBuffer> frame = reader->CopyNextSampleBuffer();
            ASSERT_NE(frame, nullptr) << "frame " << i;
            EXPECT_EQ(OrvexGetPixelBufferWidth(frame->imageBuffer), 8);
            EXPECT_EQ(OrvexGetPixelBufferHeight(frame->imageBuffer), 4);
        }
        EXPECT_EQ(reader->CopyNextSampleBuffer(), nullptr);
        EXPECT_FALSE(reader->Reading());
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find("does not decode to the clip's"), std::string::npos) << log.Get()[0].message;
        // The log still has to be judged before this call, which only shows that the reader stays
        // ended.
        EXPECT_EQ(reader->CopyNextSampleBuffer(), nullptr) << "nothing more after the failure";
    };
    // Offsets 8 and 12 hold the width and the height, low byte first, so the clip claims 16 x 4
    // and then 8 x 16. Its frames remain 8 x 4, and the very first one fails.
    for (size_t at : {size_t(8), size_t(12)}) {
        std::string resized = bytes;
        resized[at] = char(16);
        read(resized, 0);
    }
    // Header 24 bytes, then each frame's length and bytes.
    const uint32_t first = uint8_t(bytes[24]) | uint8_t(bytes[25]) << 8 | uint8_t(bytes[26]) << 16 | uint32_t(uint8_t(bytes[27])) << 24;
    std::string spoilt = bytes;
    // Skips the header, the first frame with its length word, and the second frame's length word.
    // If the first frame took 100 bytes, the second's length would sit at 128 and bytes 132 to 147
    // would be spoilt. The length itself stays right, so only decoding can fail.
    for (size_t i = 28 + first + 4; i < 28 + first + 4 + 16; ++i) spoilt[i] = '\x55';
    read(spoilt, 1);
}

TEST(MovieClip, OnlyFileURLsNameAClip) {
    std::string path;
    EXPECT_TRUE(MovieClipPathFromURL("file:///data/intro.ovclip", path));
    EXPECT_EQ(path, "/data/intro.ovclip");
    EXPECT_FALSE(MovieClipPathFromURL("https://example.com/intro.ovclip", path));
    EXPECT_FALSE(MovieClipPathFromURL("/data/intro.ovclip", path));
}

// Seconds that are no number make no valid time and move nothing; seconds beyond any time, or
// past the clip, land at its end, where playing on finishes it.
TEST(MediaVideoPlayer, SeeksToNoNumberStayAndSeeksPastTheEndLandThere) {
    EXPECT_FALSE(MediaTime::FromSeconds(std::nan(""), 600).IsValid());
    // The value is cut, not rounded: 2.7 at one unit a second gives 2.
    EXPECT_EQ(MediaTime::FromSeconds(2.7, 1).value, 2);
    // Converting a double beyond the integer's range is undefined in C++, so such times have to be
    // clamped to the largest or smallest value.
    EXPECT_EQ(MediaTime::FromSeconds(1e30, 600).value, INT64_MAX);
    EXPECT_EQ(MediaTime::FromSeconds(-HUGE_VAL, 1).value, INT64_MIN);
    GetDevice().Start(DeviceProfile(), true, 0, 1);
    OrvexTest::TemporaryFolder folder;
    std::shared_ptr<MediaVideoAsset> asset = MediaVideoAsset::Create("file://" + WriteGreyClip(folder, 3, 2));
    asset->LoadKeys([] {});
    ASSERT_TRUE(asset->Playable());
    int ends = 0;
    {
        MediaVideoPlayer player;
        player.ReplaceCurrentItem(asset, nullptr);
        player.SetDidPlayToEnd([&] { ++ends; });
        // Starts from 1 s, which is neither the start nor the end, so that a seek which wrongly
        // moved the player would show.
        player.Seek(MediaTime::FromSeconds(1, 1));
        for (double seconds : {std::nan(""), -std::nan("")}) {
            player.Seek(MediaTime::FromSeconds(seconds, 1));
            EXPECT_DOUBLE_EQ(player.CurrentTime().Seconds(), 1);
        }
        for (double seconds : {1e30, HUGE_VAL, 2.0}) {
            player.Seek(MediaTime::FromSeconds(seconds, 1));
            EXPECT_DOUBLE_EQ(player.CurrentTime().Seconds(), 1.5) << seconds;
        }
        player.Play();
        // The player already stands at the end, so one small step of playing is enough to finish
        // it.
        player.Advance(1.0 / 60);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(player.Rate(), 0);
    }
    GetDevice().Tick();
    GetDevice().Stop();
}

TEST(MoviePlayer, PlaysOnTicksAndPostsItsFinishAtTheClipsEnd) {
    GetDevice().Start(DeviceProfile(), true, 0, 1);
    OrvexTest::TemporaryFolder folder;
    const std::string path = WriteGreyClip(folder, 3, 30);
    EXPECT_EQ(MediaMoviePlayer::Open("https://example.com/clip"), nullptr);
    std::unique_ptr<MediaMoviePlayer> player = MediaMoviePlayer::Open("file://" + path);
    ASSERT_NE(player, nullptr);
    int finishes = 0;
    // The center serves the whole process, so the observer counts only notices that carry this
    // player.
    const uint64_t token = GetNotificationCenter().AddObserver(kMediaMoviePlaybackDidFinishNotification, [&](const std::string&, const void* object) {
        if (object == player.get()) ++finishes;
    });
    GetDevice().Tick();
    EXPECT_EQ(player->CurrentPlaybackTime(), 0);
    player->Play();
    // Three frames at 30 a second last 0.1 s, which is six ticks of 1/60 s. After five the clip
    // still plays, and the next tick ends it.
    for (int i = 0; i < 5; ++i) GetDevice().Tick();
    EXPECT_TRUE(player->Playing());
    EXPECT_EQ(finishes, 0);
    GetDevice().Tick();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(player->Playing());
    // Further ticks at the end must not post the finish again.
    for (int i = 0; i < 3; ++i) GetDevice().Tick();
    EXPECT_EQ(finishes, 1);
    player->Stop();
    EXPECT_EQ(player->CurrentPlaybackTime(), 0);
    // The observer refers to locals of this test, so it is taken out before the player goes and
    // the test returns.
    GetNotificationCenter().RemoveObserver(token);
    player.reset();
    GetDevice().Tick();
    GetDevice().Stop();
}

}}  // namespace ::ORVEX_FILE_ID
