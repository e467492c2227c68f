/*
 * Checks that the log stores text unchanged, drops a repeated warning with the same key and can be
 * searched by fragment.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"

using engine::Log;

TEST(Log, KeepsLinesAndWarnsOnceByKey) {
    Log::SetEcho(false);
    Log::Clear();
    Log::Info("100% done %s");  // data, never a format string
    Log::WarnOnce("clip:a", "missing clip a");
    Log::WarnOnce("clip:a", "missing clip a");
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[0].text, "100% done %s");
    EXPECT_TRUE(Log::Contains("missing clip"));
}
