#pragma once

#include "PreK/Walk.hpp"

// How the counting walks go, each fitted to its own scenery; their tests walk them too.
namespace vombu::PreK::walks {

// Count the Eggs: a spring wood.
inline constexpr Walk::Settings springWood{.speed = 13,
                                           .entryFrequency = 2,
                                           .upperRow = 165,
                                           .secondJoin = 0.998,
                                           .thirdJoin = 1.989,
                                           .joinOverlap = 0,
                                           .wrapShare = 0.99,
                                           .centredTiles = false,
                                           .passedShare = 1};
// Fruit Counting: an orchard.
inline constexpr Walk::Settings orchard{.speed = 15.6,
                                        .entryFrequency = 2,
                                        .upperRow = 165,
                                        .secondJoin = 0.99,
                                        .thirdJoin = 1.95,
                                        .joinOverlap = 2,
                                        .wrapShare = 1,
                                        .centredTiles = false,
                                        .passedShare = 1,
                                        .lapsFromTheStart = false};
// Santa's Balloons: a snowy lane, with balloons that float in from the middle of their tiles.
inline constexpr Walk::Settings snowyLane{.speed = 10,
                                          .entryFrequency = 3,
                                          .upperRow = 160,
                                          .secondJoin = 1,
                                          .thirdJoin = 2,
                                          .joinOverlap = 2,
                                          .wrapShare = 1,
                                          .centredTiles = true,
                                          .passedShare = 1.0 / 2};

}  // namespace vombu::PreK::walks
