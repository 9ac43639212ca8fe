/*
 * Whole files as byte vectors; failures are thrown as std::runtime_error.
 */
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> readWholeFile(const QString& path);
void writeWholeFile(const QString& path, const std::vector<std::uint8_t>& bytes);
