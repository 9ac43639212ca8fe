#pragma once

#include "Result.h"

#include <QString>

// Why a call failed, as a line of the log of its own, after the line that says what failed.
QString reasonLine(const Error& error);
