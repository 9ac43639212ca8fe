#pragma once

class QAbstractItemView;

// Qt repaints an item view whole when its window loses the activation to another window, and
// again when the view loses the keyboard with it, even where the style and the palette draw it
// the same either way: in a list of many lines that repaint is most of what opening another
// window costs. From now on the view skips those two repaints whenever they would draw what is
// shown already, and repaints as Qt would otherwise.
void skipRepaintsThatChangeNothing(QAbstractItemView& view);
