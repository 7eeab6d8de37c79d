#pragma once
// How a movie behaves at its end.

enum ofLoopType {
  OF_LOOP_NONE = 0x01,        // stop on the last picture, position exactly 1
  OF_LOOP_PALINDROME = 0x02,  // not supported by the movie player: plays as NONE
  OF_LOOP_NORMAL = 0x03       // start again from the first picture
};
