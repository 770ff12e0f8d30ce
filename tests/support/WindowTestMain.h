#pragma once

#include "ui/app/DesktopProcess.h"

#include <QApplication>
#include <QTest>

// The main of a window test: prepares the process as the program's main does
// (96 dpi, the window style), on the offscreen platform unless another is set.
#define WINDOW_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        DesktopProcess::beforeApplication();                                                                           \
        QApplication application(argc, argv);                                                                          \
        DesktopProcess::afterApplication();                                                                            \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
