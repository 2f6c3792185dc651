// Build-time generator of the component's embedded resources: reads the resource description and icon art, writes the blob as C++ source.
//
// Usage: resgen DESCRIPTION OUTPUT.cpp [--blob OUTPUT.bin]
// The description's format is explained at the top of resources/resources.txt; paths in it are
// relative to its own folder. Errors name the file and line and end the program with status 1.
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bstr.h"
#include "platform/error.h"
#include "platform/guid.h"
#include "platform/resources.h"

namespace fs = std::filesystem;

namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A failure that already names its file and line.
class LineFailure : public Failure {
    using Failure::Failure;
};

// The 16 colours of the standard VGA palette, in the order 16-colour icons use them (red, green, blue).
constexpr std::array<std::array<uint8_t, 3>, 16> kPalette = {{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> dib;
};

// An icon art file: one line per pixel row, top row first, one character per pixel: a hex digit
// is a palette index, '.' is transparent. Answers the image as a 4-bit device-independent
// bitmap: BITMAPINFOHEADER (height doubled for the two masks), 16-entry palette, colour mask,
// transparency mask, rows bottom-up, each padded to 4 bytes.
IconImage DrawIcon(const fs::path& path) {
    std::vector<std::string> rows;
    std::istringstream text(ReadFile(path));
    for (std::string row; std::getline(text, row);) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    IconImage icon;
    icon.height = int(rows.size());
    icon.width = rows.empty() ? 0 : int(rows[0].size());
    if (icon.width < 1 || icon.width > 256 || icon.height < 1 || icon.height > 256)
        throw Failure(path.string() + ": an icon is 1 to 256 pixels wide and high");
    for (size_t y = 0; y < rows.size(); ++y) {
        if (int(rows[y].size()) != icon.width)
            throw Failure(path.string() + ":" + std::to_string(y + 1) + ": row is not " + std::to_string(icon.width) + " pixels wide");
        for (char c : rows[y])
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.')
                throw Failure(path.string() + ":" + std::to_string(y + 1) + ": '" + std::string(1, c) +
                              "' is neither a palette index 0-F nor '.'");
    }
    const size_t colourStride = (size_t(icon.width) * 4 + 31) / 32 * 4;
    const size_t maskStride = (size_t(icon.width) + 31) / 32 * 4;
    std::vector<uint8_t> colour(colourStride * icon.height), mask(maskStride * icon.height);
    for (int y = 0; y < icon.height; ++y) {
        size_t row = size_t(icon.height - 1 - y);  // bottom-up
        for (int x = 0; x < icon.width; ++x) {
            char c = rows[y][x];
            uint8_t index = 0;
            if (c == '.')
                mask[row * maskStride + x / 8] |= uint8_t(0x80 >> (x % 8));
            else
                index = uint8_t(std::stoi(std::string(1, c), nullptr, 16));
            colour[row * colourStride + x / 2] |= uint8_t(x % 2 ? index : index << 4);
        }
    }
    auto& d = icon.dib;
    PutU32(d, 40);                          // header size
    PutU32(d, uint32_t(icon.width));        // width
    PutU32(d, uint32_t(icon.height * 2));   // height: colour and transparency masks
    PutU16(d, 1);                           // planes
    PutU16(d, 4);                           // bits per pixel
    PutU32(d, 0);                           // uncompressed
    PutU32(d, uint32_t(colour.size() + mask.size()));
    PutU32(d, 0);                           // horizontal resolution
    PutU32(d, 0);                           // vertical resolution
    PutU32(d, 0);                           // colours used: all 16
    PutU32(d, 0);                           // important colours: all
    for (const auto& rgb : kPalette) {
        d.push_back(rgb[2]);
        d.push_back(rgb[1]);
        d.push_back(rgb[0]);
        d.push_back(0);
    }
    d.insert(d.end(), colour.begin(), colour.end());
    d.insert(d.end(), mask.begin(), mask.end());
    return icon;
}

class Generator {
public:
    explicit Generator(fs::path description) : path_(std::move(description)), dir_(path_.parent_path()) {}

    std::vector<qz::ResourceEntry> Run() {
        std::istringstream text(ReadFile(path_));
        std::string raw;
        while (std::getline(text, raw)) {
            ++lineNumber_;
            auto tokens = Tokenize(raw);
            if (tokens.empty()) continue;
            try {
                if (version_) VersionLine(tokens);
                else Line(tokens);
            } catch (const LineFailure&) {
                throw;
            } catch (const Failure& e) {
                Fail(e.what());
            } catch (const qz::ComError& e) {
                Fail(e.what());
            }
        }
        if (version_) Fail("version block not closed by 'end'");
        for (const auto& [key, strings] : stringBlocks_) entries_[stringBlockEntry_.at(key)].data = qz::BuildStringTableBlock(strings);
        return std::move(entries_);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw LineFailure(path_.string() + ":" + std::to_string(lineNumber_) + ": " + what);
    }

    std::vector<Token> Tokenize(const std::string& raw) const {
        std::vector<Token> tokens;
        size_t i = 0;
        while (i < raw.size()) {
            char c = raw[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '#' && tokens.empty()) {
                break;
            } else if (c == '"') {
                Token t{"", true};
                for (++i;; ++i) {
                    if (i >= raw.size()) Fail("text not closed by '\"'");
                    if (raw[i] == '"') break;
                    if (raw[i] == '\\') {
                        if (++i >= raw.size() || (raw[i] != '"' && raw[i] != '\\')) Fail("only \\\" and \\\\ may follow '\\'");
                    }
                    t.text.push_back(raw[i]);
                }
                ++i;
                tokens.push_back(std::move(t));
            } else {
                Token t;
                while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r') t.text.push_back(raw[i++]);
                tokens.push_back(std::move(t));
            }
        }
        return tokens;
    }

    void Expect(const std::vector<Token>& t, size_t count, const char* form) const {
        if (t.size() != count) Fail(std::string("expected: ") + form);
    }

    uint32_t Number(const Token& t, uint32_t max) const {
        if (t.quoted || t.text.empty()) Fail("expected a number, found \"" + t.text + "\"");
        bool hex = t.text.size() > 2 && t.text[0] == '0' && (t.text[1] == 'x' || t.text[1] == 'X');
        uint64_t v = 0;
        for (char c : t.text.substr(hex ? 2 : 0)) {
            int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                        : hex && std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                               : -1;
            if (digit < 0) Fail("'" + t.text + "' is not a number");
            v = v * (hex ? 16 : 10) + uint64_t(digit);
            if (v > max) Fail(t.text + " is larger than " + std::to_string(max));
        }
        return uint32_t(v);
    }

    qz::ResourceId Id(const Token& t) const {
        if (!t.quoted) return qz::ResourceId(int(Number(t, 0x7FFFFFFF)));
        if (t.text.empty()) Fail("a resource name is not empty");
        return qz::ResourceId(std::u16string_view(qz::FromUtf8(t.text)));
    }

    uint16_t Language(const Token& t) const { return uint16_t(Number(t, 0xFFFF)); }

    // "A.B.C.D" as the most and least significant halves of a numeric version.
    std::pair<uint32_t, uint32_t> Version(const Token& t) const {
        std::array<uint32_t, 4> parts{};
        std::istringstream in(t.text);
        std::string part;
        size_t n = 0;
        while (std::getline(in, part, '.')) {
            if (n == 4) Fail("a version has four parts");
            parts[n++] = Number(Token{part, false}, 0xFFFF);
        }
        if (n != 4) Fail("a version has four parts");
        return {parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};
    }

    std::u16string Text(const Token& t) const {
        if (!t.quoted) Fail("expected a \"text\", found " + t.text);
        return qz::FromUtf8(t.text);
    }

    void Add(qz::ResourceEntry entry) {
        for (const auto& e : entries_)
            if (e.type == entry.type && e.name == entry.name && e.language == entry.language) Fail("resource defined twice");
        entries_.push_back(std::move(entry));
    }

    void Line(const std::vector<Token>& t) {
        const std::string& keyword = t[0].text;
        if (t[0].quoted) Fail("a line starts with a keyword");
        if (keyword == "icon") {
            Expect(t, 4, "icon NAME LANG ART");
            int id = int(Number(t[1], 0xFFFF));
            IconImage image = DrawIcon(dir_ / t[3].text);
            Add({qz::RT_ICON, id, Language(t[2]), image.dib});
            icons_[id] = std::move(image);
        } else if (keyword == "icongroup") {
            if (t.size() < 4) Fail("expected: icongroup NAME LANG ICON...");
            // Group directory: reserved 0, type 1, count, then per image: width, height (0 for
            // 256), colour count, reserved, planes, bits per pixel, image size, icon image id.
            std::vector<uint8_t> group;
            PutU16(group, 0);
            PutU16(group, 1);
            PutU16(group, uint32_t(t.size() - 3));
            for (size_t i = 3; i < t.size(); ++i) {
                int id = int(Number(t[i], 0xFFFF));
                auto it = icons_.find(id);
                if (it == icons_.end()) Fail("icon image " + t[i].text + " is not defined above");
                group.push_back(uint8_t(it->second.width % 256));
                group.push_back(uint8_t(it->second.height % 256));
                group.push_back(16);
                group.push_back(0);
                PutU16(group, 1);
                PutU16(group, 4);
                PutU32(group, uint32_t(it->second.dib.size()));
                PutU16(group, uint32_t(id));
            }
            Add({qz::RT_GROUP_ICON, Id(t[1]), Language(t[2]), std::move(group)});
        } else if (keyword == "string") {
            Expect(t, 4, "string ID LANG \"TEXT\"");
            uint32_t id = Number(t[1], 0xFFFF);
            uint16_t language = Language(t[2]);
            std::u16string text = Text(t[3]);
            auto key = std::make_pair(language, id / 16 + 1);
            if (!stringBlockEntry_.count(key)) {
                stringBlockEntry_[key] = entries_.size();
                Add({qz::RT_STRING, int(key.second), language, {}});
            }
            auto& slot = stringBlocks_[key][id % 16];
            if (!slot.empty()) Fail("string " + t[1].text + " defined twice");
            if (text.empty()) Fail("an empty string is no string; leave it out");
            slot = std::move(text);
        } else if (keyword == "guid") {
            Expect(t, 5, "guid TYPE NAME LANG {GUID}");
            qz::GUID g;
            if (!qz::ParseGuid(t[4].text, g)) Fail("'" + t[4].text + "' is not an identifier");
            // Length 16, then the identifier in memory layout: first three fields little-endian.
            std::vector<uint8_t> record;
            PutU32(record, 16);
            PutU32(record, g.data1);
            PutU16(record, g.data2);
            PutU16(record, g.data3);
            record.insert(record.end(), g.data4.begin(), g.data4.end());
            Add({Id(t[1]), Id(t[2]), Language(t[3]), std::move(record)});
        } else if (keyword == "file") {
            Expect(t, 5, "file TYPE NAME LANG PATH");
            std::string bytes = ReadFile(dir_ / t[4].text);
            Add({Id(t[1]), Id(t[2]), Language(t[3]), std::vector<uint8_t>(bytes.begin(), bytes.end())});
        } else if (keyword == "version") {
            Expect(t, 3, "version NAME LANG");
            version_.emplace();
            versionName_ = int(Number(t[1], 0xFFFF));
            versionLanguage_ = Language(t[2]);
        } else {
            Fail("unknown keyword '" + keyword + "'");
        }
    }

    void VersionLine(const std::vector<Token>& t) {
        const std::string& keyword = t[0].text;
        auto& v = *version_;
        auto field = [&](uint32_t& out) {
            Expect(t, 2, (keyword + " NUMBER").c_str());
            out = Number(t[1], 0xFFFFFFFF);
        };
        if (keyword == "fileversion") {
            Expect(t, 2, "fileversion A.B.C.D");
            std::tie(v.fileVersionMs, v.fileVersionLs) = Version(t[1]);
        } else if (keyword == "productversion") {
            Expect(t, 2, "productversion A.B.C.D");
            std::tie(v.productVersionMs, v.productVersionLs) = Version(t[1]);
        } else if (keyword == "fileflagsmask") {
            field(v.fileFlagsMask);
        } else if (keyword == "fileflags") {
            field(v.fileFlags);
        } else if (keyword == "fileos") {
            field(v.fileOs);
        } else if (keyword == "filetype") {
            field(v.fileType);
        } else if (keyword == "filesubtype") {
            field(v.fileSubtype);
        } else if (keyword == "block") {
            Expect(t, 2, "block \"KEY\"");
            if (!v.stringTableKey.empty()) Fail("one string block only");
            v.stringTableKey = Text(t[1]);
        } else if (keyword == "value") {
            Expect(t, 3, "value \"KEY\" \"TEXT\"");
            if (v.stringTableKey.empty()) Fail("'value' comes after 'block'");
            v.strings.emplace_back(Text(t[1]), Text(t[2]));
        } else if (keyword == "translation") {
            Expect(t, 3, "translation LANG CODEPAGE");
            v.translations.push_back(Number(t[1], 0xFFFF) | Number(t[2], 0xFFFF) << 16);
        } else if (keyword == "end") {
            Expect(t, 1, "end");
            if (v.stringTableKey.empty()) Fail("a version block needs a string block");
            Add({qz::RT_VERSION, versionName_, versionLanguage_, qz::BuildVersionBlock(v)});
            version_.reset();
        } else {
            Fail("unknown version keyword '" + keyword + "'");
        }
    }

    fs::path path_;
    fs::path dir_;
    int lineNumber_ = 0;
    std::vector<qz::ResourceEntry> entries_;
    std::map<int, IconImage> icons_;
    std::map<std::pair<uint16_t, uint32_t>, std::array<std::u16string, 16>> stringBlocks_;
    std::map<std::pair<uint16_t, uint32_t>, size_t> stringBlockEntry_;
    std::optional<qz::VersionBlock> version_;
    int versionName_ = 0;
    uint16_t versionLanguage_ = 0;
};

std::string Source(const std::vector<uint8_t>& blob) {
    std::ostringstream s;
    s << "// The component's embedded resources, generated by resgen from resources/resources.txt; do not edit.\n"
         "#include \"resources/resource_blob.h\"\n\n"
         "namespace qz::component {\n\n"
         "// Hidden visibility comes from the declarations in resource_blob.h.\n"
         "__attribute__((section(\".qzrsrc\"), used)) const unsigned char kResourceBlob[] = {";
    char hex[8];
    for (size_t i = 0; i < blob.size(); ++i) {
        if (i % 16 == 0) s << "\n   ";
        std::snprintf(hex, sizeof hex, " 0x%02X,", blob[i]);
        s << hex;
    }
    s << "\n};\n"
         "const unsigned long kResourceBlobSize = sizeof kResourceBlob;\n\n"
         "}  // namespace qz::component\n";
    return s.str();
}

// Writes through a temporary file so that an interrupted run leaves no half file behind.
void WriteFile(const fs::path& path, const std::string& contents) {
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << contents;
        if (!out.flush()) throw Failure("cannot write " + temp.string());
    }
    fs::rename(temp, path);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string blobPath;
    if (args.size() == 4 && args[2] == "--blob") {
        blobPath = args[3];
        args.resize(2);
    }
    if (args.size() != 2) {
        std::cerr << "usage: resgen DESCRIPTION OUTPUT.cpp [--blob OUTPUT.bin]\n";
        return 2;
    }
    try {
        std::vector<uint8_t> blob = qz::BuildResourceBlob(Generator(args[0]).Run());
        qz::ResourceSet check{std::span<const uint8_t>(blob)};  // the reader accepts what we wrote
        WriteFile(args[1], Source(blob));
        if (!blobPath.empty()) WriteFile(blobPath, std::string(blob.begin(), blob.end()));
        return 0;
    } catch (const qz::ComError& e) {
        std::cerr << "resgen: " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "resgen: " << e.what() << "\n";
    }
    return 1;
}
