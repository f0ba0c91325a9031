#pragma once
// The whole program without a screen, with the fake host, as a test fixture: the
// state as m and the main window as f.
#include <gtest/gtest.h>

#include "sim/fake_host.h"
#include "sim/simulator.h"

namespace testing_support {

class SimTest : public ::testing::Test {
 protected:
  FakeHost host;
  sim::Simulator sim{host};
  state::ModQeb& m = sim.state;
  designs::KvoraForm& f = sim.kvora;
};

}  // namespace testing_support
