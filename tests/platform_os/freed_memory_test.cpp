#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>

#include <memory>
#include <vector>

namespace {

// A report's rows let go stay with the program for the next one: the heap keeps its size.
// Every program starts through its application object, which keeps freed memory (as this
// test program does).
TEST(FreedMemory, RowsLetGoStayForTheNextReport) {
    const size_t before = mallinfo2().arena;
    {
        std::vector<std::unique_ptr<char[]>> rows;
        for (int i = 0; i < 200000; ++i) rows.emplace_back(new char[500]);
        // a block as large as a year's row list, on top of the rows
        std::unique_ptr<char[]> list(new char[24 * 1024 * 1024]);
        EXPECT_GE(mallinfo2().arena, before + 100 * 1000 * 1000);
    }
    EXPECT_GE(mallinfo2().arena, before + 100 * 1000 * 1000);
}

}  // namespace
#endif
