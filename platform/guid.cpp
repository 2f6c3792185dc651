// Text form of identifiers.
#include "platform/guid.h"

#include <cstdio>

namespace qz {

// Converts identifiers to and from text. ToString prints 38 characters, braces included, which
// with the terminator fit the 40-byte buffer. ParseGuid checks the shape itself and leaves the
// conversion to MakeGuid.
std::string ToString(const GUID& g) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1, g.data2,
                  g.data3, g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6],
                  g.data4[7]);
    return buf;
}

bool ParseGuid(std::string_view s, GUID& out) {
    if (!s.empty() && s.front() == '{') {
        if (s.size() != 38 || s.back() != '}') return false;
        s = s.substr(1, 36);
    }
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = s[i];
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex) return false;
    }
    // MakeGuid throws on malformed text, so the checks above turn such input into false first; out
    // keeps its old value then.
    out = MakeGuid(s);
    return true;
}

}  // namespace qz
