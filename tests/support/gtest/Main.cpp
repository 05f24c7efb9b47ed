// The main of the engine test programs: every test starts and ends with the process state as at
// program start, so no test sees what another left behind.
#include <gtest/gtest.h>

#include "app/ProcessState.h"

namespace {

class TProcessStateReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { duovex::ResetProcessState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { duovex::ResetProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TProcessStateReset);
  return RUN_ALL_TESTS();
}
