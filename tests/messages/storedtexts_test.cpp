// The stored texts of a sample of entries from each of the catalogue's three
// tables, in both languages, as msgtext gives them: every character counts,
// blanks at either end, the blank before a colon or a question mark, accents
// and the spelling of the stored text included.
#include "messages/msgtext.h"
#include "shell/state.h"

#include <gtest/gtest.h>

using messages::msgtext;

namespace {

// Looks up a sample of message numbers through msgtext and compares the results with the expected
// French and English texts. A table row pairs a number with its two texts as UTF-8 bytes, and
// fromUtf8 turns these into the QString to compare with. The language is not an argument of
// msgtext: the test picks it by writing the global shell::shell.langletter before the lookup, 'F'
// for French and 'A' for English. The fixture therefore resets shell::shell before and after the
// test.
struct Stored {
    // The number is the whole link between a row and the catalogue. The position in the table
    // plays no part, so rows can be added or dropped without touching the test. The sample runs
    // from 2 to 1430, and the numbers in the gaps are not checked here.
    int number;
    // The u8 literals have elements of type char8_t since C++20 and do not convert to const char *
    // by themselves, hence the type of both text fields. The initialisers are positional, French
    // first: a row with its texts swapped would fail under both language letters.
    const char8_t *french;
    // Blanks and punctuation need not match the French text. Entry 661 ends in a blank in French
    // but not in English, entry 680 the other way round, and entry 201 has its question mark in
    // English alone. Copy each language by itself and do not align one with the other.
    const char8_t *english;
};

// Decoding as UTF-8 matters for the accents: "réponse incorrecte" of entry 118 is 19 bytes long,
// since the é takes two, but has 18 characters as a QString. Read as Latin-1 it would come out
// with 19 characters and no longer equal the text from msgtext.
QString fromUtf8(const char8_t *text)
{
    // The cast changes the pointer's type and not the bytes; reading them as char is allowed
    // because char may alias objects of other types. No length is passed, so the decoding runs up
    // to the literal's terminating null.
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

// clang-format off
const Stored stored[] = {
    {2,
     u8"cette option ne permet que d'ajouter des fiches en bout de fichier coordonnées",
     u8"this option only permits to add records at the end of the coordinates file"},
    {5,
     u8"entrez la valeur de l'ordonnée : enregistrement ",
     u8"enter the ordinate value : record "},
    {27,
     u8"confirmez-vous la suppression de",
     u8"do you agree to delete"},
    {36,
     u8"le fichier sélectionné ne présente pas le format attendu, veuillez sélectionner un autre fichier",
     u8"The selected file has not the expected format, please select another one"},
    {61,
     u8"voulez-vous modifier la valeur (répondre 'o' ou 'n') ?",
     u8"Do you want to edit the datum (answer 'y' or 'n') ?"},
    {90,
     u8"Fin de la modification des paramêtres",
     u8"End of parameters edition"},
    {97,
     u8"voulez-vous resaisir la donnée ?",
     u8"do you want to reenter the datum ?"},
    {118,
     u8"réponse incorrecte",
     u8"invalid entry"},
    {142,
     u8"mois impossible, veuillez recommencer",
     u8"impossible month, please enter another answer"},
    {183,
     u8" comme axe de sélection, l'option de changement de variable pour cet axe va être définie à oui, confirmez-vous ?",
     u8" as selection axis, the shift of variable option for this axis will be set to 'yes', do you confirm ?"},
    {201,
     u8"marge (m) ou bas (b)",
     u8"margin (m) or bottom (b) ?"},
    {231,
     u8"fichier données générales",
     u8"general data file"},
    {284,
     u8"le dénominateur ne peut être une constante nulle, vous pouvez redonner les coefficients ou tout recommencer en tapant sur 'annulation'",
     u8"the denominator cannot be a constant =0, you can reenter coefficients or go to the beginning by clicking on 'cancel'"},
    {351,
     u8"  ne présente pas un format reconnu, la fusion risque de ne pas aboutir, voulez-vous recommencer toute la sélection des fichiers ? ",
     u8"  has not a recognised format, the merge will perhaps fail, do you want to go back to the begin of the file selection ?"},
    {375,
     u8"voulez-vous tout recommencer",
     u8"Do you want to recommence the selection"},
    {390,
     u8"poursuivez la sélection des données",
     u8"continue data selection"},
    {420,
     u8"Votre résolution écran horizontale n'est pas conforme aux résolutions standards, un redémarrage du système est peut-être nécessaire",
     u8"The horizontal screen resolution is not conform to standard resolutions, a restart of system may be necessary"},
    {424,
     u8"aucun paramêtre général n'existe pour ce fichier, le tracé exigeant ces paramêtres vous devrez les introduire grace au module 'édition'. Des valeurs standard vont être automatiquement introduites dans le fichier général. Si aucune ligne n'est introduite dans la grille, les fichiers seront détruits par les commandes 'fermer' ou 'ok'.",
     u8"No general parameter has been set for this file, the necessary parameters will have to be entered in the 'édition' module. Standard values will be automatically entered in the general file. If no row has been created when clicking on 'close' or 'ok', the files are automatically deleted."},
    {482,
     u8"Y-a-t-il d'autres transformation à effectuer ?",
     u8"Is there other transformations to make ?"},
    {507,
     u8"entrée erronée, la valeur doit être une lettre de l'alphabet latin",
     u8"invalid entry, the value must be a letter of the latin alphabet"},
    {529,
     u8"erreur chemin d'accès application source, nouvelle tentative ('ok') ou retour au début ('annul')",
     u8"source application s' path error, new attempt ('ok') or return to beginning ('cancel')"},
    {614,
     u8"Entrez le nom de fichier dans la boite de dialogue suivante ",
     u8"Enter the file name in the following dialog box "},
    {652,
     u8"numéros de ligne",
     u8"serial number of lines"},
    {661,
     u8"intitulée : ",
     u8"named :"},
    {680,
     u8"Y-a-t-il d'autres points à ajouter concernant la courbe :",
     u8"Is there other points to add concerning curve : "},
    {721,
     u8"Voulez-vous prendre en compte le numéro de ligne dans la grille ?",
     u8"Do you want to take as record number to update the line number in the grid ?"},
    {815,
     u8"Le code couleur enregistré est au delà des limites ou non valide, la valeur de remplacement est utilisée.",
     u8"The recorded color code is beyond limits or invalid, the replacing color is used."},
    {858,
     u8"Ce module va regrouper les fichiers temporaires afin d'éviter une perte des paramêtres ou données mis à jour en raison par exemple d'un arrêt du système.",
     u8"This module is about to merge the temporary files in order to avoid losing ef_update parameters or data following a system breakdown."},
    {887,
     u8"un fichier du programme (korvin6.dll) manque ou est altéré",
     u8"A file of this program (korvin6.dll) is lacking or is corrupted"},
    {938,
     u8"L'opération que vous lancez va probablement altérer définitivement les commentaires présents dans ce fichier, voulez-vous continuer ?",
     u8"The process that you launch is probably going to alter irreversibly the comments existing in this file, do you want to go on ?"},
    {982,
     u8"Les paramêtres de dates semblent incohérent et sont laissés de coté (verifiez si les données sont bien des dates calculées en nombre de jours)",
     u8"Date parameters seem to be incoherent and are let aside (verify if data are really dates calculated in number of days)"},
    {1018,
     u8"L'option 'marques de points' est désactivée en raison du grand nombre de points, excepté avec le type de graphique 'nuage de points'",
     u8"The 'marks of points' option is disabled due to the large number of points, except for the 'scatter of points' type of graph"},
    {1032,
     u8"Un test sur l'utilisation de l'imprimante en mode portrait et paysage a été effectué.",
     u8"A test upon the use of the printer in orientation portrait and landscape has been done."},
    {1033,
     u8"Voulez vous changer l'orientation de l'imprimante ?",
     u8"Do you want to change the printer orientation ?"},
    {1035,
     u8"La longueur du nom de fichier et du chemin d'accès ne doit pas dépasser 127 caractères, voulez-vous saisir un autre nom  (sinon imprimer directement) ?",
     u8"The length of the file name and path must be beneath 127 characters. Do you want to enter another name (or else print directly) ?"},
    {1058,
     u8"n'a pas pu être renommé avec le nom :",
     u8"could not be renamed with the name :"},
    {1085,
     u8"contenu confirmé par utilisateur",
     u8"content checked by user"},
    {1095,
     u8"Ce fichier a été créé par le module grille mais ne contient pas de données suffisantes, veuillez utiliser la grille pour le compléter",
     u8"This file has been created by the grid module but has no data, please use the grid to enter the data"},
    {1098,
     u8"calcul approché",
     u8"approximatively computed"},
    {1106,
     u8"(Vous pouvez insérer +/- sans espaces pour ajouter ou soustraire une valeur)",
     u8"(You can insert +/- without spaces to the number to add or substract some value)"},
    {1118,
     u8"poids : ",
     u8"weight : "},
    {1135,
     u8"Permet de filtrer le contenu de la grille en fonction des critères de recherche définis par le bouton 'recherche'",
     u8"Display into the grid the records matching criteriae defined in the 'search' button"},
    {1166,
     u8"La valeur que vous voulez introduire se trouve déjà dans les données : veuillez le cas échéant utiliser le module d'édition",
     u8"The value you want to enter is already in the data : please use, if need be, the edition module "},
    {1225,
     u8"Votre nouvelle courbe n'a qu'un seul point : cela constitue une anomalie dans ce programme. Voulez-vous insérer un autre point manuellement ou laisser le programme simuler un 2° point (mêmes coordonnées que le 1°) ?",
     u8"Your new curve has only one point : this is an anomaly in this program. Do you want to insert another point by yourself or let the program simulate a 2° point (same coordinates than the 1°) ?"},
    {1230,
     u8"° requête de service internet ?",
     u8"° web service query ? "},
    {1245,
     u8"utilisateur ou symboles de devises",
     u8"user or currency tokens"},
    {1309,
     u8"Le fichier des données provoque une erreur de mémoire insuffisante : il a peut-être été créé avec une version ultérieure du programme.",
     u8"The data file sparks an error 'out of memory'  : it might have been written with an upgraded version of the software."},
    {1310,
     u8"Confirmez vous ? (oui/non/abandon)",
     u8"Do you confirm ? (yes/no/abandon)"},
    {1318,
     u8"L'un au moins des codes devise n'est plus valide, veuillez ré-introduire les codes",
     u8"At least one of the currencies' codes is no more in use, please input the codes again"},
    {1330,
     u8"Le fichier ne respecte pas la condition sur le même nombre de points dans chaque courbe",
     u8"The curves do not meet the condition on same number of points within the curves"},
    {1343,
     u8"Point ultime (abscisses) : ",
     u8"Ultimate point (abscissae) : "},
    {1368,
     u8"Veuillez indiquer les courbes dont les données seront les opérandes : ",
     u8"Which curves will have their data used as operands : "},
    {1382,
     u8"Opération abandonnée par utilisateur",
     u8"Operation canceled by user"},
    {1422,
     u8"longueur milieu section top/bottom",
     u8"Section length at center top/bottom"},
    {1430,
     u8"sur longueur totale : ",
     u8"upon total length : "},
};
// clang-format on

class StoredTextsTest : public ::testing::Test {
protected:
    // Assigning a fresh value resets the whole struct, langletter included, so that nothing an
    // earlier test in the same process left in this global reaches the lookups.
    void SetUp() override { shell::shell = {}; }
    // The loop ends with langletter on 'A', and without this reset a later test in the same
    // process would start with English selected. GoogleTest runs TearDown after failed
    // expectations too, so the reset does not depend on the outcome.
    void TearDown() override { shell::shell = {}; }
};

// QString comparison is case sensitive and trims nothing: entry 183 begins with a blank and entry
// 5 ends with one, and a lookup that stripped either would fail. The checks are EXPECT and not
// ASSERT, so a wrong entry does not end the loop and one run reports the mismatches of the whole
// sample.
TEST_F(StoredTextsTest, EachSampledEntryGivesItsStoredTextInBothLanguages)
{
    for (const Stored &row : stored) {
        // A failure message shows the two texts and the source line, which is the same for the
        // whole table. The trace adds the entry's number to it and lapses at the end of the
        // iteration.
        SCOPED_TRACE(row.number);
        // Has to be set again in each pass, because the previous row left 'A' here; without it the
        // French expectations would meet English texts from the second row on.
        shell::shell.langletter = QStringLiteral("F");
        EXPECT_EQ(msgtext(row.number, 0), fromUtf8(row.french));
        // For the sampled entries the second argument makes no difference under 'F': 0 and 1 must
        // both give the French text. Under 'A' the test passes 0 alone.
        EXPECT_EQ(msgtext(row.number, 1), fromUtf8(row.french));
        // Must take effect on the very next call. A language remembered from the two calls just
        // made under 'F' would give the French text again and fail the comparison below.
        shell::shell.langletter = QStringLiteral("A");
        EXPECT_EQ(msgtext(row.number, 0), fromUtf8(row.english));
    }
}

} // namespace
