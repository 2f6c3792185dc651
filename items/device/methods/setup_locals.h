// The locals that the device's setup methods declare first, and the way each such body begins.
#pragma once
#include <cstdint>
#include <vector>

#include "items/builders.h"

namespace qz::component::setup_locals {

// status, choice and var_id, then `buffers` text buffers of 100 bytes and their lengths, in that
// order; then the method context, and the error policy set to ignore every status and response.
struct SetupLocals {
    SetupLocals(MethodRun& m, int buffers) : status(m.CharArray(u"status", frame::STATUS_SIZE)) {
        m.Local(u"choice", choice);
        m.Local(u"var_id", var_id);
        text = m.TextBuffers(buffers, 100);
        m.Open(AbortEntryLookup::Required);
        m.IgnoreAll();
    }
    // The run's locals table refers to these members.
    SetupLocals(const SetupLocals&) = delete;
    SetupLocals& operator=(const SetupLocals&) = delete;

    frame::IDDCharArray* status;
    int32_t choice = 0;
    VarIds var_id{1};
    std::vector<frame::IDDCharArray*> text;
};

}  // namespace qz::component::setup_locals
