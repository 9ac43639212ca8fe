#include "app/TForm1.h"
#include "app/Texts.h"
#include "controls/TiLedMatrix.h"
#include "controls/TiSlider.h"
#include "font/FontFormat.h"
#include "tests/soak/ActionGenerator.h"
#include "tests/soak/ShadowEditor.h"
#include "tests/soak/WindowCheck.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/FileBytes.h"
#include "tests/support/WindowFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

namespace {

constexpr std::uint64_t DefaultSeed = 20240611;
constexpr qulonglong DefaultActions = 100000;

qulonglong fromEnvironment(const char* name, qulonglong fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

QRect rectInWindow(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

class Soak : public WindowFixture {
protected:
    void SetUp() override;

    std::string perform(const Action& action);
    std::string listKey(int key);
    std::string load(const Action& action);
    std::string save(const Action& action);

    TiSlider* slider(Target target) const { return target == Target::WidthSlider ? window->iSlider : window->iSliderY; }
    std::string folderName() const { return QDir(folder.path()).absolutePath().toStdString(); }

    std::optional<ShadowEditor> model;
    std::optional<WindowGeometry> geometry;
    // What each file saved so far holds, for loading it again.
    std::map<QString, ShadowFont> saved;
};

void Soak::SetUp()
{
    WindowFixture::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    // The model's cell geometry and drag scale are those of the shown window.
    TiLedMatrix* matrix = window->iLedMatrix;
    ASSERT_EQ(matrix->size(), QSize(186, 186));
    ASSERT_EQ(matrix->indicatorRect(0, 0), QRect(6, 6, 10, 10));
    ASSERT_EQ(matrix->indicatorRect(15, 15), QRect(171, 171, 10, 10));
    ASSERT_GT(window->iSlider->pixelsPerUnit(), 0.0);
    ASSERT_EQ(window->iSlider->pixelsPerUnit(), window->iSliderY->pixelsPerUnit());

    TForm1* form = window.get();
    const Placement placement{matrix->mapTo(form, QPoint(0, 0)), window->iSlider->mapTo(form, QPoint(0, 0)),
                              window->iSliderY->mapTo(form, QPoint(0, 0)), window->iSlider->pixelsPerUnit()};
    model.emplace(placement, window->Font.WorkingDir());
    const std::array<const QWidget*, 8> inert{window->Panel1, window->Panel2, window->Panel3, window->Panel4,
                                              window->Panel5, window->Label2, window->Label3, window->imgLetter};
    geometry = WindowGeometry{
        rectInWindow(matrix, form),
        rectInWindow(window->iSlider, form),
        rectInWindow(window->iSliderY, form),
        rectInWindow(window->FontMatrixList->viewport(), form),
        QRect(-80, -80, form->width() + 80, form->height() + 80),
        [this, inert](QPoint at) -> std::optional<Target> {
            const QWidget* under = window->childAt(at);
            if (under == window->iLedMatrix)
                return Target::Matrix;
            if (under == window->iSlider)
                return Target::WidthSlider;
            if (under == window->iSliderY)
                return Target::HeightSlider;
            if (!under || std::find(inert.begin(), inert.end(), under) != inert.end())
                return Target::Inert;
            return std::nullopt;
        }};
}

std::string Soak::perform(const Action& action)
{
    QWindow* const handle = window->windowHandle();
    switch (action.kind) {
    case Action::Kind::Press:
        QTest::mousePress(handle, action.button, {}, action.at);
        model->press(action.target, action.button, action.at);
        break;
    case Action::Kind::Move:
        QTest::mouseMove(handle, action.at);
        model->move(action.target, action.at);
        break;
    case Action::Kind::Release:
        QTest::mouseRelease(handle, action.button, {}, action.at);
        model->release(action.button, action.at);
        break;
    case Action::Kind::DoubleClick:
        QTest::mouseDClick(handle, action.button, {}, action.at);
        for (int click = 0; click < 2; ++click) {
            model->press(action.target, action.button, action.at);
            model->release(action.button, action.at);
        }
        break;
    case Action::Kind::ListClick: {
        const QWidget* viewport = window->FontMatrixList->viewport();
        const QModelIndex index = window->FontMatrixList->indexAt(viewport->mapFrom(window.get(), action.at));
        QTest::mouseClick(handle, Qt::LeftButton, {}, action.at);
        // The list is no control of the model's: only the row it makes current counts.
        model->press(Target::Inert, Qt::LeftButton, action.at);
        model->release(Qt::LeftButton, action.at);
        model->selectRow(index.isValid() ? index.row() : -1);
        break;
    }
    case Action::Kind::ListKey:
        return listKey(action.key);
    case Action::Kind::ListWheel: {
        QWidget* viewport = window->FontMatrixList->viewport();
        const QPointF centre = viewport->rect().center();
        QWheelEvent wheel(centre, viewport->mapToGlobal(centre), {}, action.wheel, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        break;
    }
    case Action::Kind::SliderKey: {
        TiSlider* target = slider(action.target);
        // The keys reach a slider that the user has clicked on first.
        if (!target->hasFocus()) {
            QTest::mouseClick(handle, Qt::LeftButton, {}, action.at);
            model->press(action.target, Qt::LeftButton, action.at);
            model->release(Qt::LeftButton, action.at);
        }
        QTest::keyClick(target, Qt::Key(action.key));
        model->sliderKey(action.target, action.key);
        break;
    }
    case Action::Kind::SliderWheel: {
        TiSlider* target = slider(action.target);
        const QPointF centre = target->rect().center();
        QWheelEvent wheel(centre, target->mapToGlobal(centre), {}, action.wheel, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, action.inverted);
        QApplication::sendEvent(target, &wheel);
        model->sliderWheel(action.target, action.wheel, action.inverted);
        break;
    }
    case Action::Kind::Load:
        return load(action);
    case Action::Kind::Save:
        return save(action);
    }
    return {};
}

std::string Soak::listKey(int key)
{
    QListWidget* list = window->FontMatrixList;
    const int before = model->selected();
    QTest::keyClick(list, Qt::Key(key));
    if (list->count() == 0)
        return {};
    const int last = GlyphCount - 1;
    int expected = before;
    switch (key) {
    case Qt::Key_Up:
        expected = std::max(0, before - 1);
        break;
    case Qt::Key_Down:
        expected = std::min(last, before + 1);
        break;
    case Qt::Key_Home:
        expected = 0;
        break;
    case Qt::Key_End:
        expected = last;
        break;
    default: {
        // How far a page goes is the view's business: it must go the right way by at most a page.
        const int after = list->currentRow();
        const int page = list->viewport()->height() / std::max(1, list->sizeHintForRow(0)) + 1;
        const bool down = key == Qt::Key_PageDown;
        const bool atEnd = before == (down ? last : 0);
        const bool plausible = atEnd ? after == before
                                     : (down ? after > before && after <= before + page
                                             : after < before && after >= before - page);
        if (!plausible)
            return "a page key moved the list from row " + std::to_string(before) + " to " + std::to_string(after);
        expected = after;
    }
    }
    model->selectRow(expected);
    return {};
}

std::string Soak::load(const Action& action)
{
    const QString path = pathOf(action.name);
    switch (action.file) {
    case Action::File::Font:
    case Action::File::Truncated:
    case Action::File::TooTall:
    case Action::File::TooLarge:
        writeWholeFile(path, action.bytes);
        break;
    case Action::File::Folder:
        QDir(folder.path()).mkpath(action.name);
        break;
    case Action::File::Saved:
    case Action::File::Missing:
    case Action::File::Cancelled:
        break;
    }
    answerNextFileDialog(action.file == Action::File::Cancelled ? QString() : path);
    // A folder chosen in the dialog opens in it instead of ending it; the user then cancels.
    if (action.file == Action::File::Folder)
        answerNextFileDialog(QString());
    clickButton(window->Button1);

    const std::string name = action.name.toStdString();
    switch (action.file) {
    case Action::File::Font:
        model->loaded(*action.font, name, folderName());
        break;
    case Action::File::Saved:
        model->loaded(saved.at(action.name), name, folderName());
        break;
    case Action::File::Folder:
    case Action::File::Cancelled:
        return {};
    default:
        model->logged(1);
        return {};
    }
    const QString last = window->Memo->document()->lastBlock().text();
    return last == Texts::LoadFinished ? std::string() : "the load ended with the log line " + last.toStdString();
}

std::string Soak::save(const Action& action)
{
    const QString path = pathOf(action.name);
    const bool cancelled = action.file == Action::File::Cancelled;
    answerNextFileDialog(cancelled ? QString() : path);
    clickButton(window->Button2);
    if (cancelled)
        return {};
    model->logged(2);
    const auto bytes = bytesIfReadable(path);
    if (!bytes)
        return "the save left no readable file";
    if (*bytes != writeFont(documentOf(model->document())))
        return "the saved file differs from writeFont of the expected document";
    if (*bytes != fontFileBytes(model->document()))
        return "the saved file differs from the font file layout of the expected document";
    saved[action.name] = model->document();
    const QString last = window->Memo->document()->lastBlock().text();
    return last == Texts::SaveFinished ? std::string() : "the save ended with the log line " + last.toStdString();
}

TEST_F(Soak, RandomUserInputKeepsWindowDocumentAndFilesInStep)
{
    const std::uint64_t seed = fromEnvironment("SOAK_SEED", DefaultSeed);
    const qulonglong actions = fromEnvironment("SOAK_ACTIONS", DefaultActions);
    const bool trace = qEnvironmentVariableIsSet("SOAK_TRACE");
    std::printf("[   SOAK   ] seed %llu (SOAK_SEED), %llu actions (SOAK_ACTIONS)\n", qulonglong(seed), actions);
    RecordProperty("seed", std::to_string(seed));
    ActionGenerator generator(seed, *geometry);
    std::array<qulonglong, 11> kinds{};
    std::array<qulonglong, 8> loads{};
    QElapsedTimer clock;
    clock.start();
    // The run goes on past the count until the last gesture has let go of every button.
    for (qulonglong index = 0; index < actions || generator.holding(); ++index) {
        const Action action = generator.next();
        ++kinds[std::size_t(action.kind)];
        if (action.kind == Action::Kind::Load)
            ++loads[std::size_t(action.file)];
        if (trace)
            std::printf("%llu %s\n", index, action.describe().c_str());
        std::string problem = perform(action);
        if (problem.empty())
            problem = mismatchBetween(*window, *model);
        ASSERT_TRUE(problem.empty()) << "seed " << seed << ", action " << index << " (" << action.describe()
                                     << "): " << problem << "\nreplay with SOAK_SEED=" << seed
                                     << " SOAK_ACTIONS=" << index + 1 << " SOAK_TRACE=1";
    }
    std::printf("[   SOAK   ] %.1f s; press %llu, move %llu, release %llu, double click %llu, list click %llu, "
                "list key %llu, list wheel %llu, slider key %llu, slider wheel %llu, load %llu, save %llu\n",
                double(clock.elapsed()) / 1000, kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6],
                kinds[7], kinds[8], kinds[9], kinds[10]);
    std::printf("[   SOAK   ] loads: good %llu, saved %llu, truncated %llu, too tall %llu, too large %llu, "
                "folder %llu, missing %llu, cancelled %llu\n",
                loads[0], loads[1], loads[2], loads[3], loads[4], loads[5], loads[6], loads[7]);
}

} // namespace
