// Test helper: turns fatal errors into exceptions for the duration of a test.
#pragma once

#include "platform/fatal_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quor::test {

// Fixture base: fatal errors throw TQuorFatalError while the test runs.
class ThrowingFatalErrors : public ::testing::Test {
protected:
  void SetUp() override { ThrowOnFatalError(true); }
  void TearDown() override { ThrowOnFatalError(false); }
};

// Expects Statement to end in a fatal error whose text contains Fragment.
#define EXPECT_FATAL(Statement, Fragment)                                              \
  do {                                                                                 \
    try {                                                                              \
      Statement;                                                                       \
      ADD_FAILURE() << "expected a fatal error containing \"" << (Fragment) << "\""; \
    } catch (const ::quor::TQuorFatalError& Error) {                                   \
      EXPECT_THAT(Error.what(), ::testing::HasSubstr(Fragment));                       \
    }                                                                                  \
  } while (false)

} // namespace quor::test
