/*
 * Converts the save record to bytes and back. Encode and Decode walk the same fields in the same
 * order, and the bytes carry no field names or version number, so a field added, removed or moved
 * on one side must change on the other too. Decode turns each kind of failure into a reason text
 * and hands out a record only when all the bytes fit.
 */
#include "core/GameData.h"

#include <cereal/archives/portable_binary.hpp>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace game {
namespace {

// The record is stored field by field in cereal's portable binary encoding: switches as one
// byte (0 or 1), integers as 32 bits, arrays as a 64-bit length followed by their entries. The
// reader is written out by hand so that a length is checked before anything is allocated and
// a byte that is neither 0 nor 1 never becomes a bool.

[[noreturn]] void Damaged(const std::string& what) { throw std::runtime_error(what); }

void WriteBool(cereal::PortableBinaryOutputArchive& ar, bool v) { ar(static_cast<std::uint8_t>(v ? 1 : 0)); }
void WriteInt(cereal::PortableBinaryOutputArchive& ar, int v) { ar(static_cast<std::int32_t>(v)); }
// Writes the entry count first, which ReadLength takes back. The loop copies each entry into a T,
// so the proxy elements of vector<bool> become real bools and go out as one byte each.
template <class T>
void WriteArray(cereal::PortableBinaryOutputArchive& ar, const std::vector<T>& values) {
    ar(cereal::make_size_tag(static_cast<cereal::size_type>(values.size())));
    for (T v : values) {
        if constexpr (std::is_same_v<T, bool>)
            WriteBool(ar, v);
        else
            ar(v);
    }
}

// A byte of 2 is reported with the field's name instead of being taken as true.
bool ReadBool(cereal::PortableBinaryInputArchive& ar, const char* field) {
    std::uint8_t byte = 0;
    ar(byte);
    if (byte > 1) Damaged(std::string(field) + " holds " + std::to_string(byte) + " where 0 or 1 belongs");
    return byte == 1;
}
int ReadInt(cereal::PortableBinaryInputArchive& ar) {
    std::int32_t v = 0;
    ar(v);
    return v;
}
// The count comes from the file, so it is bounded before the callers size a vector with it: 256
// entries pass, 257 are refused.
size_t ReadLength(cereal::PortableBinaryInputArchive& ar, const char* field) {
    cereal::size_type n = 0;
    ar(cereal::make_size_tag(n));
    if (n > GameData::MaxArrayLength)
        Damaged(std::string(field) + " claims " + std::to_string(n) + " entries (at most " +
                std::to_string(GameData::MaxArrayLength) + ")");
    return static_cast<size_t>(n);
}
std::vector<bool> ReadBoolArray(cereal::PortableBinaryInputArchive& ar, const char* field) {
    std::vector<bool> values(ReadLength(ar, field));
    // Filled by index, because the packed elements of vector<bool> cannot be bound to a bool
    // reference as the floats below are.
    for (size_t i = 0; i < values.size(); ++i) values[i] = ReadBool(ar, field);
    return values;
}
std::vector<float> ReadFloatArray(cereal::PortableBinaryInputArchive& ar, const char* field) {
    std::vector<float> values(ReadLength(ar, field));
    for (float& v : values) ar(v);
    return values;
}

}  // namespace

// With the default array lengths a record takes 231 bytes: 1 for the byte-order mark, 6 for the
// switches, 16 for the four integers, 40 for the five lengths, 68 for the switch arrays and 100
// for the 25 floats.
std::string GameData::Encode() const {
    std::ostringstream out(std::ios::binary);
    {
        cereal::PortableBinaryOutputArchive ar(out);
        WriteBool(ar, autoGPG);
        WriteBool(ar, firstRun);
        WriteInt(ar, quality);
        WriteBool(ar, manualQuality);
        WriteBool(ar, muteSound);
        WriteBool(ar, muteMusic);
        WriteBool(ar, hapticsOn);
        WriteInt(ar, lastCompleteLevel);
        WriteInt(ar, hints);
        WriteArray(ar, completedLevels);
        WriteArray(ar, redGems);
        WriteArray(ar, blueGems);
        WriteArray(ar, scrolls);
        WriteInt(ar, lastUnlockedScrollId);
        WriteArray(ar, playedLevels);
    }
    return std::move(out).str();
}

// The error text is written only on failure; on success it keeps whatever it held before.
std::optional<GameData> GameData::Decode(std::string_view bytes, std::string& error) {
    // Tested before the bytes are copied into the stream, so an oversized input costs no second
    // buffer.
    if (bytes.size() > MaxEncodedSize) {
        error = std::to_string(bytes.size()) + " bytes is more than a save record can hold";
        return std::nullopt;
    }
    if (bytes.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    // The encoding opens with its byte-order mark, 1 (little-endian) or 0.
    if (static_cast<unsigned char>(bytes[0]) > 1) {
        error = "it does not start like a save record";
        return std::nullopt;
    }
    try {
        std::istringstream in(std::string(bytes), std::ios::binary);
        // Filled locally, so a failure halfway through drops the partly read record.
        GameData d;
        {
            cereal::PortableBinaryInputArchive ar(in);
            d.autoGPG = ReadBool(ar, "autoGPG");
            d.firstRun = ReadBool(ar, "firstRun");
            d.quality = ReadInt(ar);
            d.manualQuality = ReadBool(ar, "manualQuality");
            d.muteSound = ReadBool(ar, "muteSound");
            d.muteMusic = ReadBool(ar, "muteMusic");
            d.hapticsOn = ReadBool(ar, "hapticsOn");
            d.lastCompleteLevel = ReadInt(ar);
            d.hints = ReadInt(ar);
            d.completedLevels = ReadBoolArray(ar, "completedLevels");
            d.redGems = ReadBoolArray(ar, "redGems");
            d.blueGems = ReadBoolArray(ar, "blueGems");
            d.scrolls = ReadBoolArray(ar, "scrolls");
            d.lastUnlockedScrollId = ReadInt(ar);
            d.playedLevels = ReadFloatArray(ar, "playedLevels");
        }
        // A record is read whole or not at all: bytes beyond it mean another shape.
        const auto consumed = static_cast<size_t>(in.tellg());
        // A 231-byte record followed by 3 more bytes leaves the position at 231 and is refused
        // with "3 unexpected bytes".
        if (in.peek() != std::char_traits<char>::eof())
            Damaged(std::to_string(bytes.size() - consumed) + " unexpected bytes after the record");
        return d;
    } catch (const cereal::Exception&) {
        // The specific handlers must come before std::exception, from which both types derive. The
        // errors thrown by Damaged are plain runtime errors, so they pass this one and keep their
        // own message further down.
        error = "the record ends early";
    } catch (const std::bad_alloc&) {
        error = "out of memory while reading";
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown failure while reading";
    }
    return std::nullopt;
}

}  // namespace game
