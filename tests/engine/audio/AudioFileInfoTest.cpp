/*
 * Checks that a clip's length and layout are read from its header, and that a file which cannot be
 * used gives a reason. Files are built in memory with WavBytes, sometimes damaged, written to a
 * temp folder and read back through AudioFileInfo::Read. A failed read returns nothing and puts
 * its reason in the error string passed in.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioFileInfo.h"
#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioFileInfo;
using namespace audiotest;

TEST(AudioFileInfo, ClipLengthComesFromTheWavHeader) {
    struct Case {
        const char* what;
        WavFormat format;
        std::uint32_t frames;
        bool extraChunk;
        double seconds;
    };
    // Seconds are frames divided by rate, whatever the channels and sample size: 22050 / 44100 =
    // 0.5. In the last case a chunk of 3 bytes plus one pad byte precedes "fmt ", so a reader that
    // skips just 3 bytes loses its place.
    const Case cases[] = {
        {"8-bit mono", {1, 1, 4000, 8}, 1000, false, 0.25},
        {"16-bit stereo", {1, 2, 44100, 16}, 22050, false, 0.5},
        {"float stereo", {3, 2, 48000, 32}, 12000, false, 0.25},
        {"extensible 24-bit", {0xFFFE, 1, 8000, 24}, 8000, false, 1.0},
        {"odd chunk before fmt", {1, 1, 4000, 8}, 400, true, 0.1},
    };
    TempFolder dir("info");
    for (const Case& c : cases) {
        const auto file = dir.Path() / (std::string(c.what) + ".wav");
        WriteFile(file, WavBytes(c.format, c.frames, c.extraChunk));
        std::string error;
        const std::optional<AudioFileInfo> info = AudioFileInfo::Read(file.string(), error);
        ASSERT_TRUE(info) << c.what << ": " << error;
        EXPECT_EQ(info->frames, c.frames) << c.what;
        EXPECT_EQ(info->channels, c.format.channels) << c.what;
        EXPECT_DOUBLE_EQ(info->seconds, c.seconds) << c.what;
    }
}

TEST(AudioFileInfo, DataCutShortPlaysWhatIsThere) {
    TempFolder dir("short");
    std::string bytes = WavBytes({1, 1, 4000, 8}, 4000);
    // One 8-bit mono frame is one byte, so 2000 of the 4000 frames remain, and 2000 / 4000 Hz
    // gives 0.5 s.
    bytes.resize(bytes.size() - 2000);  // the header still claims 4000 frames
    WriteFile(dir.Path() / "cut.wav", bytes);
    std::string error;
    const auto info = AudioFileInfo::Read((dir.Path() / "cut.wav").string(), error);
    ASSERT_TRUE(info) << error;
    EXPECT_DOUBLE_EQ(info->seconds, 0.5);
}

TEST(AudioFileInfo, BrokenFilesSayWhatIsWrong) {
    const std::string good = WavBytes({1, 1, 4000, 8}, 100);
    // The RIFF header takes 12 bytes, the chunk's name and size 8, and the fmt fields 16, which
    // makes 36.
    std::string noData = good.substr(0, 36);  // RIFF header and fmt chunk only
    std::string zeroAlign = good;
    zeroAlign[32] = zeroAlign[33] = 0;  // block align
    std::string compressed = good;
    // The format tag is little-endian at bytes 20 and 21. The high byte is already 0, so changing
    // the low one is enough to make the tag 2.
    compressed[20] = 2;  // ADPCM
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"text.wav", "hello, not audio", "not a RIFF/WAVE"},
        {"empty.wav", "", "not a RIFF/WAVE"},
        {"nodata.wav", noData, "no 'data' chunk"},
        {"align.wav", zeroAlign, "zero channels, rate or block size"},
        {"adpcm.wav", compressed, "unsupported sample format 2"},
        {"fake.ogg", "OggS but not really", "not a readable Ogg Vorbis"},
    };
    TempFolder dir("broken");
    for (const Case& c : cases) {
        WriteFile(dir.Path() / c.name, c.bytes);
        std::string error;
        EXPECT_FALSE(AudioFileInfo::Read((dir.Path() / c.name).string(), error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(AudioFileInfo::Read((dir.Path() / "absent.wav").string(), error));
    EXPECT_EQ(error, "cannot be opened");
}
