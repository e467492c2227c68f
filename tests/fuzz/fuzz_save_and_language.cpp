// Feeds arbitrary bytes to the two readers of outside files: the save record reader (and the
// model taking a record over) and the language file parser.
//
// Build (clang only), with every library instrumented so the fuzzer sees their branches:
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DHALVIK_FUZZ=ON -DHALVIK_BENCH=OFF
//       -DHALVIK_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
//   cmake --build build-fuzz --target fuzz_save_and_language
// Run: build-fuzz/fuzz_save_and_language -max_total_time=180 corpus/
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/GameData.h"
#include "core/Language.h"
#include "core/Model.h"
#include "core/SaveLoad.h"
#include "engine/log/Log.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void FuzzSaveRecord(std::string_view bytes) {
    std::string error;
    std::optional<game::GameData> record = game::GameData::Decode(bytes, error);
    if (!record) {
        Check(!error.empty());
        return;
    }
    // Whatever was read must write back and read back to the same record.
    const std::string encoded = record->Encode();
    std::optional<game::GameData> again = game::GameData::Decode(encoded, error);
    Check(again.has_value());
    Check(again->Encode() == encoded);

    game::Model::Reset();
    game::SaveLoad::data = std::move(record);
    game::Model::Init();
    Check(game::Model::currentLevel >= 1 && game::Model::currentLevel <= game::Model::NUMBER_OF_LEVELS);
    Check(game::Model::lastUnlockedScrollId >= 1 &&
          game::Model::lastUnlockedScrollId <= game::Model::NUMBER_OF_LEVELS);
    game::Model::CheckGameCompletion();
}

void FuzzLanguageFile(std::string_view text) {
    const game::Language::TextTable items = game::Language::ParseTextItems(text, "fuzz.txt");
    for (const auto& [key, value] : items) {
        Check(key.find('\n') == std::string::npos);
        Check(value.find("<br>") == std::string::npos);
        Check(game::Language::FirstLetterToLower(key) == key);
    }
    game::Language::textItems = items;
    for (const auto& [key, value] : items) Check(game::Language::GetText(key) == value);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FuzzSaveRecord(bytes);
    FuzzLanguageFile(bytes);
    engine::Log::Clear();
    return 0;
}
