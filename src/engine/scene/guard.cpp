/*
 * Rethrows the exception being handled to learn its type; with none in flight, the bare throw
 * would end the program.
 */
#include "engine/scene/guard.h"

#include <exception>

#include "engine/base/log.h"

namespace tovrel {

void LogEscapedError() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(QString("Unhandled error: ") + error.what());
    } catch (...) {
        Log::Error("Unhandled error of an unknown kind");
    }
}

}  // namespace tovrel
