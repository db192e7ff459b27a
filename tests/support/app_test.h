#pragma once

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/printers.h"
#include "support/running_app.h"

namespace tovrel {

/// The fixture of tests that use the app as its user would. An error in the log that is not taken fails the test.
class AppTest : public testing::Test, public RunningApp {
protected:
    void TearDown() override { stage.reset(); }

    LogCapture log;
};

}  // namespace tovrel
