#include "ihm/frame/logic/IhmSubMenuTables.h"

#include <iterator>

namespace
{

constexpr EMenuRowType kSub = EMenuRowType::SubMenu;
constexpr EMenuRowType kItem = EMenuRowType::Item;
constexpr EMenuRowType kSep = EMenuRowType::Separator;
constexpr EMenuRowType kEnd = EMenuRowType::End;

// "&Fichier": the document's commands only with a document, the preferences without one or
// with a project or import document.
constexpr SMenuRow kFile[] = {
    {57600, kItem, 35320, 0x0FFFFFFF}, // "&Nouveau\tCtrl+N"
    {57601, kItem, 35321, 0x0FFFFFFF}, // "&Ouvrir...\tCtrl+O"
    {57602, kItem, 35322, 0x0FFFFFFA}, // "&Fermer"
    {57603, kItem, 35323, 0x0FFFFFFA}, // "&Enregistrer\tCtrl+S"
    {57604, kItem, 35324, 0x0FFFFFFA}, // "En&registrer sous..."
    {0, kSep, 0, 0x0FFFFFFF},
    {57607, kItem, 35325, 0x0FFFFFFA}, // "&Imprimer...\tCtrl+P"
    {57609, kItem, 35326, 0x0FFFFFFA}, // "Aperçu a&vant impression"
    {57606, kItem, 35327, 0x0FFFFFFA}, // "&Configuration de l'impression..."
    {0, kSep, 0, 0x0FFFFFFA},
    {32898, kItem, 35328, 0x0FFFFFFA}, // "I&mporter..."
    {0, kSep, 0, 0x0FFFFFFA},
    {32915, kItem, 35329, 0x0FFFFFFA}, // "&Propriétés..."
    {0, kSep, 0, 0x0FFFFFFA},
    {32900, kItem, 35330, 0x0FFFFFFB}, // "Préférence&s..."
    {0, kSep, 0, 0x0FFFFFFB},
    {57616, kItem, 35331, 0x0FFFFFFF}, // "Fichier récent"
    {0, kSep, 0, 0x0FFFFFFF},
    {57665, kItem, 35332, 0x0FFFFFFF}, // "&Quitter"
    {0, kEnd, 0, 0},
};

// "&Edition": the line commands for the ladder program views, the element search for ladder,
// the dependencies display for FBD. Redo is bound to Ctrl+Y.
constexpr SMenuRow kEdit[] = {
    {57643, kItem, 35333, 0x0FFFFFFF}, // "&Annuler\tCtrl+Z"
    {57644, kItem, 35334, 0x0FFFFFFF}, // "Ré&tablir\tCtrl+Y"
    {0, kSep, 0, 0x0FFFFFFF},
    {57635, kItem, 35335, 0x0FFFFFFF}, // "&Couper\tCtrl+X"
    {57634, kItem, 35336, 0x0FFFFFFF}, // "Co&pier\tCtrl+C"
    {57637, kItem, 35337, 0x0FFFFFFF}, // "C&oller\tCtrl+V"
    {32917, kItem, 35338, 0x0DFFFBFF}, // "&Insérer une ligne"
    {32981, kItem, 35339, 0x0DFFFBFF}, // "&Supprimer la ligne"
    {0, kSep, 0, 0x0FFFFFFF},
    {57632, kItem, 35340, 0x0FFFFFFF}, // "&Effacer"
    {0, kSep, 0, 0x0FFFFFFF},
    {57642, kItem, 35341, 0x0FFFFFFF}, // "Sélectio&nner tout\tCtrl+A"
    {0, kSep, 0, 0x0FFFFFFF},
    {57636, kItem, 35342, 0x0FFFFFFF}, // "&Rechercher..."
    {33086, kItem, 35343, 0x0DFFFFFF}, // "Rec&hercher Elément..."
    {42003, kItem, 35344, 0x0EFFFFFF}, // "Activer mode a&ffichage dépendances"
    {0, kEnd, 0, 0},
};

// "&Mode": the three working modes.
constexpr SMenuRow kMode[] = {
    {32811, kItem, 35345, 0x0FFFFFFF}, // "&Edition"
    {32812, kItem, 35346, 0x0FFFFFFF}, // "&Simulation"
    {32813, kItem, 35347, 0x0FFFFFFF}, // "&Monitoring"
    {0, kEnd, 0, 0},
};

// "J&9MOD": the communication module.
constexpr SMenuRow kCommModule[] = {
    {33115, kItem, 35348, 0x0FFFFFFF}, {33117, kItem, 35349, 0x0FF9FFFF}, {0, kSep, 0, 0x0FFFFFFF},
    {33132, kItem, 35350, 0x0FFFFFFF}, {33133, kItem, 35351, 0x0FFFFFFF}, {0, kEnd, 0, 0},
};

// "O&ptions".
constexpr SMenuRow kOptions[] = {
    {32932, kItem, 35352, 0x0FFFFFFF},
    {33135, kItem, 35353, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// "&Affichage": the bars, the program's views, then the display settings of the active view:
// the grid for FBD and the ladder supervision view, "Zoom Y" and the symbols for the ladder
// program views.
constexpr SMenuRow kView[] = {
    {59393, kItem, 35354, 0x0FFFFFFF},
    {0, kSep, 0, 0x0FFFFFFF},
    {32790, kItem, 35355, 0x0EFFFFFF},
    {0, kSep, 0, 0x0EFFFFFF},
    {59392, kItem, 35356, 0x0FFFFFFF},
    {32777, kItem, 35357, 0x0FFFFFFF},
    {32774, kItem, 35358, 0x0FFFFFFF},
    {32814, kItem, 35359, 0x0FFFFFFF},
    {32911, kItem, 35360, 0x0FFFFFFA},
    {0, kSep, 0, 0x0FFFFFFA},
    {36137, kItem, 35361, 0x0FFFFFFA},
    {33113, kItem, 35362, 0x0FFFFFFA},
    {33114, kItem, 35363, 0x0DFFFFFA},
    {0, kSep, 0, 0x0FFFE7FA},
    {13, kSub, 35364, 0x0FFFE7FA}, // "&Commentaires"
    {14, kSub, 35365, 0x0EFFFFFA}, // "&Numéro des blocs"
    {0, kSep, 0, 0x0FFFE7FE},
    {15, kSub, 35085, 0x0EFFFFFA}, // "&Grille"
    {0, kSep, 0, 0x0EFFFFFA},
    {15, kSub, 35085, 0x0DFFE6FA}, // "&Grille"
    {0, kSep, 0, 0x0DFFE6FA},
    {17, kSub, 35095, 0x0EFFFFFE}, // "&Zoom"
    {17, kSub, 35095, 0x0DFFE6FE}, // "&Zoom"
    {17, kSub, 35140, 0x0DFFE1FE}, // "&Zoom Y"
    {0, kSep, 0, 0x0DFFE3FE},
    {32934, kItem, 35181, 0x0DFFE3FE}, // "Symbole &Ladder"
    {32935, kItem, 35182, 0x0DFFE3FE}, // "Symbole &Electrique"
    {0, kEnd, 0, 0},
};

// Comments shown.
constexpr SMenuRow kComments[] = {
    {32941, kItem, 35366, 0x0FFFFFFF},
    {32940, kItem, 35367, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Block numbers shown.
constexpr SMenuRow kBlockNumbers[] = {
    {33109, kItem, 35366, 0x0FFFFFFF},
    {33110, kItem, 35367, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Grid.
constexpr SMenuRow kGrid[] = {
    {32780, kItem, 35368, 0x0FFFFFFF},
    {16, kSub, 35369, 0x0FFFFFFF}, // "&Espacement"
    {0, kEnd, 0, 0},
};

// Grid spacing.
constexpr SMenuRow kGridSpacing[] = {
    {32782, kItem, 35370, 0x0FFFFFFF},
    {32783, kItem, 35371, 0x0FFFFFFF},
    {32784, kItem, 35372, 0x0FFFFFFF},
    {32785, kItem, 35373, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Zoom levels; 125%, 75%, 66% and 25% only without a document or in a project or import.
constexpr SMenuRow kZoom[] = {
    {32947, kItem, 35374, 0x0FFFFFFF}, {32948, kItem, 35375, 0x0FFFFFFB},
    {32949, kItem, 35376, 0x0FFFFFFF}, {32950, kItem, 35377, 0x0FFFFFFB},
    {32951, kItem, 35378, 0x0FFFFFFB}, {32952, kItem, 35379, 0x0FFFFFFF},
    {32953, kItem, 35380, 0x0FFFFFFB}, {0, kEnd, 0, 0},
};

// "Annua&ires": the recipient books only with the comm-module extension.
constexpr SMenuRow kAddressBooks[] = {
    {33123, kItem, 35381, 0x0FFFFFFF},
    {33118, kItem, 35382, 0x1FFFFFFF},
    {33120, kItem, 35383, 0x1FFFFFFF},
    {0, kEnd, 0, 0},
};

// "Fe&nêtre": splitting only the program view of a project or import.
constexpr SMenuRow kWindow[] = {
    {57650, kItem, 35384, 0x0FFFFFFF},
    {57651, kItem, 35385, 0x0FFFFFFF},
    {57649, kItem, 35386, 0x0FFFFFFF},
    {36140, kItem, 35124, 0x0F0F010A}, // "&Fractionner la vue"
    {0, kEnd, 0, 0},
};

// "&?".
constexpr SMenuRow kHelp[] = {
    {57670, kItem, 35387, 0x0FFFFFFF},
    {57664, kItem, 35388, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// "&Outils": the macros, renumbering and wiring for FBD; no macro commands in the supervision
// and macro views.
constexpr SMenuRow kTools[] = {
    {20, kSub, 35097, 0x0FFFFFFF}, // "&Aligner"
    {21, kSub, 35098, 0x0FFFFFFF}, // "&Répartir"
    {22, kSub, 35090, 0x0FFFFFFF}, // "&Ordre"
    {0, kSep, 0, 0x0FFFFFFF},
    {32809, kItem, 35389, 0x0FFFFFFF},
    {32810, kItem, 35390, 0x0FFFFFFF},
    {0, kSep, 0, 0x0EFFFFFF},
    {42000, kItem, 35391, 0x0EFFBBFF},
    {42002, kItem, 35392, 0x0EFFBBFF},
    {0, kSep, 0, 0x0EFFBBFF},
    {32828, kItem, 35393, 0x0EFFFFFF},
    {32907, kItem, 35394, 0x0EFFFFFF},
    {0, kSep, 0, 0x0EFFFFFF},
    {23, kSub, 35100, 0x0EFFFFFF}, // "&Mode de câblage"
    {24, kSub, 35121, 0x0EFFFFFF}, // "&Type de câblage"
    {0, kEnd, 0, 0},
};

// Alignment.
constexpr SMenuRow kAlign[] = {
    {32799, kItem, 35395, 0x0FFFFFFF},
    {32800, kItem, 35396, 0x0FFFFFFF},
    {32801, kItem, 35397, 0x0FFFFFFF},
    {32802, kItem, 35398, 0x0FFFFFFF},
    {32803, kItem, 35399, 0x0FFFFFFF},
    {32804, kItem, 35400, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Spacing out.
constexpr SMenuRow kSpaceOut[] = {
    {32805, kItem, 35401, 0x0FFFFFFF},
    {32806, kItem, 35402, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Order.
constexpr SMenuRow kOrder[] = {
    {32807, kItem, 35403, 0x0FFFFFFF},
    {32808, kItem, 35404, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Wiring mode.
constexpr SMenuRow kWiringMode[] = {
    {32825, kItem, 35405, 0x0FFFFFFF},
    {32826, kItem, 35406, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Wiring kind.
constexpr SMenuRow kWiringKind[] = {
    {32886, kItem, 35405, 0x0FFFFFFF},
    {32887, kItem, 35406, 0x0FFFFFFF},
    {32888, kItem, 35407, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// "&Dessin".
constexpr SMenuRow kDrawing[] = {
    {32793, kItem, 35408, 0x0FFFFFFF},
    {32794, kItem, 35409, 0x0FFFFFFF},
    {32795, kItem, 35410, 0x0FFFFFFF},
    {32902, kItem, 35405, 0x0FFFFFFF},
    {32912, kItem, 35411, 0x0FFFFFFF},
    {0, kSep, 0, 0x0FFFFFFF},
    {32913, kItem, 35412, 0x0FFFFFFF},
    {26, kSub, 35413, 0x0FFFFFFF}, // "E&paisseur"
    {0, kEnd, 0, 0},
};

// Line thickness.
constexpr SMenuRow kThickness[] = {
    {32786, kItem, 35414, 0x0FFFFFFF},
    {32787, kItem, 35415, 0x0FFFFFFF},
    {32788, kItem, 35416, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Remote front panel: run and stop.
constexpr SMenuRow kRemotePanel[] = {
    {32954, kItem, 35318, 0x0FFFFFFF}, // "&Marche"
    {32955, kItem, 35319, 0x0FFFFFFF}, // "&Arrêt"
    {0, kEnd, 0, 0},
};

// "Contrôle&ur". The controller's run and stop outside simulation, the simulated
// controller's in simulation.
constexpr SMenuRow kController[] = {
    {32920, kItem, 35300, 0x0FFFFFFA}, // "&Choisir le type de contrôleur..."
    {33, kSub, 35301, 0x0FFFFFFB},     // "C&onnexion"
    {0, kSep, 0, 0x0FFFFFFB},
    {32843, kItem, 35302, 0x0FFFFFFB}, // "&Lire dans le contrôleur"
    {32842, kItem, 35303, 0x0FFFFFFA}, // "&Ecrire vers le contrôleur"
    {32928, kItem, 35304, 0x0FFFFFFA}, // "Com&parer les données du contrôleur avec le programme"
    {33064, kItem, 35305, 0x0FFFFFFB}, // "E&ffacer le contenu du contrôleur"
    {32837, kItem, 35306, 0x0FFFFFFB}, // "Dia&gnostic du contrôleur"
    {32916, kItem, 35307, 0x0FFFFFFA}, // "&Vérifier le programme"
    {0, kSep, 0, 0x0FFFFFFB},
    {32926, kItem, 35308, 0x0FFBFFFF}, // "Marche du contrôleur avec RA&Z des valeurs sauvegardées"
    {33122, kItem, 35309, 0x0FFFFFFF}, // "Marche du contrôleur sans &RAZ"
    {32927, kItem, 35310, 0x0FFBFFFF}, // "Arrêt &du contrôleur"
    {32982, kItem, 35308, 0x0FFCFFFA}, // "Marche du contrôleur avec RA&Z des valeurs sauvegardées"
    {32986, kItem, 35310, 0x0FFCFFFA}, // "Arrêt &du contrôleur"
    {0, kSep, 0, 0x0FFFFFFF},
    {32921, kItem, 35311, 0x0FFFFFFB}, // "L&ire/Ecrire date et heure"
    {0, kSep, 0, 0x0FFFFFFB},
    {32, kSub, 36092, 0x0FFFFFFB}, // "Li&ste des fonctions métiers"
    {0, kSep, 0, 0x0FFFFFFB},
    {32922, kItem, 35312, 0x0FFFFFFB}, // "&Mettre à jour le logiciel et la langue du contrôleur"
    {8, kSub, 35125, 0x0FFFFFFF},      // "Co&ntrôle distant de la face avant"
    {0, kEnd, 0, 0},
};

// Lists of the business functions.
constexpr SMenuRow kFunctionLists[] = {
    {32841, kItem, 35313, 0x0FFFFFFF}, // "Dans le &contrôleur..."
    {32838, kItem, 35314, 0x0FFFFFFF}, // "Dans l'&application VQN J9..."
    {0, kEnd, 0, 0},
};

// Connection to the controller.
constexpr SMenuRow kConnection[] = {
    {33085, kItem, 35315, 0x0FFFFFFF}, // "&Configurer..."
    {32832, kItem, 35316, 0x0FFFFFFF}, // "C&onnecter"
    {32833, kItem, 35317, 0x0FFFFFFF}, // "&Déconnecter"
    {0, kEnd, 0, 0},
};

// The menus below are reached from no menu row; they give their commands' texts.

// Controller language.
constexpr SMenuRow kControllerLanguage[] = {
    {33087, kItem, 35424, 0x0FFFFFFF},
    {33088, kItem, 35425, 0x0FFFFFFF},
    {33089, kItem, 35426, 0x0FFFFFFF},
    {33090, kItem, 35427, 0x0FFFFFFF},
    {33091, kItem, 35428, 0x0FFFFFFF},
    {33092, kItem, 35429, 0x0FFFFFFF},
    {33093, kItem, 35430, 0x0FFFFFFF},
    {33094, kItem, 35430, 0x0FFFFFFF},
    {33095, kItem, 35430, 0x0FFFFFFF},
    {33096, kItem, 35430, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Transfers.
constexpr SMenuRow kTransfers[] = {
    {32842, kItem, 35303, 0x0FFFFFFF},
    {32843, kItem, 35302, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// The simulated controller.
constexpr SMenuRow kSimulatedController[] = {
    {32982, kItem, 35308, 0x0FFFFFFF}, {32983, kItem, 35431, 0x0FFFFFFF},
    {32986, kItem, 35310, 0x0FFFFFFF}, {0, kSep, 0, 0x0FFFFFFF},
    {32987, kItem, 35432, 0x0FFFFFFF}, {32988, kItem, 35433, 0x0FFFFFFF},
    {0, kSep, 0, 0x0FFFFFFF},          {32989, kItem, 35434, 0x0FFFFFFF},
    {10, kSub, 35435, 0x0FFFFFFF},     {0, kEnd, 0, 0},
};

// Simulation language.
constexpr SMenuRow kSimulationLanguage[] = {
    {33097, kItem, 35424, 0x0FFFFFFF},
    {33098, kItem, 35425, 0x0FFFFFFF},
    {33099, kItem, 35426, 0x0FFFFFFF},
    {33100, kItem, 35427, 0x0FFFFFFF},
    {33101, kItem, 35428, 0x0FFFFFFF},
    {33102, kItem, 35429, 0x0FFFFFFF},
    {33103, kItem, 35430, 0x0FFFFFFF},
    {33104, kItem, 35430, 0x0FFFFFFF},
    {33105, kItem, 35430, 0x0FFFFFFF},
    {33106, kItem, 35430, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

// Assigning or choosing, twice.
constexpr SMenuRow kAssignFirst[] = {
    {32797, kItem, 35436, 0x0FFFFFFF},
    {33062, kItem, 35437, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

constexpr SMenuRow kAssignSecond[] = {
    {32798, kItem, 35436, 0x0FFFFFFF},
    {33063, kItem, 35437, 0x0FFFFFFF},
    {0, kEnd, 0, 0},
};

struct SMenuDirEntry
{
    uint32_t number;
    const SMenuRow* rows; ///< ended by an end row
};

constexpr SMenuDirEntry kDirectory[] = {
    {0, kFile},
    {1, kEdit},
    {2, kMode},
    {4, kControllerLanguage},
    {5, kCommModule},
    {7, kTransfers},
    {8, kRemotePanel},
    {9, kSimulatedController},
    {10, kSimulationLanguage},
    {11, kOptions},
    {12, kView},
    {13, kComments},
    {14, kBlockNumbers},
    {15, kGrid},
    {16, kGridSpacing},
    {17, kZoom},
    {18, kAddressBooks},
    {19, kTools},
    {20, kAlign},
    {21, kSpaceOut},
    {22, kOrder},
    {23, kWiringMode},
    {24, kWiringKind},
    {25, kDrawing},
    {26, kThickness},
    {27, kAssignFirst},
    {28, kAssignSecond},
    {29, kWindow},
    {30, kHelp},
    {31, kController},
    {32, kFunctionLists},
    {33, kConnection},
};

std::span<const SMenuRow> RowsUntilEnd(const SMenuRow* rows)
{
    size_t count = 0;
    while (rows[count].type != EMenuRowType::End)
        ++count;
    return {rows, count};
}

} // namespace

std::span<const SMenuRow> IhmFindSubMenu(uint32_t number)
{
    for (auto entry = std::rbegin(kDirectory); entry != std::rend(kDirectory); ++entry)
        if (entry->number == number)
            return RowsUntilEnd(entry->rows);
    return {};
}

uint32_t IhmGetCommandTextId(uint32_t commandId)
{
    for (const SMenuDirEntry& entry : kDirectory)
        for (const SMenuRow& row : RowsUntilEnd(entry.rows))
            if (row.type == EMenuRowType::Item && row.id == commandId)
                return row.textId;
    return 0;
}
