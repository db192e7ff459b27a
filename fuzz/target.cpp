// One fuzz program: TOVREL_FUZZ_READER names the reader that it drives.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"
#include "readers.h"

namespace {

void (*readInput)(const QByteArray&) = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto readers = tovrel::fuzz::Readers();
    const auto reader = std::ranges::find(readers, std::string_view(TOVREL_FUZZ_READER), &tovrel::fuzz::Reader::name);
    if (reader == readers.end()) {
        std::fputs("There is no reader named " TOVREL_FUZZ_READER ".\n", stderr);
        std::exit(2);
    }
    readInput = reader->read;
    // A reader that warns of every bad input would spend the run writing.
    tovrel::Log::Redirect([](tovrel::Log::Level, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A BrokenPromise or any other exception that escapes ends the run, and the fuzzer keeps the input.
    readInput(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
