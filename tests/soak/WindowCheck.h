#pragma once

#include "TForm1.h"
#include "ShadowEditor.h"

#include <string>

// The first way in which the window, the painting state, the document, the log, the history or
// the unsaved state differ from what the model says, or empty when they all agree.
std::string mismatchBetween(const TForm1& window, const ShadowEditor& model);
