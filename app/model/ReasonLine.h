#pragma once

#include "Reason.h"
#include "Result.h"

#include <QString>

// A reason of the import or of the file library in the interface's language: its template as
// the translations of the reasons say it (app/translations/dravik-reasons_*.ts; as it is, in
// English, where there is none), with its values said the same way.
QString said(const Reason& reason);

// Why a call failed, as a line of the log of its own, after the line that says what failed.
QString reasonLine(const Error& error);
