/*
 * Exercises writing and reading whole files in a real folder. A write goes through a neighbour of
 * the target with ".tmp" added to its name, and then either replaces the target or leaves it as it
 * was. A read takes a size limit and tells a missing, an oversized and an unreadable path apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/platform/Files.h"

using namespace engine;

namespace {

TEST(Files, AnAtomicWriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    platformtest::TempFolder temp;
    const auto path = temp.path() / "save.dat";
    ASSERT_TRUE(WriteFileAtomically(path, "a long first version"));
    // Shorter than the first text on purpose: an overwrite in place would leave the tail of the
    // old one.
    ASSERT_TRUE(WriteFileAtomically(path, "short"));
    EXPECT_EQ(platformtest::ReadAll(path), "short");
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "save.dat.tmp"));
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
    platformtest::TempFolder temp;
    const auto path = temp.path() / "save.dat";
    ASSERT_TRUE(WriteFileAtomically(path, "progress"));
    // The temporary file cannot be created where a folder of that name stands.
    std::filesystem::create_directories(temp.path() / "save.dat.tmp" / "x");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "lost", &error));
    EXPECT_NE(error.find("save.dat.tmp"), std::string::npos);
    EXPECT_EQ(platformtest::ReadAll(path), "progress");

    // A write does not create the parent folder; its absence is a failure.
    EXPECT_FALSE(WriteFileAtomically(temp.path() / "missing" / "save.dat", "x", &error));
}

TEST(Files, ABoundedReadRefusesLargerFiles) {
    platformtest::TempFolder temp;
    const auto path = temp.path() / "data";
    std::string out, error;
    EXPECT_EQ(ReadFileBounded(path, 10, out, &error), ReadResult::Missing);

    // Ten bytes against a limit of 10: the limit itself still fits.
    platformtest::WriteAll(path, std::string(10, 'a'));
    EXPECT_EQ(ReadFileBounded(path, 10, out, &error), ReadResult::Ok);
    EXPECT_EQ(out, std::string(10, 'a'));

    platformtest::WriteAll(path, std::string(100000, 'b'));
    EXPECT_EQ(ReadFileBounded(path, 10, out, &error), ReadResult::TooLarge);
    // The buffer still held ten bytes from the read before, so a refused read has to clear it.
    EXPECT_TRUE(out.empty());
    EXPECT_NE(error.find("larger than 10"), std::string::npos);

    EXPECT_EQ(ReadFileBounded(temp.path(), 10, out, &error), ReadResult::Failed);
}

}  // namespace
