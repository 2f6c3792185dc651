// A test base that checks every object made during a test is gone when it ends.
#pragma once
#include <gtest/gtest.h>

#include "host/recorder.h"
#include "platform/object.h"

namespace qz::testing_support {

template <class Base = ::testing::Test>
class LeakChecked : public Base {
protected:
    void SetUp() override { baseline_ = LedgerTotal(); }
    void TearDown() override {
        host::Recorder::Get().ClearFault();
        EXPECT_EQ(LedgerTotal(), baseline_) << "objects leaked";
    }
    long baseline_ = 0;
};

}  // namespace qz::testing_support
