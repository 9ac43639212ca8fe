#pragma once

#include "tests/support/Bytes.h"

#include <QString>

#include <optional>

// Whole files in and out; a failure throws, so that a test never goes on with a half-made file.
Bytes readWholeFile(const QString& path);
void writeWholeFile(const QString& path, const Bytes& bytes);
// None where the file cannot be read, for checks that a file did not come about.
std::optional<Bytes> bytesIfReadable(const QString& path);
