#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>


#include <set>

// The editor's settings: the choices that outlive a run, one object for the running editor
// (its model owns it, and every window reaches it through the model). It reads the settings file once, keeps
// every value in memory and writes the file back a moment after the last change, when a window
// closes (writeNow) and when it goes, never key by key as the user types. The file is Qt's ini
// format with the keys it always had, so that the files of earlier runs keep working; it lives in
// ~/.config/dravik/font-editor.ini (under $XDG_CONFIG_HOME when set), in
// %APPDATA%\dravik\font-editor.ini on Windows.
//
// The file is only read when it is a regular file (a FIFO or a device is never opened for
// reading), and only written when it is one, or is not there, or is a link to one (then the link's
// target is written): anything else, and a lock of the file that another program keeps for more
// than a moment, leaves the settings unwritten, said once by notWritten. A value out of its range,
// and a count of entries beyond what the file holds, are taken as not there.
//
// The main window's own behaviour never depends on any of it: only the windows and dialogs that
// came after it, and the map of each font file, are kept.
class EditorSettings : public QObject {
    Q_OBJECT

public:
    // The settings in that file; the editor's own file when none is given.
    explicit EditorSettings(const QString& file = standardFile(), QObject* parent = nullptr);
    ~EditorSettings() override;

    static QString standardFile();

    // A whole number from min to max; the fallback while none is stored or the stored one is
    // no number or out of that range.
    int number(const QString& key, int fallback, int min, int max) const;
    void setNumber(const QString& key, int value);
    QString text(const QString& key, const QString& fallback = QString()) const;
    // Whether a value is stored under the key, whatever it is.
    bool contains(const QString& key) const;
    void setText(const QString& key, const QString& text);
    QByteArray bytes(const QString& key) const;
    void setBytes(const QString& key, const QByteArray& bytes);
    QStringList texts(const QString& key) const;
    void setTexts(const QString& key, const QStringList& texts);

    // The map chosen for a font file, by the font file's canonical path; empty when none is.
    QString characterMapOf(const QString& fontFile) const;
    // An empty map forgets the font file's map.
    void setCharacterMapOf(const QString& fontFile, const QString& mapFile);

    // Writes what changed since the last write, now (a window closes, the editor quits).
    void writeNow();
    // Writes what changed whenever the window closes or hides.
    void writeWhenClosed(QObject* window);

    // Why the settings were left unwritten.
    enum class Problem {
        NotARegularFile,  // the settings file is a FIFO, a device, a folder or a link to one
        InUse,            // another program keeps the settings file locked
        NotWritable,      // the folder or the file refused, the disk is full
    };
    Q_ENUM(Problem)

signals:
    // Once per kind of problem and run, for the log.
    void notWritten(EditorSettings::Problem problem, const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void read();
    void set(const QString& key, const QVariant& value);
    void report(Problem problem);

    QString file_;
    QMap<QString, QVariant> values_;
    QTimer pause_;
    bool changed_ = false;
    std::set<Problem> reported_;
};
