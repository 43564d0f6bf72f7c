#pragma once

#include <QString>

#include <gtest/gtest.h>

class QWidget;

// Whether screen readers meet a top-level window as what it is: a window or a
// dialog, named by its caption. Use as EXPECT_TRUE(exposedAsWindow(form, "About")).
testing::AssertionResult exposedAsWindow(QWidget* window, const QString& caption);
