/*
 * Pins down how clip names and table entries are numbered, and that damaged names and numbers
 * outside the table throw ClipError.
 */
#include "common/Clips.hpp"

#include <gtest/gtest.h>

namespace vombu {
namespace {

TEST(NumberAfter, ReadsOneOrTwoDigitsThatEndTheName) {
    EXPECT_EQ(numberAfter("jelly3", "jelly"), 3);
    EXPECT_EQ(numberAfter("jelly10", "jelly"), 10);
    EXPECT_EQ(numberAfter("anim07", "anim"), 7);
    for (const char* damaged : {"jelly", "jellyfish", "jelly-1", "jelly+1", "jelly100", "jelly3a",
                                "Jelly3", "ajelly3", "jelly 3"}) {
        EXPECT_THROW(numberAfter(damaged, "jelly"), ClipError) << damaged;
    }
}

// Numbers count from one, so 1 gives table[0] and 3 the last entry; 0 and 4 fall just outside.
TEST(EntryFor, GivesTheEntryOfANumberFromOneAndRefusesOthers) {
    constexpr int table[] = {10, 20, 30};
    EXPECT_EQ(entryFor(table, 1, "bub1"), 10);
    EXPECT_EQ(entryFor(table, 3, "bub3"), 30);
    EXPECT_THROW(entryFor(table, 0, "bub0"), ClipError);
    EXPECT_THROW(entryFor(table, 4, "bub4"), ClipError);
}

}  // namespace
}  // namespace vombu
