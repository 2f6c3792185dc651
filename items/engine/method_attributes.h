// A method's attribute builder written as one table row: the identifier, the label, then the help
// where the method has one.
#pragma once
#include "items/engine/method_run.h"

// Label put, then Help put when a help is given.
#define QZ_METHOD_ATTRIBUTES(name, label, ...) \
    void name(MethodBuilder& b) {              \
        b.Label(label);                        \
        __VA_OPT__(b.Help(__VA_ARGS__);)       \
    }
