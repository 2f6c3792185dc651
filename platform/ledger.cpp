// Counts live objects per class, so tests can prove nothing leaks.
#include <map>
#include <mutex>
#include <string>

#include "platform/object.h"

namespace qz {

namespace {
struct Ledger {
    std::mutex mutex;
    std::map<std::string, long, std::less<>> counts;
    long total = 0;
};
Ledger& TheLedger() {
    static Ledger* ledger = new Ledger;  // never destroyed: objects may outlive static teardown
    return *ledger;
}
}  // namespace

void LedgerAdd(const char* className, int delta) {
    Ledger& l = TheLedger();
    std::lock_guard lock(l.mutex);
    l.counts[className] += delta;
    l.total += delta;
}

long LedgerTotal() {
    Ledger& l = TheLedger();
    std::lock_guard lock(l.mutex);
    return l.total;
}

}  // namespace qz
