#pragma once

// The entry points of the controller dialogs for the main window and the document's dialogs:
// the new-project sheet behind File > New and the controller change, the controller change of
// a project whose controller the catalogue lacks, and the controller chooser.

#include <memory>
#include <string>

class CDevCatalogue;
class CDevJ9;
class QWidget;
struct SAppProjectChoice;

/// Runs the new-project wizard on the catalogue. `current` is the open project's controller
/// (null without a project) and `language` its program language (0 without one); with
/// `fixedChoice` (a project whose controller the catalogue lacks) the language page is never
/// shown and FBD is chosen. On Finish, true with `choice` holding the language (2 FBD, 1
/// ladder) and a copy of the chosen controller with copies of the chosen extensions at their
/// slots; false on Cancel, `choice` untouched. The category pictures are read from
/// `pictureFolder`, by default the program folder's catalogue folder.
bool IhmRunNewProjectSheet(QWidget* parent, const CDevCatalogue& catalogue,
                           SAppProjectChoice& choice, const CDevJ9* current, int language,
                           bool fixedChoice, const std::string& pictureFolder = {});

/// The wizard with the fixed choice, for a project whose controller the catalogue lacks: the
/// chosen controller with its extensions, or null on Cancel.
std::unique_ptr<CDevJ9> IhmRunControllerChange(QWidget* parent, const CDevCatalogue& catalogue,
                                               const CDevJ9& current);

/// The controller chooser over the catalogue's controllers: the catalogue controller chosen, or
/// null on Cancel or from an empty list. With `noCancel` only OK closes it.
CDevJ9* IhmChooseController(QWidget* parent, const CDevCatalogue& catalogue, bool noCancel);
