#!/usr/bin/env python3
"""tools/check_rules over small source trees of its own: each breach of each rule named by file, line
and rule, with a failing exit status; a tree that keeps the rules passes; in a git repository, the
files git lists are read, tracked and untracked, not ignored ones. The script is loaded once and its
main run for each tree, so that a tree costs no start of an interpreter.

  check_rules_test.py CHECK_RULES
"""
import contextlib
import importlib.machinery
import importlib.util
import io
import os
import subprocess
import sys
import tempfile
import unittest

CHECK_RULES = None  # the script, loaded as a module
RAW_REFCOUNT = "raw-refcount: AddRef/Release by hand; let ComPtr hold the reference"
USING_NAMESPACE = "using-namespace: `using namespace` in an item file or a header"
MAKER = "command-number: Maker outside the command-number headers; name the command there"
PUT_NUMBER = "command-number: put_Number outside the command builder; use CmdBuilder::Number with a named command"
SAME_TYPE_AS = "same-type-as: {call} on a ComPtr<{held}>; use Required or test for null"
LIBRARY_INTERNAL = "library-internal: {} is the library's internal namespace; use its public interface"
LIBRARY_ALIAS = "library-internal: {alias} is an alias of the library's namespace {named}; write {named} out"


def run(files, tracked=None):
    """check_rules over a tree of the given files (path: text): its exit status and its output. Given
    tracked (paths), the tree is a git repository whose index holds those files; the others are untracked."""
    with tempfile.TemporaryDirectory(prefix="check-rules-") as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        if tracked is not None:
            subprocess.run(["git", "init", "-q", root], check=True, capture_output=True)
            subprocess.run(["git", "-C", root, "add", "--"] + tracked, check=True, capture_output=True)
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
            code = CHECK_RULES.main(["check_rules", root])
        return code, out.getvalue()


