/*
 * Exercises Trace's two outputs, standard error and a capture vector, and ties both to the life of
 * a runtime. Restart swaps the fixture's runtime for one with chosen options; the tests then write
 * lines and compare what each output got. With no runtime alive a line is dropped and SetEnabled
 * throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Trace;

class TraceTest : public qhtest::TestWorld {
protected:
    // Ends the fixture's runtime and makes one with tracing as given.
    void Restart(bool traceOn, std::vector<std::string>* capture) {
        // The old runtime has to go before make_unique runs, or two would exist at once during the
        // assignment.
        runtime.reset();
        engine::Runtime::Options options;
        options.dataDir = dataDir.string();
        options.trace = traceOn;
        options.traceCapture = capture;
        runtime = std::make_unique<engine::Runtime>(options, *backend);
    }
};

TEST_F(TraceTest, ATracedRuntimeWritesPrefixedLinesToStandardErrorAndItsCaptureKeepsThemBare) {
    std::vector<std::string> kept;
    Restart(true, &kept);
    testing::internal::CaptureStderr();
    Trace::Line("scene loaded Somewhere");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "trace: scene loaded Somewhere\n");
    EXPECT_EQ(kept, (std::vector<std::string>{"scene loaded Somewhere"}));
    EXPECT_TRUE(trace.empty());  // the first runtime's capture is not this one's
}

TEST_F(TraceTest, TracingIsOffUnlessAskedAndEndsWithItsRuntime) {
    Restart(false, nullptr);
    EXPECT_FALSE(Trace::Enabled());
    testing::internal::CaptureStderr();
    Trace::Line("unseen");
    // A capture alone makes Enabled() true without opening standard error: "captured" reaches the
    // vector while the error stream stays empty.
    Trace::SetCapture(&trace);
    EXPECT_TRUE(Trace::Enabled());
    Trace::Line("captured");
    // Switched on just before the runtime ends, so the line written afterwards would show on
    // standard error if the setting outlived its runtime.
    Trace::SetEnabled(true);
    runtime.reset();
    Trace::Line("after the end");  // no runtime: dropped
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(trace, (std::vector<std::string>{"captured"}));
    EXPECT_FALSE(Trace::Enabled());
    EXPECT_THROW(Trace::SetEnabled(true), std::logic_error);

    Restart(false, nullptr);  // a fresh runtime is untraced again
    EXPECT_FALSE(Trace::Enabled());
}

}  // namespace
