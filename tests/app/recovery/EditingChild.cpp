// The real editor on the offscreen platform, editing by itself, for the tests that kill it or
// signal it: recovery_editing_child MODE SEED [FONT.DAT]. It tells its parent on standard output,
// one line each, what the document is after every change ("state DIGEST CLEAN", and "start ..."
// once the start's questions are answered) and each question it is asked ("question TEXT").
// The start's recovery question is answered "Восстановить", a restore over unsaved changes
// "Не сохранять", a replace "Да"; in the modes that test the end by a signal, the unsaved-changes
// question is left unanswered.
//
// Modes:
//   edit    timed edits through the mouse and the model, saves among them, until killed;
//   signal  a few quick edits through the model, then "ready";
//   saved   the same, then a save in place, then "ready";
//   dialog  the same edits, then a close of the window, whose question stays up;
//   saving  the same edits, then "ready", and a save in place half a second later.

#include "DocumentDigest.h"
#include "EditorCommands.h"
#include "FontEditor.h"
#include "GlyphOperations.h"
#include "TApplication.h"
#include "TForm1.h"
#include "TiLedMatrix.h"
#include "Texts.h"
#include "Workbench.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <random>
#include <unistd.h>

namespace {

void tell(const QByteArray& line)
{
    const QByteArray whole = line + '\n';
    // Unbuffered: a kill must not eat a line the parent is owed.
    qsizetype done = 0;
    while (done < whole.size()) {
        const ssize_t written = ::write(STDOUT_FILENO, whole.constData() + done, std::size_t(whole.size() - done));
        if (written <= 0)
            return;
        done += written;
    }
}

bool unsaved(const FontEditor& editor)
{
    return editor.isModified()
        || (editor.strokeInProgress() && editor.currentGlyph() >= 0 && editor.glyphModified(editor.currentGlyph()));
}

QByteArray stateLine(const char* word, const FontEditor& editor)
{
    std::optional<QString> mapFile;
    if (editor.characterMapFile())
        mapFile = QString::fromStdString(*editor.characterMapFile());
    return QByteArray(word) + ' ' + documentDigest(editor.font(), editor.characterMap(), mapFile) + ' '
        + (unsaved(editor) ? '0' : '1');
}

// Answers the questions as the header says, and tells each.
class Answerer : public QObject {
public:
    explicit Answerer(bool answerUnsaved) : AnswerUnsaved_(answerUnsaved)
    {
        Timer_.setInterval(5);
        connect(&Timer_, &QTimer::timeout, this, &Answerer::look);
        Timer_.start();
    }

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == Told_)
            return;
        Told_ = box;
        tell("question " + box->text().toUtf8());
        QString answer;
        if (box->text().startsWith(Texts::RecoveryQuestion.text().section(QLatin1Char('%'), 0, 0)))
            answer = Texts::RestoreAnswer;
        else if (box->text() == Texts::UnsavedQuestion)
            answer = AnswerUnsaved_ ? Texts::DiscardAnswer : QString();
        else
            answer = Texts::YesAnswer;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == answer)
                QTimer::singleShot(0, button, &QAbstractButton::click);
    }

    bool AnswerUnsaved_;
    QTimer Timer_;
    QMessageBox* Told_ = nullptr;
};

// The edits of the edit mode, one per tick of a timer with random pauses.
class RandomEditing : public QObject {
public:
    RandomEditing(Workbench& workbench, unsigned seed) : Workbench_(workbench), Random_(seed)
    {
        Timer_.setSingleShot(true);
        connect(&Timer_, &QTimer::timeout, this, &RandomEditing::step);
        Timer_.start(pause());
    }

private:
    int pause() { return 20 + int(Random_() % 230); }
    int below(int n) { return int(Random_() % unsigned(n)); }
    QPoint cell(TForm1& window) { return window.iLedMatrix->indicatorRect(below(16), below(16)).center(); }

    void step()
    {
        TForm1& window = Workbench_.mainWindow();
        FontEditor& editor = Workbench_.editor();
        if (StrokeLeft_ > 0) {
            // A long stroke goes on over many ticks: seconds with the button held.
            QTest::mouseMove(window.iLedMatrix, cell(window));
            if (--StrokeLeft_ == 0)
                QTest::mouseRelease(window.iLedMatrix, StrokeButton_, {}, cell(window));
        } else if (editor.hasFont()) {
            const int glyph = editor.currentGlyph();
            const int choice = below(100);
            if (choice < 35) {
                QTest::mouseClick(window.iLedMatrix, below(2) ? Qt::LeftButton : Qt::RightButton, {}, cell(window));
            } else if (choice < 45) {
                QListWidget* list = window.FontMatrixList;
                const int row = below(GlyphCount);
                list->scrollToItem(list->item(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            } else if (choice < 55) {
                editor.editGlyphs(Texts::InvertGlyph, {glyph}, [](FontDocument& font, int g) { return font.invertGlyph(g); });
            } else if (choice < 63) {
                editor.setWidth(glyph, 1 + below(16));
            } else if (choice < 67) {
                editor.setHeight(1 + below(16));
            } else if (choice < 75) {
                StrokeButton_ = below(2) ? Qt::LeftButton : Qt::RightButton;
                StrokeLeft_ = 10 + below(30);
                QTest::mousePress(window.iLedMatrix, StrokeButton_, {}, cell(window));
            } else if (choice < 85) {
                editor.undo();
            } else if (choice < 90) {
                editor.redo();
            } else {
                Workbench_.commands().save()->trigger();
            }
        }
        Timer_.start(pause());
    }

    Workbench& Workbench_;
    std::mt19937 Random_;
    QTimer Timer_;
    int StrokeLeft_ = 0;
    Qt::MouseButton StrokeButton_ = Qt::LeftButton;
};

void quickEdits(FontEditor& editor)
{
    for (int glyph = 10; glyph < 15; ++glyph)
        editor.editGlyphs(Texts::InvertGlyph, {glyph}, [](FontDocument& font, int g) { return font.invertGlyph(g); });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray mode = argv[1];
    const unsigned seed = unsigned(std::strtoul(argv[2], nullptr, 10));
    int qtArgc = 1;
    TApplication application(qtArgc, argv);
    Workbench workbench;
    workbench.endOnSystemSignals();
    FontEditor& editor = workbench.editor();
    const auto report = [&editor] { tell(stateLine("state", editor)); };
    QObject::connect(&editor, &FontEditor::glyphsChanged, report);
    QObject::connect(&editor, &FontEditor::heightChanged, report);
    QObject::connect(&editor, &FontEditor::modifiedChanged, report);
    QObject::connect(&editor, &FontEditor::fontReplaced, report);
    QObject::connect(&editor, &FontEditor::characterMapChanged, report);

    Answerer answerer(mode == "edit");
    QStringList arguments;
    if (argc > 3)
        arguments << QFile::decodeName(argv[3]);
    workbench.start(arguments);
    workbench.mainWindow().activateWindow();
    tell(stateLine("start", editor));

    std::unique_ptr<RandomEditing> editing;
    if (mode == "edit") {
        editing = std::make_unique<RandomEditing>(workbench, seed);
    } else {
        quickEdits(editor);
        if (mode == "saved")
            workbench.commands().save()->trigger();
        if (mode == "dialog")
            QTimer::singleShot(0, &workbench.mainWindow(), [&workbench] { workbench.mainWindow().close(); });
        else
            tell("ready");
        if (mode == "saving")
            QTimer::singleShot(500, &workbench.mainWindow(), [&workbench] {
                tell("saving");
                workbench.commands().save()->trigger();
            });
    }
    application.exec();
    tell("ended");
    return 0;
}
