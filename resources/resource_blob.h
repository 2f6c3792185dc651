// The component's embedded resource blob, generated at build time by resgen into resource_blob.cpp.
#pragma once

// The bytes live in the library's own section ".qzrsrc", so that other programs can read them from
// the library file; qz::ResourceSet parses them. Hidden: each library sees only its own blob.
extern "C++" {
namespace qz::component {
__attribute__((visibility("hidden"))) extern const unsigned char kResourceBlob[];
__attribute__((visibility("hidden"))) extern const unsigned long kResourceBlobSize;
}  // namespace qz::component
}
