#pragma once

// Every test waits with the suite's deadlines (QTRY_VERIFY and QTRY_COMPARE included).
#include "common/deadlines.h"

#include <QObject>

#include <vector>

// Test classes register themselves here so that one executable per source folder can run
// several QtTest classes. Use LUMENO_TEST(Class) after the class definition; the build turns
// every registration into its own ctest entry. LUMENO_TEST_XVFB marks a class that needs a
// real X server (OpenGL, whole-program runs); ctest runs it under xvfb-run.
namespace TestRegistry {

using Factory = QObject *(*)();

struct Entry {
    const char *name;
    Factory make;
};

std::vector<Entry> &entries();

struct Registrar {
    Registrar(const char *name, Factory make) { entries().push_back({name, make}); }
};

} // namespace TestRegistry

#define LUMENO_TEST(Class)                                                                         \
    static const TestRegistry::Registrar lumenoTestRegistrar_##Class(                              \
        #Class, []() -> QObject * { return new Class; });
#define LUMENO_TEST_XVFB(Class) LUMENO_TEST(Class)
