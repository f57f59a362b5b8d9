// Compiled into every test binary of the program's parts: before the first test, every
// database file's schema is registered the way the program does at start.
#include "app/schema/Schemata.h"

#include <gtest/gtest.h>

namespace {

class Schemata : public ::testing::Environment {
 public:
  void SetUp() override { app::SchemataAnmelden(); }
};

[[maybe_unused]] ::testing::Environment* const kSchemata = ::testing::AddGlobalTestEnvironment(new Schemata);

}  // namespace
