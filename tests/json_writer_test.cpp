// The JSON writer's numbers: its own decimal formatting must give what the standard library
// gives for every length and sign, one at a time and in rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "util/json.h"

namespace velmora {
namespace {

// The row as IntegerArray writes it, and as the standard library's numbers make it.
template <typename T>
void ExpectRowAsTheStandardLibraryWritesIt(const std::vector<T>& values) {
  std::string expected = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) expected += ',';
    expected += std::to_string(values[i]);
  }
  expected += "]";
  std::string row;
  {
    JsonWriter j(&row);
    j.IntegerArray(values.data(), values.size());
  }
  EXPECT_EQ(row, expected);
}

TEST(JsonWriter, WholeNumbersAreWrittenAsTheStandardLibraryWritesThem) {
  const std::vector<int64_t> values = {0,
                                       1,
                                       9,
                                       10,
                                       42,
                                       99,
                                       100,
                                       101,
                                       999,
                                       1000,
                                       1234,
                                       9999,
                                       10000,
                                       12345,
                                       32767,
                                       -1,
                                       -9,
                                       -10,
                                       -99,
                                       -100,
                                       -9999,
                                       -10000,
                                       -32768,
                                       99999,
                                       100000,
                                       2147483647,
                                       -2147483648LL,
                                       std::numeric_limits<int64_t>::max(),
                                       std::numeric_limits<int64_t>::min()};
  for (int64_t v : values) {
    std::string text;
    {
      JsonWriter j(&text);
      j.Value(v);
    }
    EXPECT_EQ(text, std::to_string(v));
  }
  ExpectRowAsTheStandardLibraryWritesIt(values);
  // A row longer than the writer's own buffer.
  std::vector<int16_t> many(3000);
  for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<int16_t>(static_cast<int>(i) * 37 - 30000);
  ExpectRowAsTheStandardLibraryWritesIt(many);
}

}  // namespace
}  // namespace velmora
