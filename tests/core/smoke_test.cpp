#include <gtest/gtest.h>
#include "app/random.h"
TEST(Smoke, Builds) { verbarium::app::ScriptedRandom r({0.5}); EXPECT_EQ(r.Draw(4), 2); }
