/*
 * Checks that each deal hands out the whole range once, with the middle number favoured as the
 * first.
 */
#include <gmock/gmock.h>

#include "shell/RandomPlus.hpp"

namespace vombu::shell {
namespace {

TEST(RandomPlus, DealsEachNumberOnceADealAndFavoursTheMiddle) {
    Random random(1);
    RandomPlus dealer(random, 4, 6);  // the bounds may come either way round
    constexpr int deals = 4000;
    int middleFirst = 0;
    for (int deal = 0; deal < deals; ++deal) {
        const std::vector numbers{dealer.getNum(), dealer.getNum(), dealer.getNum()};
        ASSERT_THAT(numbers, testing::UnorderedElementsAre(4, 5, 6));
        middleFirst += numbers[0] == 5;
    }
    // Allows 2000 give or take 160; an even choice among three would give about 1333.
    EXPECT_NEAR(middleFirst, deals / 2.0, deals / 25.0);
}

}  // namespace
}  // namespace vombu::shell
