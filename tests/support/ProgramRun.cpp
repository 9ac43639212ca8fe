/*
 * Runs a program directly, with no shell to split or expand its arguments, and waits for its end
 * before reading the output QProcess has buffered.
 */
#include "ProgramRun.h"

#include <QProcess>
#include <QStringList>

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDirectory)
{
    QStringList args;
    for (const std::string& argument : arguments)
        args << QString::fromStdString(argument);
    QProcess process;
    if (!workingDirectory.empty())
        process.setWorkingDirectory(QString::fromStdString(workingDirectory));
    process.start(QString::fromStdString(program), args);
    ProgramRun run;
    // A failed start, or a run longer than 60 seconds, gives the untouched record: exit code -1
    // and no text.
    if (!process.waitForStarted() || !process.waitForFinished(60000))
        return run;
    run.Stdout = process.readAllStandardOutput().toStdString();
    run.Stderr = process.readAllStandardError().toStdString();
    // After a crash exitCode() means nothing, so -1 stands in for it.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}