def load(path):
    """The script at path, loaded as a module (its name has no .py)."""
    loader = importlib.machinery.SourceFileLoader("check_rules", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


# A tree of one breach a row: its name, its files and the lines check_rules prints for it.
BREACHES = [
    ("AddRef by ->", {"host/keep.cpp": "void Keep(IDDItem* item) { item->AddRef(); }\n"},
     ["host/keep.cpp:1: " + RAW_REFCOUNT]),
    ("Release by ->", {"items/drop.cpp": "void Drop(IDDItem* item) {\n    item -> Release();\n}\n"},
     ["items/drop.cpp:2: " + RAW_REFCOUNT]),
    ("AddRef by .", {"component/keep.cpp": "void Keep(IDDItem& item) { item.AddRef(); }\n"},
     ["component/keep.cpp:1: " + RAW_REFCOUNT]),
    ("Release by .", {"host/drop.h": "inline void Drop(IDDItem& item) { item.Release(); }\n"},
     ["host/drop.h:1: " + RAW_REFCOUNT]),
    ("AddRef and Release under a folder named platform below the top, and in platforms/",
     {"tests/platform/x.cpp": "void Keep(IDDItem* item) { item->AddRef(); }\n",
      "items/platform/y.h": "inline void Drop(IDDItem& item) { item.Release(); }\n",
      "platforms/z.cpp": "void Drop(IDDItem* item) { item->Release(); }\n"},
     ["items/platform/y.h:1: " + RAW_REFCOUNT, "platforms/z.cpp:1: " + RAW_REFCOUNT,
      "tests/platform/x.cpp:1: " + RAW_REFCOUNT]),
    ("using namespace in an item file", {"items/menus/x.cpp": "#include \"frame/model.h\"\nusing namespace qz::frame;\n"},
     ["items/menus/x.cpp:2: " + USING_NAMESPACE]),
    ("using namespace in a header", {"host/x.h": "#pragma once\nusing namespace qz;\n"},
     ["host/x.h:2: " + USING_NAMESPACE]),
    ("Maker under an alias", {"items/x.cpp": "#include \"items/engine/command_number.h\"\n"
                                             "using M = command_numbers::Maker;\n"
                                             "const auto kRead = M::Make(185);\n"},
     ["items/x.cpp:2: " + MAKER]),
    ("Maker split across lines", {"component/y.cpp": "const auto kRead = command_numbers::\n"
                                                     "    Maker::Make(185);\n"},
     ["component/y.cpp:2: " + MAKER]),
    ("put_Number in an item file", {"items/engine/x.cpp": "void Number(IDDCommand* cmd) { cmd->put_Number(185); }\n"},
     ["items/engine/x.cpp:1: " + PUT_NUMBER]),
    ("put_Number in the component", {"component/y.cpp": "void Number(IDDCommand* cmd) {\n    cmd->put_Number(185);\n}\n"},
     ["component/y.cpp:2: " + PUT_NUMBER]),
    ("as<> of its own type", {"items/x.cpp": "ComPtr<IDDItem> item = Find();\nauto same = item.as<IDDItem>();\n"},
     ["items/x.cpp:2: " + SAME_TYPE_AS.format(call="item.as<IDDItem>()", held="IDDItem")]),
    ("as<> of its own type, qualified", {"host/x.cpp": "ComPtr<IDDItem> item = Find();\nauto same = item.as<qz::frame::IDDItem>();\n"},
     ["host/x.cpp:2: " + SAME_TYPE_AS.format(call="item.as<qz::frame::IDDItem>()", held="IDDItem")]),
    ("as<> of its own type, declared qualified", {"host/x.cpp": "ComPtr<frame::IDDItem> item = Find();\nauto same = item.as<IDDItem>();\n"},
     ["host/x.cpp:2: " + SAME_TYPE_AS.format(call="item.as<IDDItem>()", held="frame::IDDItem")]),
]

# Spellings C++ allows of a refcount call by hand: its name, the file host/x.cpp and the line of the verb.
REFCOUNT_SPELLINGS = [
    ("a blank before (", "void Drop(IDDItem* p) { p->Release (); }\n", 1),
    ("blanks inside ( )", "void Keep(IDDItem& p) { p.AddRef ( ); }\n", 1),
    ("a tab after .", "void Keep(IDDItem& p) { p.\tAddRef(); }\n", 1),
    ("( on the next line", "void Drop(IDDItem* p) {\n    p->Release\n        ();\n}\n", 2),
    ("the verb on the line after ->", "void Drop(IDDItem* p) {\n    p->\n        Release();\n}\n", 3),
    ("-> on the next line", "void Keep(IDDItem* p) {\n    p\n        ->AddRef();\n}\n", 3),
    ("a comment between", "void Drop(IDDItem* p) { p->/* done */Release(); }\n", 1),
    ("a line comment between", "void Drop(IDDItem* p) {\n    p-> // done\n        Release();\n}\n", 3),
    ("qualified", "void Drop(IDDItem* p) { p->IUnknown::Release(); }\n", 1),
    ("qualified from the global namespace, with blanks", "void Keep(IDDItem& p) { p. :: IUnknown :: AddRef(); }\n", 1),
]

# Spellings C++ allows of `using namespace`: its name, the file host/x.h and the line of `using`.
USING_NAMESPACE_SPELLINGS = [
    ("two blanks", "#pragma once\nusing  namespace qz;\n", 2),
    ("a tab", "#pragma once\nusing\tnamespace qz;\n", 2),
    ("a newline between the words", "#pragma once\nusing\nnamespace qz;\n", 2),
    ("a comment between the words", "#pragma once\nusing /* all of */ namespace qz;\n", 2),
    ("from the global namespace", "#pragma once\nusing namespace ::qz;\n", 2),
    ("no blank before ::", "#pragma once\nusing namespace::qz::frame;\n", 2),
    ("inside a namespace", "#pragma once\nnamespace qz::host {\n    using namespace frame;\n}\n", 3),
]


def declared_in_three_functions(first, nearest, below):
    """item declared as a ComPtr of each type in turn in three functions, and item.as<IDDItem>() called
    in the second, on line 6."""
    return (f"void F() {{\n    ComPtr<{first}> item = Find();\n}}\n"
            f"void G() {{\n    ComPtr<{nearest}> item = Find();\n    auto same = item.as<IDDItem>();\n}}\n"
            f"void H() {{\n    ComPtr<{below}> item = Find();\n}}\n")


# Spellings C++ allows of as<> on a ComPtr of its own type: its name, the file items/x.cpp, the line of
# `as`, the call and the held type as check_rules prints them.
SAME_TYPE_AS_SPELLINGS = [
    ("by .template", "ComPtr<IDDItem> item = Find();\nauto same = item.template as<IDDItem>();\n",
     2, "item.as<IDDItem>()", "IDDItem"),
    ("by ->template", "ComPtr<IDDItem> item = Find();\nauto same = item->template as<IDDItem>();\n",
     2, "item.as<IDDItem>()", "IDDItem"),
    ("by ->", "ComPtr<IDDItem> item = Find();\nauto same = item->as<IDDItem>();\n",
     2, "item.as<IDDItem>()", "IDDItem"),
    ("blanks between every token", "ComPtr < IDDItem > item = Find();\nauto same = item . as < IDDItem > ();\n",
     2, "item.as<IDDItem>()", "IDDItem"),
    ("split across lines", "ComPtr<IDDItem> item = Find();\nauto same = item\n    .as<\n        IDDItem>();\n",
     3, "item.as<IDDItem>()", "IDDItem"),
    ("the type qualified with blanks", "ComPtr<::qz::frame::IDDItem> item = Find();\n"
                                        "auto same = item.as<qz :: frame :: IDDItem>();\n",
     2, "item.as<qz::frame::IDDItem>()", "::qz::frame::IDDItem"),
    ("declared three lines above",
     "ComPtr<IDDItem> item = Find();\nUse(item);\nLog();\nauto same = item.as<IDDItem>();\n",
     4, "item.as<IDDItem>()", "IDDItem"),
    ("declared split across lines", "ComPtr<IDDItem>\n    item = Find();\nauto same = item.as<IDDItem>();\n",
     3, "item.as<IDDItem>()", "IDDItem"),
    ("declared as a const reference parameter",
     "void F(const ComPtr<IDDItem>& item) {\n    auto same = item.as<IDDItem>();\n}\n",
     2, "item.as<IDDItem>()", "IDDItem"),
    ("declared as a reference parameter, const after the type",
     "void F(ComPtr<IDDItem> const &item) {\n    auto same = item.as<IDDItem>();\n}\n",
     2, "item.as<IDDItem>()", "IDDItem"),
    ("declared as an rvalue reference parameter",
     "void F(ComPtr<IDDItem>&& item) {\n    auto same = item.as<IDDItem>();\n}\n",
     2, "item.as<IDDItem>()", "IDDItem"),
    ("the nearest declaration holds its type", "void F(const ComPtr<IDDVariable>& item) { Use(item); }\n"
                                               "void G(const ComPtr<IDDItem>& item) {\n"
                                               "    auto same = item.as<IDDItem>();\n}\n",
     3, "item.as<IDDItem>()", "IDDItem"),
    ("the nearest declaration above holds its type, the first and one below the call another",
     declared_in_three_functions("IDDVariable", "IDDItem", "IDDVariable"), 6, "item.as<IDDItem>()", "IDDItem"),
]

BREACHES += [(f"raw-refcount, {name}", {"host/x.cpp": text}, [f"host/x.cpp:{line}: " + RAW_REFCOUNT])
             for name, text, line in REFCOUNT_SPELLINGS]
BREACHES += [(f"using-namespace, {name}", {"host/x.h": text}, [f"host/x.h:{line}: " + USING_NAMESPACE])
             for name, text, line in USING_NAMESPACE_SPELLINGS]
BREACHES += [(f"same-type-as, {name}", {"items/x.cpp": text},
              [f"items/x.cpp:{line}: " + SAME_TYPE_AS.format(call=call, held=held)])
             for name, text, line, call, held in SAME_TYPE_AS_SPELLINGS]
BREACHES += [
    ("using namespace in a .inc header", {"host/x.inc": "using namespace qz;\n"}, ["host/x.inc:1: " + USING_NAMESPACE]),
]

# What may stand before a breach on its line, read as C++ reads it: its name and the code, put in
# host/x.cpp as `Use(CODE); p->Release();` on line 2 (misread as an open literal, it hides the breach).
BEFORE_A_BREACH = [
    ("a text holding an escaped quote", r'"6\" wide"'),
    ("a text ending in an escaped backslash", r'"C:\\"'),
    ("a text holding a quote mark", '"it\'s"'),
    ("a text holding //", '"http://host"'),
    ("a text holding /*", '"/*"'),
    ("a comment holding a quote mark", "/* it's */ 0"),
    ("an escaped quote mark", r"'\''"),
    ("an escaped backslash", r"'\\'"),
    ("a double quote", "'\"'"),
    ("a digit separator", "1'000"),
    ("a separator in hex", "0xFF'FF"),
    ("a separator in binary", "0b1010'0101"),
    ("a separator after a digit, before a letter", "0x1'F"),
    ("a separator in a fraction", "0.000'001"),
    ("a separator in an exponent", "1.5e+1'0"),
    ("a u character", "u'0'"),
    ("a U character", "U'x'"),
    ("an L character", "L'x'"),
    ("a u8 character", "u8'a'"),
    ("a u character after an identifier and a blank", "c == u'\\''"),
    ("a u text holding a quote mark", "u\"it's\""),
    ("a U text", 'U"x"'),
    ("an L text", 'L"x"'),
    ("a u8 text holding a quote mark", "u8\"'\""),
    ("a raw text holding quotes", "R\"(a \"b\" ')\""),
    ("a raw text holding )\" before its delimiter", "u8R\"x(a )\" ')x\""),
    ("an LR raw text", "LR\"(')\""),
]

# Continued lines: a backslash at the end of a line joins the next to it, and each breach is named on
# its own line. Its name, the text of host/x.cpp and the lines of its breaches.
CONTINUED_LINES = [
    ("after a continued text",
     'const char* kText = "first \\\nsecond";\nvoid Drop(IDDItem* p) { p->Release(); }\n', [3]),
    ("after a continued // comment",
     "// first \\\nsecond\nvoid Drop(IDDItem* p) { p->Release(); }\n", [3]),
    ("after a // comment with a backslash inside its line",
     "// first \\ second\nvoid Drop(IDDItem* p) { p->Release(); }\n", [2]),
    ("in a macro continued over lines, and after it",
     "#define DROP(p) \\\n    do { \\\n        (p)->Release(); \\\n    } while (0)\n"
     "void Keep(IDDItem* p) { p->AddRef(); }\n", [3, 5]),
    ("the verb split by a backslash", "void Drop(IDDItem* p) { p->Rel\\\nease(); }\nvoid Keep(IDDItem* p) { p->AddRef(); }\n",
     [1, 3]),
    ("after a raw text over lines", 'const char* kText = R"(first\nsecond)"; void Drop(IDDItem* p) { p->Release(); }\n',
     [2]),
    ("the verb at the first byte of a continued line", "void Drop(IDDItem* p) { p->\\\nRelease(); }\n", [2]),
    ("the verb at the first byte of the second of two continued lines",
     "void Drop(IDDItem* p) { p-\\\n>\\\nRelease(); }\nvoid Keep(IDDItem* p) { p->AddRef(); }\n", [3, 4]),
]

# Quote marks that open no literal running on: two in a `//` comment, and a lone one in the prose of
# `#if 0` text, which the compiler skips (cut by the end of its line, as the compiler reads it; the
# text is checked as any other). Its name, the text of host/x.cpp and the lines of its breaches.
QUOTE_MARKS = [
    ("on the line after a // comment holding two quote marks",
     '// drop "a" and "b" here\nvoid Drop(IDDItem* p) { p->Release(); }\n', [2]),
    ("before a // comment holding two quote marks with calls between and after them",
     'void Drop(IDDItem* p) { p->Release(); } // "a" p->Release() "b" p.AddRef();\n', [1]),
    ("in #if 0 text holding a lone quote mark, on the line after it and after #endif",
     "#if 0\nKeep it as it's kept.\np->Release();\n#endif\nvoid Drop(IDDItem* p) { p->Release(); }\n", [3, 5]),
]

BREACHES += [(f"raw-refcount after {name}", {"host/x.cpp": f"void Drop(IDDItem* p) {{\n    Use({code}); p->Release();\n}}\n"},
              ["host/x.cpp:2: " + RAW_REFCOUNT]) for name, code in BEFORE_A_BREACH]
BREACHES += [(f"raw-refcount, {name}", {"host/x.cpp": text}, [f"host/x.cpp:{line}: " + RAW_REFCOUNT for line in lines])
             for name, text, lines in CONTINUED_LINES + QUOTE_MARKS]
BREACHES += [
    ("using namespace split by a backslash", {"host/x.h": "#pragma once\nusing \\\nnamespace qz;\n"},
     ["host/x.h:2: " + USING_NAMESPACE]),
    ("Maker split by a backslash, and put_Number after it",
     {"items/x.cpp": "const auto kRead = command_numbers::Mak\\\ner::Make(185);\n"
                     "void Number(IDDCommand* cmd) { cmd->put_Number(185); }\n"},
     ["items/x.cpp:1: " + MAKER, "items/x.cpp:3: " + PUT_NUMBER]),
]

# Uses of a library's internal namespace, in any folder of the tree: its name, the file, its text, and
# the line and the namespace of each use.
LIBRARY_INTERNAL_SPELLINGS = [
    ("CLI::detail in a host header, twice on a line", "host/flag_value.h",
     "#pragma once\ninline bool F(const std::string& v) {\n"
     "    return CLI::detail::to_flag_value(CLI::detail::to_lower(v));\n}\n",
     [(3, "CLI::detail")]),
    ("nlohmann::detail as a base class", "platform/x.cpp",
     "class Builder : public nlohmann::detail::json_sax_dom_parser<Json> {};\n", [(1, "nlohmann::detail")]),
    ("testing::internal, from the global namespace, and after a keyword", "tests/x_test.cpp",
     "auto a = testing::internal::GetArgvs();\nauto b = ::testing::internal::GetArgvs();\n"
     "auto F() { return ::testing::internal::GetArgvs(); }\n",
     [(1, "testing::internal"), (2, "testing::internal"), (3, "testing::internal")]),
    ("benchmark::internal", "bench/x.cpp", "void Args(benchmark::internal::Benchmark* b);\n",
     [(1, "benchmark::internal")]),
    ("blanks, a comment and a newline between the names", "fuzz/x.cpp",
     "using P = nlohmann :: /* the parser */\n    detail :: json_sax_dom_parser<Json>;\n", [(2, "nlohmann::detail")]),
    ("split by a backslash", "tools/x.cpp", "auto t = CLI::de\\\ntail::to_lower(s);\n", [(1, "CLI::detail")]),
    ("under nlohmann's versioned namespace", "platform/x.h",
     "#pragma once\nusing P = nlohmann::json_abi_v3_11_2::detail::json_sax_dom_parser<Json>;\n",
     [(2, "nlohmann::json_abi_v3_11_2::detail")]),
    ("under nlohmann's macro for its versioned namespace", "platform/y.h",
     "#pragma once\nusing Q = NLOHMANN_JSON_NAMESPACE::detail::json_sax_dom_parser<Json>;\n", [(2, "nlohmann::detail")]),
    ("reopened inside nlohmann's macros that open and close its namespace, not after them", "platform/z.h",
     "#pragma once\nNLOHMANN_JSON_NAMESPACE_BEGIN\nnamespace detail {\n}\nNLOHMANN_JSON_NAMESPACE_END\n"
     "namespace detail {\n}\n",
     [(3, "nlohmann::detail")]),
    ("a using-directive and a using-declaration", "tests/x.cpp",
     "using namespace CLI::detail;\nusing CLI::detail::to_lower;\n", [(1, "CLI::detail"), (2, "CLI::detail")]),
    ("reopened by hand, nested, and inside an inline namespace", "host/x.h",
     "#pragma once\nnamespace CLI {\nclass App;\nnamespace detail {\n}\n}\nnamespace CLI::detail {\n}\n"
     "namespace nlohmann {\ninline namespace json_abi_v3_11_2 {\nnamespace detail {\n}\n}\n}\n",
     [(4, "CLI::detail"), (7, "CLI::detail"), (11, "nlohmann::json_abi_v3_11_2::detail")]),
    ("unqualified, after a using-directive where the tree declares no namespace of that name, and inside the "
     "library's namespace (not our own qualified one there)", "tests/x_test.cpp",
     "using namespace ::testing;\nnamespace qz::host {\nauto a = internal::GetArgvs();\n}\n"
     "namespace nlohmann {\ntemplate <> struct adl_serializer<qz::Id> {\n"
     "    static void to_json(json& j, qz::Id id) { detail::to_json(j, qz::detail::Raw(id)); }\n};\n}\n"
     "namespace qz::detail {\n}\n",
     [(3, "testing::internal"), (7, "nlohmann::detail")]),
    ("unqualified, after a using-directive in a function, not after the function", "tests/y_test.cpp",
     "void F() {\n    using namespace CLI;\n    detail::to_lower(s);\n}\nvoid G() { detail::to_lower(s); }\n",
     [(3, "CLI::detail")]),
    ("unqualified, in a class defined with a name qualified by the library's namespace, not after the class",
     "host/id_json.h", "#pragma once\ntemplate <>\nstruct nlohmann::adl_serializer<qz::Id> {\n"
                       "    static void to_json(json& j, qz::Id id) { detail::to_json(j, id.value); }\n};\n"
                       "void Log() { detail::Trace(); }\n",
     [(4, "nlohmann::detail")]),
    ("unqualified, in a function defined with a name qualified by the library's namespace, not after it",
     "host/id_json.cpp", "void nlohmann::adl_serializer<qz::Id>::from_json(const json& j, qz::Id& id) {\n"
                         "    id.value = detail::Read(j);\n}\nvoid Log() { detail::Trace(); }\n",
     [(2, "nlohmann::detail")]),
    ("unqualified, in a class specialized between nlohmann's macros that open and close its namespace, not after "
     "them", "platform/id_json.h",
     "#pragma once\nNLOHMANN_JSON_NAMESPACE_BEGIN\ntemplate <> struct adl_serializer<qz::Id> {\n"
     "    static void to_json(json& j, const qz::Id& v) { detail::to_json(j, v.x); }\n};\n"
     "NLOHMANN_JSON_NAMESPACE_END\nvoid Log() { detail::Trace(); }\n",
     [(4, "nlohmann::detail")]),
    ("the test library's internal namespace reopened nested, on one line", "tests/x_test.cpp",
     "#include <gtest/gtest.h>\nnamespace testing { namespace internal {\nvoid Hook();\n} }\n",
     [(2, "testing::internal")]),
    ("unqualified, in a member function defined out of its class by a name qualified by the library's namespace, "
     "after a return type ending in *", "host/cli_option.cpp",
     "CLI::Option* CLI::App::f() {\n    return detail::g();\n}\n", [(2, "CLI::detail")]),
    ("unqualified, in a member function defined out of its class by a name qualified by the library's namespace, "
     "after a return type ending in &", "host/cli_app.cpp",
     "CLI::App& CLI::App::g() {\n    return detail::h(*this);\n}\n", [(2, "CLI::detail")]),
    ("unqualified, in a member function defined out of its class by a name qualified by the library's namespace, "
     "after a return type ending in >", "host/cli_list.cpp",
     "std::vector<int> CLI::App::h() {\n    return detail::k();\n}\n", [(2, "CLI::detail")]),
]

BREACHES += [(f"library-internal, {name}", {path: text}, [f"{path}:{line}: " + LIBRARY_INTERNAL.format(named)
                                                          for line, named in uses])
             for name, path, text, uses in LIBRARY_INTERNAL_SPELLINGS]

# The tree's own qz::internal, which a using-directive of qz reaches and one of qz::host does not.
OWN_INTERNAL = "#pragma once\nnamespace qz {\nnamespace internal {\nint Own();\n}\n}\n"
BREACHES += [
    ("library-internal, a namespace alias of it (not each use of the alias), and of the library's namespace by "
     "its name, from the global namespace, by its macro and with its versioned namespace (each alias named)",
     {"host/x.cpp": "namespace nd = nlohmann::detail;\nnamespace nl = ::nlohmann;\n"
                    "using P = nl::detail::json_sax_dom_parser<Json>;\nusing Q = nd::json_sax_dom_parser<Json>;\n"
                    "namespace nj = NLOHMANN_JSON_NAMESPACE;\nnamespace nv = nlohmann::json_abi_v3_11_2;\n"},
     ["host/x.cpp:1: " + LIBRARY_INTERNAL.format("nlohmann::detail"),
      "host/x.cpp:2: " + LIBRARY_ALIAS.format(alias="nl", named="nlohmann"),
      "host/x.cpp:5: " + LIBRARY_ALIAS.format(alias="nj", named="nlohmann"),
      "host/x.cpp:6: " + LIBRARY_ALIAS.format(alias="nv", named="nlohmann::json_abi_v3_11_2")]),
    ("library-internal, unqualified after using-directives of the library's namespace and of one of ours that "
     "holds no namespace of that name",
     {"host/own.h": OWN_INTERNAL, "host/x.cpp": "using namespace CLI;\nusing namespace qz::host;\nint x = internal::Own();\n"},
     ["host/x.cpp:3: " + LIBRARY_INTERNAL.format("CLI::internal")]),
]

# A tree a row that keeps the rules, though it holds what a rule forbids elsewhere: its name and files.
CLEAN = [
    ("AddRef and Release in platform/", {"platform/com_ptr.h": "void Swap(T* p) { p->AddRef(); ptr_->Release(); }\n",
                                         "platform/variant.cpp": "void Copy(T& t) { t.AddRef(); }\n"}),
    ("using namespace in a host .cpp", {"host/main.cpp": "using namespace qz::host;\n"}),
    ("Maker where it is declared and used, in a comment, a text and outside the component's code", {
        "items/engine/command_number.h": "struct Maker { static int Make(int n); };\n",
        "items/library/command_numbers.h": "constexpr auto kReadUniqueIdentifier = Maker::Make(0);\n",
        "items/device/command_numbers.h": "constexpr auto kReadDeviceVariables = Maker::Make(185);\n",
        "items/x.cpp": "// No Maker here: the command is named.\nconst char* kText = \"Maker\";\n"
                       "const auto kRead = command_numbers::kReadUniqueIdentifier;\n",
        "host/z.cpp": "using M = command_numbers::Maker;\n",
    }),
    ("put_Number in the command builder and outside the component's code", {
        "items/engine/cmd_builder.cpp": "void CmdBuilder::Number(Cmd n) { cmd_->put_Number(n.value); }\n",
        "tests/fixture/test_component.cpp": "void Number(IDDCommand* cmd) { cmd->put_Number(3); }\n",
    }),
    ("as<> of another type", {"items/x.cpp": "ComPtr<IDDItem> item = Find();\nauto variable = item.as<IDDVariable>();\n",
                              "host/x.cpp": "ComPtr<frame::IDDItem> item = Find();\nauto variable = item.as<frame::IDDVariable>();\n"}),
    ("other calls whose names hold AddRef or Release, and the calls in a comment and a text", {
        "host/x.cpp": "void F(List* p, Lock& lock) {\n    p->ReleaseAll();\n    p->xRelease();\n    lock.AddRefs();\n"
                      "    Release(p);\n    ::AddRef(p);\n}\n",
        "items/x.cpp": "// p->Release() is ComPtr's job\n/* p.AddRef(); */\nconst char* kText = \"p->Release()\";\n"
                       "const char* kRaw = R\"(p.AddRef())\";\n",
    }),
    ("using declarations and aliases in headers, and using namespace in a comment and a text", {
        "host/x.h": "#pragma once\nusing qz::frame::IDDItem;\nusing Items = std::vector<IDDItem>;\n"
                    "// using namespace qz; is not allowed here\nconst char* kText = \"using namespace\";\n",
        "items/x.inc": "/* using\n   namespace qz; */\nusing namespace_alias = int;\n",
    }),
    ("the calls in prefixed and raw texts, a continued text and a continued // comment", {
        "host/x.cpp": 'const char16_t* kA = u"p->Release()";\nconst char32_t* kB = U"p.AddRef()";\n'
                      'const wchar_t* kC = L"p->Release()";\nconst char8_t* kD = u8"p->Release()";\n'
                      'const char16_t* kE = uR"(p->Release())";\nconst char8_t* kF = u8R"x()" p->Release(); ")x";\n'
                      'const char* kG = "first \\\np->Release()";\n'
                      "// first \\\nsecond \\\np->Release();\n"
                      "// first \\  \np.AddRef();\n",
        "host/x.h": "#pragma once\n// first \\\nusing namespace qz;\n",
        "items/x.cpp": "// first \\\nconst auto kRead = Maker::Make(185);\nconst char8_t* kText = u8\"put_Number\";\n",
    }),
    ("as<> of another type whose name holds its type, and as<> on a name declared as another ComPtr", {
        "items/x.cpp": "ComPtr<IDDItem> item = Find();\nauto view = item.as<IDDItemView>();\n",
        "host/x.cpp": "ComPtr<IDDItem> items = Find();\nauto same = item.as<IDDItem>();\n",
        "host/y.cpp": "void F(const ComPtr<IDDItem>& item) { Use(item); }\n"
                      "void G(const ComPtr<IDDVariable>& item) {\n    auto found = item.as<IDDItem>();\n}\n",
    }),
    ("as<> on a name whose nearest declaration above holds another type, the first and one below the call its own",
     {"items/x.cpp": declared_in_three_functions("IDDItem", "IDDVariable", "IDDItem")}),
    ("our own detail and internal namespaces, declared in any file, unqualified after a library's using-directive", {
        "platform/registry_store.h": "#pragma once\nnamespace qz {\nnamespace detail {\nstruct RegistryNode;\n}\n"
                                     "class RegistryStore { std::unique_ptr<detail::RegistryNode> root_; };\n}\n",
        "platform/registry_store.cpp": "using namespace nlohmann;\nnamespace qz {\nusing Node = detail::RegistryNode;\n}\n"
                                       "qz::detail::RegistryNode* Root();\n",
        "host/x.cpp": "namespace qz::host {\nnamespace internal {\nint Own();\n}\nusing namespace testing;\n"
                      "int x = internal::Own();\n}\n",
    }),
    ("our own internal namespace, declared in another file, unqualified after using-directives of a library's "
     "namespace and of ours", {"host/own.h": OWN_INTERNAL,
                               "host/x.cpp": "using namespace CLI;\nusing namespace qz;\nint x = internal::Own();\n"}),
    ("unqualified detail:: and internal:: where no library's namespace reaches: in a function taking a library's "
     "type, in a constructor that calls a library's base, after the library's namespace closes", {
        "tests/x_test.cpp": "void F(const nlohmann::json& j) { detail::Trace(j); }\n"
                            "Fixture::Fixture() : testing::Test() { internal::Reset(); }\n"
                            "Fixture::Fixture(int) : Base(), ::testing::Test() { internal::Reset(); }\n"
                            "namespace CLI {\nclass App;\n}\nvoid G() { detail::Trace(); }\n",
    }),
    ("library internal names in comments and texts, names beside them, and the libraries' names inside ours", {
        "host/x.cpp": "// CLI::detail::to_lower is not ours to call\nconst char* kA = \"nlohmann::detail\";\n"
                      "const char* kB = R\"(testing::internal)\";\n"
                      "auto a = CLI::detailed::x;\nauto b = CLI::details_x::y;\n"
                      "auto c = my_nlohmann::detail::z;\nauto d = qz::nlohmann::detail::w;\n"
                      "auto e = testing_support::internal::v;\nauto f = benchmark::internals::u;\n"
                      "namespace qz {\nnamespace CLI {\nnamespace detail {\n}\n}\n}\n"
                      "namespace {\nnamespace testing::internal {\n}\n}\n"
                      "namespace fs = std::filesystem;\nnamespace qn = qz::nlohmann;\n",
    }),
    ("the libraries' public names", {
        "tests/x_test.cpp": "class T : public ::testing::Test {};\n"
                            "INSTANTIATE_TEST_SUITE_P(A, P, ::testing::ValuesIn(kCases));\n"
                            "using J = nlohmann::json_sax<nlohmann::json>;\nusing K = nlohmann::json_abi_v3_11_2::json;\n"
                            "CLI::Validator v;\n",
        "bench/x.cpp": "void B(benchmark::State& state);\n",
    }),
]

# Trees that are git repositories, whose files check_rules takes from git: tracked and untracked ones,
# not ignored ones. Its name, its files, those in the index and the lines check_rules prints.
IN_GIT = [
    ("a breach in a tracked file and one in an untracked file",
     {"host/a.cpp": "void Keep(IDDItem* p) { p->AddRef(); }\n", "items/b.cpp": "void Drop(IDDItem* p) { p->Release(); }\n"},
     ["host/a.cpp"], ["host/a.cpp:1: " + RAW_REFCOUNT, "items/b.cpp:1: " + RAW_REFCOUNT]),
    ("a breach in an ignored file",
     {".gitignore": "generated/\n", "generated/x.cpp": "void Drop(IDDItem* p) { p->Release(); }\n",
      "host/a.cpp": "void Keep(IDDItem* p);\n"}, [".gitignore", "host/a.cpp"], []),
]


class CheckRules(unittest.TestCase):
    def test_each_breach_is_named_and_fails(self):
        for name, files, breaches in BREACHES:
            with self.subTest(name):
                code, out = run(files)
                self.assertEqual(code, 1, out)
                self.assertEqual(out.splitlines(), breaches)

    def test_a_tree_that_keeps_the_rules_passes(self):
        for name, files in CLEAN:
            with self.subTest(name):
                self.assertEqual(run(files), (0, ""))

    def test_a_git_repository_is_read_as_git_lists_it(self):
        for name, files, tracked, breaches in IN_GIT:
            with self.subTest(name):
                code, out = run(files, tracked)
                self.assertEqual((code, out.splitlines()), (1 if breaches else 0, breaches))


if __name__ == "__main__":
    CHECK_RULES = load(sys.argv.pop(1))
    unittest.main()
