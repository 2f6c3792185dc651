// Counts live objects per class, so tests can prove nothing leaks.
#include <atomic>
#include <mutex>

#include "platform/object.h"

namespace qz {

namespace {
// The classes' counters, newest first; entries are never removed, so readers walk without a lock.
std::atomic<LedgerEntry*> theEntries{nullptr};
}  // namespace

LedgerEntry& LedgerRegister(const char* className) {
    auto* entry = new LedgerEntry{className};  // never destroyed: objects may outlive static teardown
    entry->next = theEntries.load(std::memory_order_relaxed);
    while (!theEntries.compare_exchange_weak(entry->next, entry, std::memory_order_release, std::memory_order_relaxed)) {
    }
    return *entry;
}

long LedgerTotal() {
    long total = 0;
    for (LedgerEntry* e = theEntries.load(std::memory_order_acquire); e; e = e->next) total += e->live.load(std::memory_order_relaxed);
    return total;
}

}  // namespace qz
