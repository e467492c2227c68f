/*
 * Measures a clip's length from its file: Read picks a parser by extension, and each parser either
 * fills a whole AudioFileInfo or returns nullopt with the reason in `error`. The WAV path walks
 * the RIFF chunks itself and needs the format chunk before the sample data, while the Ogg path
 * asks stb_vorbis for the stream length. Both count frames, one sample for each channel, and
 * divide by the sample rate to get seconds.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// Little-endian, whatever the host: bytes 44 AC 00 00 give 0x0000AC44 = 44100. Each byte is
// widened before its shift, since a top byte of 0x80 or more would overflow a signed int.
std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// `ext` has to be in lower case, because only the file's letters are lowered: "Tap.OGG" matches
// ".ogg".
bool HasExtension(const std::string& file, const char* ext) {
    const size_t n = std::strlen(ext);
    if (file.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = file[file.size() - n + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != ext[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(const std::string& file, std::string& error) {
    // Whatever is not .ogg goes to the WAV parser, so an unknown type fails there on its header.
    if (HasExtension(file, ".ogg")) return ReadOgg(file, error);
    return ReadWav(file, error);
}

std::optional<AudioFileInfo> AudioFileInfo::ReadWav(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::uint64_t fileSize = std::uint64_t(in.tellg());
    in.seekg(0);

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }

    bool haveFormat = false;
    std::uint16_t formatTag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t sampleRate = 0;
    std::uint64_t pos = 12;
    while (pos + 8 <= fileSize) {
        std::array<unsigned char, 8> header{};
        // Seeking from `pos` each round matters, since unknown chunks are not read and only 16
        // bytes of a longer 'fmt ' chunk are.
        in.seekg(std::streamoff(pos));
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) break;
        const std::uint32_t size = U32(header.data() + 4);
        const std::uint64_t body = pos + 8;
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            if (size < 16) {
                error = "'fmt ' chunk is too short";
                return std::nullopt;
            }
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                error = "'fmt ' chunk is cut off";
                return std::nullopt;
            }
            formatTag = U16(fmt.data());
            channels = U16(fmt.data() + 2);
            sampleRate = U32(fmt.data() + 4);
            blockAlign = U16(fmt.data() + 12);
            bits = U16(fmt.data() + 14);
            haveFormat = true;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!haveFormat) {
                error = "'data' chunk comes before the 'fmt ' chunk";
                return std::nullopt;
            }
            // 1 PCM, 3 IEEE float, 0xFFFE extensible (the real tag sits in the extension).
            if (formatTag != 1 && formatTag != 3 && formatTag != 0xFFFE) {
                error = "unsupported sample format " + std::to_string(formatTag) + " (compressed WAV)";
                return std::nullopt;
            }
            // The block size and the rate are divisors below, so zeros have to stop here.
            if (channels == 0 || sampleRate == 0 || blockAlign == 0 || bits == 0) {
                error = "'fmt ' chunk has zero channels, rate or block size";
                return std::nullopt;
            }
            // A writer that died before patching sizes leaves a data size past the
            // end of the file; what is really there is what plays.
            const std::uint64_t available = fileSize - body;
            const std::uint64_t dataBytes = std::min<std::uint64_t>(size, available);
            AudioFileInfo info;
            info.sampleRate = int(sampleRate);
            info.channels = channels;
            // Integer division drops a trailing partial frame. With 176400 bytes, 4 bytes a block
            // and 44100 Hz this gives 44100 frames, or 1 second.
            info.frames = dataBytes / blockAlign;
            info.seconds = double(info.frames) / double(sampleRate);
            return info;
        }
        // A 5-byte chunk with its body at 44 puts the next header at 50, not 49. The sum is
        // 64-bit, so a huge size cannot wrap and loop back.
        pos = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk";
    return std::nullopt;
}

std::optional<AudioFileInfo> AudioFileInfo::ReadOgg(const std::string& file, std::string& error) {
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(file.c_str(), &code, nullptr);
    if (!vorbis) {
        error = "not a readable Ogg Vorbis file (decoder error " + std::to_string(code) + ")";
        return std::nullopt;
    }
    const stb_vorbis_info vi = stb_vorbis_get_info(vorbis);
    const unsigned int frames = stb_vorbis_stream_length_in_samples(vorbis);
    // The stream info was copied by value, so the decoder can be closed before the rate check and
    // neither return leaks it.
    stb_vorbis_close(vorbis);
    if (vi.sample_rate == 0) {
        error = "Ogg Vorbis stream has a zero sample rate";
        return std::nullopt;
    }
    AudioFileInfo info;
    info.sampleRate = int(vi.sample_rate);
    info.channels = vi.channels;
    info.frames = frames;
    info.seconds = double(frames) / double(vi.sample_rate);
    return info;
}

}  // namespace engine
