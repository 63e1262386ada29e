#pragma once
// Helpers of the design window tests: a fresh program and a window that receives the results.

#include <gtest/gtest.h>

#include <string>

#include "program/ProgramTest.h"
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams::testing {

// Stands in for a bar-arrangement window: two boxes, and what Text1 held when it loaded.
class ReceivingForm : public ui::Form {
public:
    explicit ReceivingForm(ui::Application& a) : ui::Form(a) {}
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    void Form_Load() override { text1AtLoad = Text1.text(); }
    std::string text1AtLoad = "not loaded";
};

struct DesignProgram : program::testing::ProgramTest {
    std::string shown(const std::string& target) const { return d.shown(target).value_or("<none>"); }
    // Replaces a box's text as a user does.
};

} // namespace zirta::beams::testing
