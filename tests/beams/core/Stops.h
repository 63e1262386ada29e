#pragma once

// The stops a calculate button walks, compared with the expected messages and focus, in order.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "beams/core/Messages.h"

namespace zirta::beams::test {

struct Stop {
  CheckId id;
  const char* focus;
};

inline void expectStops(const CheckList& list, const std::vector<Stop>& expected) {
  ASSERT_EQ(list.stops.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.stops[i].id, expected[i].id);
    EXPECT_EQ(list.stops[i].focus, expected[i].focus);
    EXPECT_EQ(list.stops[i].text, messageText(expected[i].id));
    EXPECT_EQ(list.stops[i].style, messageStyle(expected[i].id));
  }
}

}  // namespace zirta::beams::test
