#pragma once

// The exported entry of the loader library (J9DC46_Chargeur.so): its commands, its result codes
// and its signature. Every operation on a target goes through it: the controller and its
// communication module over the serial link, the two simulators through the shared variables.
// The entry is not re-entrant: callers hold the main program's loader lock for each call.

#include "shared/SLienComm.h"
#include "shared/SModeleControleur.h"
#include "shared/SValeursCible.h"
#include "shared/SVersionDll.h"

#include <cstdint>

// Records of the loader's other arguments, declared with the code that owns them.
struct SProgImage;
struct SImageModuleComm;
struct SListeMetiers;
struct SListeMetiersCible;
struct SFirmware;
struct SFaceAvant;
struct SModifsCible;
struct SHorlogeCible;

/// File name of the library in the program folder.
inline constexpr const char* kChargeurFileName = "J9DC46_Chargeur.so";

/// Identity that command 0 reports.
inline constexpr SVersionDll kChargeurVersion = {46, 1, 17};

/// Size of the header copy that a program read fills (argument 14).
inline constexpr int kChargeurHeaderSize = 128;

/// Targets, the first argument.
enum ChargeurTarget : int
{
    CHARGEUR_CIBLE_CONTROLEUR = 0,
    CHARGEUR_CIBLE_MODULE = 1,
    CHARGEUR_CIBLE_SIMU_FBD = 2,
    CHARGEUR_CIBLE_SIMU_LD = 3,
};

/// Commands, the second argument.
enum ChargeurCommand : int
{
    CHARGEUR_VERSION = 0,
    CHARGEUR_LIT_ETAT = 1,
    CHARGEUR_LIT_IDENTITE = 2,
    CHARGEUR_ETAT_MOT_DE_PASSE = 3,
    CHARGEUR_SAISIE_MOT_DE_PASSE = 4,
    CHARGEUR_COMPARE_PROGRAMME = 5,
    CHARGEUR_LIT_PROGRAMME = 6,
    CHARGEUR_COMPARE_DERNIERE_LECTURE = 7,
    CHARGEUR_EFFACE_PROGRAMME = 8,
    CHARGEUR_ECRIT_PROGRAMME = 9,
    CHARGEUR_LIT_METIERS = 10,
    CHARGEUR_COMPARE_METIERS = 11,
    CHARGEUR_ECRIT_METIERS = 12,
    CHARGEUR_DEBUT_MONITOR = 13,
    CHARGEUR_FIN_MONITOR = 14,
    CHARGEUR_LIT_PARAMETRES = 15,
    CHARGEUR_ECRIT_PARAMETRES = 16,
    CHARGEUR_ECRIT_ENTREES = 17,
    CHARGEUR_LIT_VALEURS = 18,
    CHARGEUR_LIT_VALEURS_SEULES = 19,
    CHARGEUR_FORCAGE = 20,
    CHARGEUR_TOUCHE = 21,
    CHARGEUR_LIT_FACE_AVANT = 22,
    CHARGEUR_ECRIT_FIRMWARE = 23,
    CHARGEUR_MARCHE_INIT = 24,
    CHARGEUR_MARCHE_REPRISE = 25,
    CHARGEUR_MARCHE = 26,
    CHARGEUR_ARRET = 27,
    CHARGEUR_LIT_HORLOGE = 28,
    CHARGEUR_ECRIT_HORLOGE = 29,
    CHARGEUR_LIT_CONFIG_MODULE = 30,
    CHARGEUR_ECRIT_CONFIG_MODULE = 31,
    CHARGEUR_LIT_ENTETE = 32,
    CHARGEUR_ECRIT_PAS_SIMU = 33,
    CHARGEUR_LIT_PAS_SIMU = 34,
    CHARGEUR_ECRIT_CADENCE_SIMU = 35,
    CHARGEUR_LIT_CADENCE_SIMU = 36,
    CHARGEUR_EFFACE_METIERS = 37,
    CHARGEUR_LIT_LISTE_METIERS = 38,
    CHARGEUR_RETIRE_METIERS = 39,
    CHARGEUR_LIT_IDENTITE_SESSION = 40,
    CHARGEUR_ECRIT_LANGUE = 41,
    CHARGEUR_TESTE_LANGUE = 42,
    CHARGEUR_DEBUT_SIMULATION = 43,
    CHARGEUR_FIN_SIMULATION = 44,
    CHARGEUR_SONDE = 45,
    CHARGEUR_LIT_VERSION_BOOT = 46,
    CHARGEUR_ECRIT_HEURE_ETE = 47,
    CHARGEUR_ECRIT_DERIVE = 48,
    CHARGEUR_COMMANDE_EFFACEMENT = 49,
    CHARGEUR_MODULE_ECHAPPEMENT = 50,
    CHARGEUR_MODULE_COMMANDE_51 = 51,
    CHARGEUR_VERIFIE_IMAGE = 52,
    CHARGEUR_MODULE_EFFACE_DEFAUT = 53,
    CHARGEUR_MODULE_COMMANDE_59 = 54,
    CHARGEUR_MODULE_COMMANDE_60 = 55,
    CHARGEUR_OUVRE_LIEN = 56,
    CHARGEUR_FERME_LIEN = 57,
};

