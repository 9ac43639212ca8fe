#pragma once

#include "Bytes.h"

#include <QString>

#include <optional>

// Bytes.h's whole files, for tests that hold their paths as QString.
Bytes readWholeFile(const QString& path);
void writeWholeFile(const QString& path, const Bytes& bytes);
std::optional<Bytes> bytesIfReadable(const QString& path);
