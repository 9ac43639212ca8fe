#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class FontDocument;
class FontEditor;
class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;
class EditorSettings;
class QWidget;

// The glyph operations as actions of a window, each acting on the glyphs the window names (the
// overview's selection, the main window's current glyph) as one step of the history. The main
// window has the older operations already; it asks for the ones that came with the overview.
class GlyphOperationActions : public QObject {
    Q_OBJECT

public:
    enum class Which { AddedWithOverview, All };
    using Targets = std::function<std::vector<int>()>;

    GlyphOperationActions(FontEditor& editor, EditorSettings& settings, QWidget* window, Targets targets, Which which);

    // In the order of the glyph menus, the older ones (when made) first.
    void addTo(QMenu* menu) const;

    QAction* autoWidthAction() const { return AutoWidth_; }
    QAction* widthAction() const { return Width_; }
    QAction* boldAction() const { return Bold_; }
    // "Автоширина" with each gap: choosing one applies it and remembers it.
    QMenu* autoWidthGapMenu() const { return GapMenu_; }

    // The gap that "Автоширина" leaves, as last chosen (remembered between runs).
    int rememberedGap() const;

signals:
    // A line for the main window's log: what an operation could not do.
    void logLine(const QString& line);

private:
    QAction* action(const QString& text, const QList<QKeySequence>& keys);
    void run(const QString& stepName, const std::function<bool(FontDocument&, int)>& operation);
    void autoWidth(int gap);
    void askWidth();
    void bold();

    FontEditor& Editor_;
    EditorSettings& Settings_;
    QWidget* Window_;
    Targets Targets_;
    std::vector<QAction*> Older_;
    QAction* AutoWidth_;
    QMenu* GapMenu_;
    QActionGroup* Gaps_;
    QAction* Width_;
    QAction* Bold_;
};
