// How a fuzz target is declared. One body serves two builds:
//  - libFuzzer (clang, -fsanitize=fuzzer,address,undefined): one program
//    per target, whose LLVMFuzzerTestOneInput runs the body;
//  - the replay (the normal compiler, in the unit tests): every target
//    registers itself, and a test runs each kept input through its body.
// A body reports a broken promise with fuzz::fail, which aborts: libFuzzer
// keeps the input, and the replay test dies with the message.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

using target_body = void (*)(const std::uint8_t* data, std::size_t size);

struct target_entry {
    const char* name;
    target_body run;
};

// The replay build's list of targets, in registration order.
int register_target(const char* name, target_body body);
const target_entry* registered_targets(std::size_t& count);

[[noreturn]] void fail(const char* target, const char* what);

}  // namespace fuzz

#ifdef QZD_FUZZ_REPLAY
#define QZD_FUZZ_TARGET(name)                                                                            \
    static void fuzz_body_##name(const std::uint8_t* data, std::size_t size);                            \
    [[maybe_unused]] static const int fuzz_registered_##name = fuzz::register_target(#name, fuzz_body_##name); \
    static void fuzz_body_##name(const std::uint8_t* data, std::size_t size)
#else
#define QZD_FUZZ_TARGET(name)                                                           \
    static void fuzz_body_##name(const std::uint8_t* data, std::size_t size);           \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) \
    {                                                                                   \
        fuzz_body_##name(data, size);                                                   \
        return 0;                                                                       \
    }                                                                                   \
    static void fuzz_body_##name(const std::uint8_t* data, std::size_t size)
#endif