/// Results; a few are answers rather than failures (running, stopped, identical, not
/// applicable), and the caller knows which ones each command accepts.
enum ChargeurResult : int
{
    CHARGEUR_OK = 0,
    CHARGEUR_ERR_PAS_DE_REPONSE = 10,
    CHARGEUR_NON_APPLICABLE = 11, ///< the command does not apply to this target; nothing changed
    CHARGEUR_ERR_INTERDIT = 12,
    CHARGEUR_ERR_NON_IMPLEMENTE = 13,
    CHARGEUR_ERR_ORDRE_INCONNU = 14,
    CHARGEUR_ERR_CONVERSION = 15,
    CHARGEUR_ERR_DLL = 16,
    CHARGEUR_ERR_PAS_DE_PROGRAMME = 17,
    CHARGEUR_ERR_PAS_DE_CODE = 20,
    CHARGEUR_EN_MARCHE = 21,
    CHARGEUR_A_L_ARRET = 22,
    CHARGEUR_ERR_CIBLE_EN_ERREUR = 23,
    CHARGEUR_SANS_MOT_DE_PASSE = 30,
    CHARGEUR_AVEC_MOT_DE_PASSE = 31,
    CHARGEUR_VERROUILLE = 33,
    CHARGEUR_MOT_DE_PASSE_FAUX_1 = 34,
    CHARGEUR_MOT_DE_PASSE_FAUX_2 = 35,
    CHARGEUR_MOT_DE_PASSE_FAUX_3 = 36,
    CHARGEUR_MOT_DE_PASSE_FAUX_4 = 37,
    CHARGEUR_IDENTIQUE = 40,
    CHARGEUR_PARAMETRES_DIFFERENTS = 41,
    CHARGEUR_PROGRAMMES_DIFFERENTS = 42,
    CHARGEUR_METIER_MANQUANT = 50,
    CHARGEUR_METIERS_A_RETIRER = 51,
    CHARGEUR_ERR_INTERNE = 52,
    CHARGEUR_ERR_METIER_INCONNU = 53,
    CHARGEUR_ERR_FORCAGE = 60,
    CHARGEUR_ERR_FORCAGE_MAX = 61,
    CHARGEUR_ERR_FORCAGE_ABSENT = 62,
    CHARGEUR_ERR_TROP_DE_DONNEES = 63,
    CHARGEUR_LANGUE_ABSENTE = 70,
    CHARGEUR_LANGUE_PRESENTE = 72,
    CHARGEUR_ERR_MODELE_EXTENSION = 74,
    CHARGEUR_MODULE_IDENTIQUE = 83,
    CHARGEUR_MODULE_DIFFERENT = 84,
    CHARGEUR_ERR_PORT = 86,
};

/// The progress of a long transfer: (position: bytes done in this attempt, total bytes, attempt
/// from 1). Called on the thread that made the loader call; a total of 0 means no progress to
/// show.
using ChargeurProgressCallback = void (*)(int position, int total, int attempt);

extern "C"
{
    /// (target, command, small in/out buffer, version out, program image, module image or
    /// header buffer, libraries to compare or write, libraries found in the target, controller
    /// firmware, module firmware, front panel, live values, values to write, 128-byte header
    /// copy, clock, link context, controller model, progress callback, module handles of the
    /// logic model library, the FBD simulator, the ladder simulator and the serial link).
    /// Arguments a command does not use are null or 0.
    int J9DC46_CHARGEUR(int target, int command, uint8_t* buffer, SVersionDll* version,
                        SProgImage* image, SImageModuleComm* moduleImage, SListeMetiers* libraries,
                        SListeMetiersCible* targetLibraries, const SFirmware* firmware,
                        const SFirmware* moduleFirmware, SFaceAvant* frontPanel,
                        SValeursCible* values, SModifsCible* changes, uint8_t* header,
                        SHorlogeCible* clock, SLienComm* link, const SModeleControleur* controller,
                        ChargeurProgressCallback progress, void* modLogModule, void* simuFbdModule,
                        void* simuLdModule, void* commModule);
}

using ChargeurEntry = decltype(&J9DC46_CHARGEUR);
