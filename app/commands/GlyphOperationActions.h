#pragma once

#include "FontDocument.h"
#include "Result.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class FontEditor;
class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;
class QWidget;

// The glyph operations as actions of a window, each acting on the glyphs the window names (the
// overview's selection, the current glyph elsewhere) as one step of the history. Every window
// makes them here, so that each operation has one name, one key and one meaning everywhere.
class GlyphOperationActions : public QObject {
    Q_OBJECT

public:
    using Targets = std::function<std::vector<int>()>;
    // Whether the window copies and pastes whole glyphs through these; the canvas copies and
    // pastes pieces of its own instead.
    enum class Clipboard { Glyphs, None };

    GlyphOperationActions(FontEditor& editor, QWidget* window, Targets targets, Clipboard clipboard = Clipboard::Glyphs);

    // In the order of the glyph menus: the clipboard (unless left out), clear and invert, the
    // shifts, the flips, the widths and bold.
    void addTo(QMenu* menu, Clipboard clipboard = Clipboard::Glyphs) const;

    QAction* copyAction() const { return Copy_; }
    QAction* pasteAction() const { return Paste_; }
    QAction* clearAction() const { return Clear_; }
    QAction* autoWidthAction() const { return AutoWidth_; }
    QAction* widthAction() const { return Width_; }
    QAction* boldAction() const { return Bold_; }
    QAction* alignLeftAction() const { return AlignLeft_; }
    QAction* monospaceAction() const { return Monospace_; }
    // "Автоширина" with each gap: choosing one applies it and remembers it.
    QMenu* autoWidthGapMenu() const { return GapMenu_; }
    // "Выровнять влево" with each column, the same way.
    QMenu* alignLeftMenu() const { return AlignMenu_; }

    // The gap that "Автоширина" leaves, as last chosen (remembered between runs).
    int rememberedGap() const;
    // The column "Выровнять влево" moves the first lit column to, as last chosen.
    int rememberedAlignColumn() const;

private:
    using Operation = std::function<bool(FontDocument&, int)>;

    QAction* action(const QString& text, const QList<QKeySequence>& keys);
    // An action that runs an operation, its step named as the action.
    QAction* operationAction(const QString& text, const QList<QKeySequence>& keys, Operation operation);
    void run(const QString& stepName, const Operation& operation);
    // A glyph remade by a core operation that may refuse it: the glyphs refused stay as they
    // were, each named in the log by the refusal's text.
    using Remade = std::function<Result<GlyphRecord>(const GlyphRecord&)>;
    void runRefusing(const QString& stepName, const Remade& remade, const QString& refusal);
    // A menu of the choices 0 to last, the one remembered under key ticked; choosing one
    // remembers it and applies it.
    QMenu* rememberedChoices(const QString& title, const QString& entry, int last, const QString& key,
                             const std::function<int()>& remembered, const std::function<void(int)>& apply);
    void copy();
    void paste();
    void autoWidth(int gap);
    void askWidth();
    void bold();
    void alignLeft(int column);
    void monospace();

    FontEditor& Editor_;
    QWidget* Window_;
    Targets Targets_;
    QAction* Copy_ = nullptr;
    QAction* Paste_ = nullptr;
    QAction* Clear_;
    std::vector<QAction*> Operations_;
    QAction* AutoWidth_;
    QMenu* GapMenu_;
    QAction* Width_;
    QAction* Bold_;
    QAction* AlignLeft_;
    QMenu* AlignMenu_;
    QAction* Monospace_;
};
